/*
 * Keeps the campaign's counters in memory and moves them to and from one JSON file in the data
 * directory. BeginLevel writes the file itself, while EndLevel, AddTime and the setters change
 * memory only and need a Save to last. A level number still stored as entered when the file is
 * loaded means the earlier run stopped inside it.
 */
#include "autoplay/CampaignProgress.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

namespace {

// Turns {"3": 2} into level 3 with count 2. Anything but an object gives no counts, while a level
// below 1 or a negative or non-integer count throws, which makes Load drop the whole file.
std::map<int, int> ReadCounts(const nlohmann::json& object) {
  std::map<int, int> counts;
  if (!object.is_object()) return counts;
  for (const auto& [key, value] : object.items()) {
    const int level = std::stoi(key);
    if (level < 1 || !value.is_number_integer() || value.get<int>() < 0) throw std::invalid_argument(key);
    counts[level] = value.get<int>();
  }
  return counts;
}

nlohmann::json WriteCounts(const std::map<int, int>& counts) {
  nlohmann::json object = nlohmann::json::object();
  // JSON object keys are strings, so the level number is written as text.
  for (const auto& [level, count] : counts) object[std::to_string(level)] = count;
  return object;
}

}  // namespace

CampaignProgress::CampaignProgress(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}

std::filesystem::path CampaignProgress::Path() const { return dataDir_ / FILE_NAME; }

void CampaignProgress::Load(std::string& problem) {
  std::ifstream in(Path());
  if (!in) return;
  try {
    const nlohmann::json saved = nlohmann::json::parse(in);
    attempts_ = ReadCounts(saved.at("attempts"));
    // Read with a default, as clock_start is, so a file without it still loads; a field read
    // through at() must be there.
    lossesInARow_ = ReadCounts(saved.value("losses_in_a_row", nlohmann::json::object()));
    interrupted_ = saved.at("interrupted").get<int>();
    inLevel_ = saved.at("in_level").get<int>();
    gameSeconds_ = saved.at("game_seconds").get<double>();
    wallSeconds_ = saved.at("wall_seconds").get<double>();
    clockStart_ = saved.value("clock_start", std::int64_t{0});
    if (clockStart_ < 0) throw std::invalid_argument("clock_start");
  } catch (const std::exception& error) {
    problem = "the campaign's progress in " + Path().string() + " is unreadable (" + error.what() +
              "); it is set aside and the counts start again";
    *this = CampaignProgress(dataDir_);
    std::error_code ignored;
    std::filesystem::rename(Path(), dataDir_ / (std::string(FILE_NAME) + ".damaged"), ignored);
    return;
  }
  if (inLevel_ != 0) {
    // The last run stopped inside a level.
    ++interrupted_;
    inLevel_ = 0;
  }
}

void CampaignProgress::Save() const {
  nlohmann::ordered_json saved;
  saved["attempts"] = WriteCounts(attempts_);
  saved["losses_in_a_row"] = WriteCounts(lossesInARow_);
  saved["interrupted"] = interrupted_;
  saved["in_level"] = inLevel_;
  saved["game_seconds"] = gameSeconds_;
  saved["wall_seconds"] = wallSeconds_;
  saved["clock_start"] = clockStart_;
  // The temporary file sits in the same directory, so the rename stays within one file system.
  const std::filesystem::path temporary = dataDir_ / (std::string(FILE_NAME) + ".tmp");
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << saved.dump() << "\n";
    if (!out) return;
  }
  // The block above has closed the stream, so its buffered text is written out before the file
  // takes its final name.
  std::error_code ignored;
  std::filesystem::rename(temporary, Path(), ignored);
}

void CampaignProgress::BeginLevel(int level) {
  inLevel_ = level;
  // Written at once, because a kill during the level leaves no later chance to record it.
  Save();
}

void CampaignProgress::EndLevel(int level) {
  ++attempts_[level];
  inLevel_ = 0;
}

void CampaignProgress::AddTime(double gameSeconds, double wallSeconds) {
  gameSeconds_ += gameSeconds;
  wallSeconds_ += wallSeconds;
}

int CampaignProgress::Attempts(int level) const {
  // Looked up with find, since indexing the map would add an entry for a level never played.
  const auto found = attempts_.find(level);
  return found == attempts_.end() ? 0 : found->second;
}

int CampaignProgress::TotalAttempts() const {
  int total = 0;
  for (const auto& [level, count] : attempts_) total += count;
  return total;
}

int CampaignProgress::LossesInARow(int level) const {
  const auto found = lossesInARow_.find(level);
  return found == lossesInARow_.end() ? 0 : found->second;
}

// A win stores 0 here, which starts the row afresh.
void CampaignProgress::SetLossesInARow(int level, int losses) { lossesInARow_[level] = losses; }
