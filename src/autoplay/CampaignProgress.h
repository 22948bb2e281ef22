#pragma once
// How far a campaign has come, kept beside the save file so that a campaign stopped at any moment
// (killed, even) goes on where it was: attempts per map level, the runs cut short, the game and wall
// seconds played so far, and the local time it began at. Written whole to a temporary file and
// renamed over the old one, so a kill leaves either the old or the new progress, never half of one.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

class CampaignProgress {
 public:
  static constexpr const char* FILE_NAME = "campaign.json";

  explicit CampaignProgress(std::filesystem::path dataDir);

  // Reads what an earlier run left; a missing file is a fresh campaign, a damaged one is reported in
  // problem and set aside (the campaign then starts its counts afresh; the game's record is not touched).
  void Load(std::string& problem);
  void Save() const;

  // A level was entered: remembered until it ends, so that a run killed in it is counted as cut short.
  void BeginLevel(int level);
  // The level ended (won or lost): one more attempt of it.
  void EndLevel(int level);
  // Game and wall seconds played (in the levels and between them).
  void AddTime(double gameSeconds, double wallSeconds);

  int Attempts(int level) const;
  int TotalAttempts() const;
  // Runs that ended inside a level without its result (the process was stopped).
  int Interrupted() const { return interrupted_; }
  // Losses of level since its last win (or since the start).
  int LossesInARow(int level) const;
  void SetLossesInARow(int level, int losses);
  double GameSeconds() const { return gameSeconds_; }
  double WallSeconds() const { return wallSeconds_; }
  // The local time the campaign began at, in ticks of engine::LocalDateTime; 0 until it is set.
  std::int64_t ClockStart() const { return clockStart_; }
  void SetClockStart(std::int64_t ticks) { clockStart_ = ticks; }
  std::filesystem::path Path() const;

 private:
  std::filesystem::path dataDir_;
  std::map<int, int> attempts_;
  std::map<int, int> lossesInARow_;
  int interrupted_ = 0;
  int inLevel_ = 0;  // the level entered and not yet ended; 0 outside
  double gameSeconds_ = 0.0;
  double wallSeconds_ = 0.0;
  std::int64_t clockStart_ = 0;
};
