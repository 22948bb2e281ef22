// The campaign plays from a fresh record through home, level after level, and what each level line
// says is what the save file holds; the program stopped by a kill at any moment and started again
// goes on.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "CampaignGame.h"
#include "CampaignProcess.h"
#include "TestWorld.h"
#include "autoplay/CampaignProgress.h"
#include "state/SaveLoadSystem.h"

namespace {

std::vector<nlohmann::json> ParseLines(const std::string& text) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

GameInfo SavedRecord(const std::filesystem::path& dir) {
  engine::Log quiet;
  const std::optional<GameInfo> record = SaveLoadSystem(dir, quiet).LoadGame();
  EXPECT_TRUE(record.has_value()) << "no readable save in " << dir;
  return record.value_or(GameInfo{});
}

class CampaignTest : public ::testing::TestWithParam<unsigned> {
 protected:
  TestWorld dir;  // only its temporary data directory
};

TEST_P(CampaignTest, FromAFreshRecordToLevelSixThroughHomeWithTheSaveAgreeingAfterEveryLevel) {
  constexpr int UNTIL = 6;
  CampaignGame game(dir.DataDir(), GetParam(), UNTIL);
  std::size_t seen = 0;
  bool homeSinceLastLevel = false;
  while (game.Campaign().Step()) {
    const engine::Scene* scene = game.Engine().ActiveScene();
    if (scene && scene->BuildIndex() == 1 && !game.Engine().sceneManager.IsLoading())
      homeSinceLastLevel = true;
    const std::vector<nlohmann::json> lines = ParseLines(game.Lines());
    if (lines.size() == seen) continue;
    seen = lines.size();
    const nlohmann::json& line = lines.back();
    // Every level after the first is chosen at home.
    if (seen > 1) {
      EXPECT_TRUE(homeSinceLastLevel) << line;
    }
    homeSinceLastLevel = false;
    // The level's line against the record read back from the file.
    const GameInfo record = SavedRecord(dir.DataDir());
    const int level = line.at("level");
    EXPECT_EQ(line.at("total_coins"), record.totalCoins) << line;
    EXPECT_EQ(line.at("total_brains"), record.totalBrains) << line;
    EXPECT_EQ(line.at("map_level"), record.mapLevel) << line;
    EXPECT_EQ(line.at("player_level"), record.level) << line;
    EXPECT_EQ(line.at("damage_level"), record.damageLevel) << line;
    EXPECT_EQ(line.at("items"), record.inventoryItems.size()) << line;
    // What the home bot bought is worn: nothing is left lying in the grid.
    for (const Item& item : record.inventoryItems) EXPECT_TRUE(item.isEquipped) << item.id << " " << line;
    ASSERT_FALSE(record.equippedGuns.empty());
    const auto gun = std::find_if(record.inventoryItems.begin(), record.inventoryItems.end(),
                                  [&](const Item& item) { return item.id == record.equippedGuns[0]; });
    ASSERT_NE(gun, record.inventoryItems.end()) << line;
    EXPECT_EQ(line.at("gun"), gun->name) << line;
    EXPECT_EQ(line.at("gun_level"), gun->level) << line;
    EXPECT_TRUE(record.isTutorialShowed) << line;
    if (seen > 1) {
      // The first visit home closed its tutorial and took the daily reward.
      EXPECT_TRUE(record.isHomeTutorialShowed) << line;
      EXPECT_TRUE(record.lastReceivedDailyRewardDate.has_value()) << line;
    }
    if (line.at("won")) {
      EXPECT_GT(record.mapLevel, level) << line;
      ASSERT_GE(record.levelStars.size(), static_cast<std::size_t>(level));
      EXPECT_GE(record.levelStars[level - 1], line.at("stars").get<int>()) << line;
    }
  }
  EXPECT_EQ(game.Campaign().Problem(), "");
  const std::vector<nlohmann::json> lines = ParseLines(game.Lines());
  ASSERT_GE(lines.size(), static_cast<std::size_t>(UNTIL + 1));
  EXPECT_EQ(lines.front().at("level"), 1);
  const nlohmann::json& last = lines.back();
  EXPECT_GE(last.at("levels_won").get<int>(), UNTIL) << last;
  EXPECT_EQ(last.at("attempts").get<std::size_t>(), lines.size() - 1) << last;
  // The home visits spent: the gun in hand upgraded, the skill points on health, the gym trained.
  const GameInfo record = SavedRecord(dir.DataDir());
  EXPECT_GT(record.inventoryItems.front().level, 0);
  EXPECT_GT(*record.skillLevel.Find("Health"), 0);
  EXPECT_EQ(record.skillPoints, 0);
  EXPECT_GT(record.damageLevel, 0);
  EXPECT_GT(record.mapLevel, UNTIL);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CampaignTest, ::testing::Values(1u, 2u));

TEST(CampaignKillTest, TheProgramKilledAtRandomMomentsAndStartedAgainGoesOnFromTheLastSaveAndFinishes) {
  constexpr int UNTIL = 3;
  constexpr unsigned SEED = 5;
  TestWorld dir;
  const std::filesystem::path out = dir.DataDir() / "lines.txt";
  std::mt19937 random(20261225);
  int killed = 0;
  for (int round = 0; round < 4; ++round) {
    const pid_t child = CampaignProcess::Start(dir.DataDir(), SEED, UNTIL, out);
    ASSERT_GT(child, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(30 + random() % 150));
    kill(child, SIGKILL);
    if (CampaignProcess::Wait(child) == -SIGKILL) ++killed;
  }
  const pid_t last = CampaignProcess::Start(dir.DataDir(), SEED, UNTIL, out);
  ASSERT_GT(last, 0);
  ASSERT_EQ(CampaignProcess::Wait(last), 0) << "see " << out << ".err";
  EXPECT_GT(killed, 0);
  // Every run went on from the record the one before it saved: the map never goes back.
  const std::vector<std::string> lines = CampaignProcess::Lines(out);
  ASSERT_FALSE(lines.empty());
  int mapLevel = 0;
  int levelLines = 0;
  for (const std::string& text : lines) {
    const nlohmann::json line = nlohmann::json::parse(text);
    if (!line.contains("level")) continue;
    ++levelLines;
    EXPECT_GE(line.at("map_level").get<int>(), mapLevel) << text;
    mapLevel = line.at("map_level").get<int>();
  }
  const nlohmann::json& end = nlohmann::json::parse(lines.back());
  EXPECT_GE(end.at("levels_won").get<int>(), UNTIL) << end;
  // Each level told is one attempt kept (a kill between keeping and telling leaves one untold).
  EXPECT_GE(end.at("attempts").get<int>(), levelLines) << end;
  const GameInfo record = SavedRecord(dir.DataDir());
  EXPECT_GT(record.mapLevel, UNTIL);
  EXPECT_FALSE(std::filesystem::exists(dir.DataDir() / "gameinfo.vornakel.damaged"));
  EXPECT_FALSE(std::filesystem::exists(dir.DataDir() / "campaign.json.damaged"));
}

TEST(CampaignClockTest, TheLocalClockRunsOnGameTimeFromTheFirstStartAndARestartGoesOnFromThere) {
  TestWorld dir;
  const engine::LocalDateTime start{2026, 12, 25, 8};
  std::int64_t afterFirst = 0;
  {
    CampaignGame game(dir.DataDir(), 3, 1, start);
    ASSERT_EQ(game.Campaign().Run(), 0) << game.Campaign().Problem();
    const double played = ParseLines(game.Lines()).back().at("game_seconds").get<double>();
    afterFirst = game.Clock().Now().Ticks();
    // A second of the clock for every game second played (to the millisecond of the frames).
    EXPECT_NEAR(static_cast<double>(afterFirst - start.Ticks()) / 1e7, played, 0.05);
  }
  // Started again with the machine's clock elsewhere, the campaign's days go on where they were.
  CampaignGame again(dir.DataDir(), 3, 2, engine::LocalDateTime{2027, 3, 1, 20});
  // (To a frame: the clock is set before each frame, the seconds are kept after it.)
  EXPECT_NEAR(static_cast<double>(again.Clock().Now().Ticks() - afterFirst) / 1e7, 0.0, 0.05);
}

TEST(CampaignProgressTest, ADamagedProgressFileIsSetAsideWithAMessageAndTheCountsStartAgain) {
  TestWorld dir;
  const std::filesystem::path file = dir.DataDir() / CampaignProgress::FILE_NAME;
  {
    std::ofstream out(file);
    out << "{\"attempts\": {\"3\": -1}";
  }
  CampaignProgress progress(dir.DataDir());
  std::string problem;
  progress.Load(problem);
  EXPECT_NE(problem.find("unreadable"), std::string::npos) << problem;
  EXPECT_EQ(progress.TotalAttempts(), 0);
  EXPECT_TRUE(std::filesystem::exists(dir.DataDir() / "campaign.json.damaged"));
  // What comes after is kept as usual.
  progress.EndLevel(2);
  progress.Save();
  CampaignProgress again(dir.DataDir());
  std::string none;
  again.Load(none);
  EXPECT_EQ(none, "");
  EXPECT_EQ(again.Attempts(2), 1);
}

TEST(CampaignProgressTest, ARunStoppedInsideALevelIsCountedAsInterruptedAtTheNextStart) {
  TestWorld dir;
  CampaignProgress progress(dir.DataDir());
  progress.BeginLevel(5);  // saved at once; the run stops here
  CampaignProgress restarted(dir.DataDir());
  std::string problem;
  restarted.Load(problem);
  EXPECT_EQ(restarted.Interrupted(), 1);
  EXPECT_EQ(restarted.Attempts(5), 0);
}

struct WantedCase {
  int mapLevel;
  int lastLevel;
  bool lastWon;
  int wanted;
};

void PrintTo(const WantedCase& c, std::ostream* out) {
  *out << "mapLevel " << c.mapLevel << ", last level " << c.lastLevel << (c.lastWon ? " won" : " lost")
       << " -> " << c.wanted;
}

class CampaignWantedLevel : public ::testing::TestWithParam<WantedCase> {};

TEST_P(CampaignWantedLevel, IsTheHighestOpenLevelOrTheOneBelowAfterALossThere) {
  GameInfo record;
  record.mapLevel = GetParam().mapLevel;
  EXPECT_EQ(CampaignDriver::WantedLevel(record, GetParam().lastLevel, GetParam().lastWon), GetParam().wanted);
}

INSTANTIATE_TEST_SUITE_P(Cases, CampaignWantedLevel,
                         ::testing::Values(WantedCase{1, 0, true, 1}, WantedCase{7, 6, true, 7},
                                           WantedCase{7, 7, false, 6}, WantedCase{7, 6, false, 7},
                                           WantedCase{1, 1, false, 1}, WantedCase{25, 24, true, 24},
                                           WantedCase{25, 24, false, 23}));

}  // namespace
