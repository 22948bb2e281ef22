#pragma once
// Plays the whole game by itself from whatever record the data directory holds, only through the
// screen: start-up, the first level with its tutorial, home, then level after level. In each level
// the autoplay bot fights (AutoplayDriver); between levels the home bot spends and picks the next
// level on the map, or a lower one to earn coins after a loss. Each level played gives one JSON line,
// the campaign's end a last one.
//
// What it has done is kept beside the save file (CampaignProgress), so a campaign killed at any
// moment and started again on the same directory goes on from the game's last save.
//
//   CampaignDriver campaign(engine, {dataDir, 24}, std::cout);   // start-up scene loaded
//   const int exitCode = campaign.Run();

#include <chrono>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "autoplay/AutoplayDriver.h"
#include "autoplay/AutoplayHands.h"
#include "autoplay/CampaignProgress.h"
#include "autoplay/HomeBot.h"
#include "engine/platform/LocalClock.h"
#include "state/GameInfo.h"

namespace engine {
class Component;
class Engine;
class Scene;
}  // namespace engine

class CampaignDriver {
 public:
  struct Settings {
    std::filesystem::path dataDir;
    int untilLevel = 24;  // the campaign ends once this map level is won
    // A level lost this many times running (replays for coins between) ends the campaign unfinished.
    int maxLossesInARow = 8;
    // The local clock the game reads. The campaign runs it on game time: it starts where it shows
    // when the campaign first begins (kept in the progress, so a restart goes on from there) and moves
    // on with every game second played, so the home's days and nights and the daily rewards follow
    // the play, not the machine. nullptr leaves the game the platform's own clock.
    engine::FixedClock* clock = nullptr;
  };
  // Game seconds without a level coming to an end before the campaign gives up (a screen it cannot
  // get past).
  static constexpr double MAX_SECONDS_BETWEEN_LEVELS = 600.0;

  CampaignDriver(engine::Engine& engine, Settings settings, std::ostream& out);
  ~CampaignDriver();

  // One frame (or, under an advertisement, a short wait); false once the campaign is over.
  bool Step();
  // Steps until the campaign is over; returns 0 when untilLevel was won, 1 when it gave up (Problem).
  int Run();
  const std::string& Problem() const { return problem_; }
  // What the start found wrong with the kept progress (it then counts afresh); empty when nothing.
  const std::string& Warning() const { return warning_; }
  bool IsOver() const { return over_; }
  // Wall seconds this run spent waiting on the advertising network (which answers in real time).
  double WaitedSeconds() const { return waitedSeconds_; }

  // The map level the campaign wants to play next, for the record it has.
  static int WantedLevel(const GameInfo& record, int lastLevel, bool lastWon);

 private:
  using Clock = std::chrono::steady_clock;

  // Whether untilLevel is won in the saved record.
  bool Reached() const;
  void LookAtScene();
  void PlayLevelEnd(const engine::Scene& scene);
  void EndLevel();
  void Finish(std::string problem = {});
  // Adds the time since the last mark to the progress.
  void MarkTime();
  // Moves the game's clock to the campaign's start plus the game seconds played.
  void MoveClock();
  // The saved record, read back as a restart would.
  std::optional<GameInfo> SavedRecord() const;
  void Tap(const engine::Component* control);

  engine::Engine& engine_;
  Settings settings_;
  std::ostream& out_;
  CampaignProgress progress_;
  std::unique_ptr<AutoplayDriver> level_;
  AutoplayHands hands_;
  HomeBot home_;
  bool atHome_ = false;
  bool homeSeen_ = false;
  bool homeHasMap_ = false;
  bool levelEnded_ = false;  // the level scene on screen has given its result
  int lastLevel_ = 0;
  bool lastWon_ = true;
  int wantedLevel_ = 1;
  double lastLevelEnd_ = 0.0;  // game time
  float lastTap_ = -1000.f;
  Clock::time_point markWall_;
  double markGame_ = 0.0;
  double waitedSeconds_ = 0.0;
  bool over_ = false;
  std::string problem_;
  std::string warning_;
};
