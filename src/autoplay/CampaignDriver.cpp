/*
 * Runs a campaign step by step: a step advances the level in play, waits under an advertisement,
 * or runs one frame between levels. Between levels the active scene decides: an unplayed level
 * scene gets a new AutoplayDriver, a finished one gets a tap on its result panel, and home is
 * handed to home_. A level's result goes into progress_ and out as a JSON line, after which the
 * saved record tells whether to go on. Played time is measured from marks, so MarkTime comes
 * before a save that should include it.
 */
#include "autoplay/CampaignDriver.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>
#include <thread>

#include "autoplay/AutoplayBot.h"
#include "autoplay/ScreenControls.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "state/SaveLoadSystem.h"
#include "tables/LevelConstant.h"

namespace {

constexpr int HOME_SCENE = 1;
// How long the campaign waits between two looks at an advertisement on the screen.
constexpr std::chrono::milliseconds AD_POLL_STEP{2};
// Game seconds between two taps on the levels' result panels.
constexpr float TAP_GAP = 0.4f;

// Level n is scene n + 1, so scene 2 is level 1; LookAtScene takes the one off again.
bool IsLevelScene(int buildIndex) {
  return buildIndex >= 2 && buildIndex <= LevelConstant::CURRENT_MAX_MAP_LEVEL + 1;
}

int StarsOf(const GameInfo& record, int level) {
  const auto index = static_cast<std::size_t>(level - 1);
  // Level 0 would give a huge index and a level past the list has no entry; both count as zero
  // stars.
  return level >= 1 && index < record.levelStars.size() ? record.levelStars[index] : 0;
}

// Seconds to the millisecond, as the level lines give them.
double RoundedToMilliseconds(double seconds) { return std::round(seconds * 1000.0) / 1000.0; }

}  // namespace

CampaignDriver::CampaignDriver(engine::Engine& engine, Settings settings, std::ostream& out)
    : engine_(engine),
      settings_(std::move(settings)),
      out_(out),
      progress_(settings_.dataDir),
      markWall_(Clock::now()),
      markGame_(engine.time.time) {
  progress_.Load(warning_);
  // A start of 0 means not set yet, so a resumed campaign keeps its first start. The save below
  // puts it on disk before any play.
  if (settings_.clock && progress_.ClockStart() == 0) progress_.SetClockStart(settings_.clock->Now().Ticks());
  progress_.Save();
  lastLevelEnd_ = engine.time.time;
  MoveClock();
}

CampaignDriver::~CampaignDriver() = default;

std::optional<GameInfo> CampaignDriver::SavedRecord() const {
  engine::Log quiet;  // a missing file is a fresh record here, not news
  return SaveLoadSystem(settings_.dataDir, quiet).LoadGame();
}

bool CampaignDriver::Reached() const {
  const std::optional<GameInfo> record = SavedRecord();
  return record && (record->mapLevel > settings_.untilLevel || StarsOf(*record, settings_.untilLevel) > 0);
}

// With mapLevel 5, a loss at 5 gives 4; whatever happens at 4, lastLevel is then no longer the
// highest and 5 comes next. A loss at level 1 just repeats it.
int CampaignDriver::WantedLevel(const GameInfo& record, int lastLevel, bool lastWon) {
  const int highest = std::clamp(record.mapLevel, 1, LevelConstant::CURRENT_MAX_MAP_LEVEL);
  // After a loss at the front, one replay of the level before it earns coins (and experience) to
  // spend before the next try.
  if (!lastWon && lastLevel == highest && highest > 1) return highest - 1;
  return highest;
}

// Both marks move along with the totals, so no stretch of time is added twice.
void CampaignDriver::MarkTime() {
  const Clock::time_point now = Clock::now();
  progress_.AddTime(engine_.time.time - markGame_, std::chrono::duration<double>(now - markWall_).count());
  markGame_ = engine_.time.time;
  markWall_ = now;
}

void CampaignDriver::MoveClock() {
  if (!settings_.clock) return;
  constexpr double TICKS_PER_SECOND = 1e7;
  // The unmarked seconds are added here, so the clock does not jump when MarkTime moves them into
  // the total. With 100 s kept, a mark at 40 and the time at 42.5, the clock stands 102.5 s after
  // the start.
  const double played = progress_.GameSeconds() + (engine_.time.time - markGame_);
  settings_.clock->Set(engine::LocalDateTime::FromTicks(
      progress_.ClockStart() + static_cast<std::int64_t>(played * TICKS_PER_SECOND)));
}

void CampaignDriver::Tap(const engine::Component* control) {
  engine::Vector2 pixel;
  const float now = static_cast<float>(engine_.time.time);
  // A refused tap leaves lastTap_ alone, so callers can simply ask again each frame until one
  // lands.
  if (!control || !hands_.TapDone() || now - lastTap_ < TAP_GAP || !ScreenControls::Center(control, pixel)) {
    return;
  }
  hands_.Tap(pixel);
  lastTap_ = now;
}

bool CampaignDriver::Step() {
  if (over_) return false;
  MoveClock();
  if (level_) {
    if (!level_->Step()) EndLevel();
    return !over_;
  }
  // No frame runs during this wait. The sleep is measured because it can last longer than asked.
  if (AutoplayDriver::AdCovers(engine_) && !AutoplayDriver::FramesAnswerTheNetwork(engine_)) {
    const Clock::time_point waitStart = Clock::now();
    std::this_thread::sleep_for(AD_POLL_STEP);
    waitedSeconds_ += std::chrono::duration<double>(Clock::now() - waitStart).count();
    return true;
  }
  // The look judges the frame just run, and the touches it decides on are applied afterwards, for
  // the next frame to read.
  engine_.Frame(AutoplayDriver::FRAME_TIME);
  LookAtScene();
  hands_.Apply(engine_.input);
  // Reached only between levels, since a level in play returns earlier; the count runs from the
  // last level's end, or from construction before the first.
  if (!over_ && engine_.time.time - lastLevelEnd_ > MAX_SECONDS_BETWEEN_LEVELS) {
    Finish("no level came to an end for " + std::to_string(static_cast<int>(MAX_SECONDS_BETWEEN_LEVELS)) +
           " game seconds" + (atHome_ ? " (at home, busy with " + home_.ErrandName() + ")" : std::string()));
  }
  return !over_;
}

void CampaignDriver::LookAtScene() {
  const engine::Scene* scene = engine_.ActiveScene();
  if (!scene || engine_.sceneManager.IsLoading()) return;
  const float now = static_cast<float>(engine_.time.time);
  const int index = scene->BuildIndex();
  if (index != HOME_SCENE) atHome_ = false;
  if (IsLevelScene(index)) {
    if (!AutoplayBot::Instance) {
      // A level scene that nobody plays yet: a new attempt.
      hands_.ReleaseAll();
      level_ = std::make_unique<AutoplayDriver>(engine_);
      levelEnded_ = false;
      // BeginLevel saves, so the time spent since the last mark has to be added before it.
      MarkTime();
      progress_.BeginLevel(index - 1);
    } else if (levelEnded_) {
      PlayLevelEnd(*scene);
    }
  } else if (index == HOME_SCENE) {
    // Done once per visit: the errands start from the first and the wanted level stays fixed until
    // home is left.
    if (!atHome_) {
      atHome_ = true;
      homeSeen_ = true;
      home_.Enter(now);
      const std::optional<GameInfo> record = SavedRecord();
      wantedLevel_ = WantedLevel(record.value_or(GameInfo{}), lastLevel_, lastWon_);
    }
    home_.SetLocalTime(engine_.platform.Clock().Now());
    home_.Play(*scene, hands_, now, wantedLevel_);
    homeHasMap_ = home_.HasMap();
  }
}

void CampaignDriver::PlayLevelEnd(const engine::Scene& scene) {
  // Home, where the money is spent; a home without a map cannot choose levels, so the level's own
  // panel goes on then.
  const bool viaHome = !homeSeen_ || homeHasMap_;
  // Until a home has been seen, HOME is chosen too, because only a visit shows whether it has a
  // map.
  const char* label = viaHome ? "HOME" : (lastWon_ ? "NEXT" : "RETRY");
  const engine::Button* button = ScreenControls::ButtonLabelled(scene, label);
  // NEXT is not offered after the last level; home is.
  if (!button) button = ScreenControls::ButtonLabelled(scene, "HOME");
  Tap(button);
}

void CampaignDriver::EndLevel() {
  // The result and problem are copied out here because level_ is destroyed below.
  const AutoplayResult result = level_->Result();
  const std::string problem = level_->Problem();
  waitedSeconds_ += level_->WaitedSeconds();
  if (AutoplayBot* bot = AutoplayBot::Instance) {
    // The bot has let go of everything: its fingers leave the screen.
    bot->hands.ReleaseAll();
    bot->hands.Apply(engine_.input);
  }
  level_.reset();
  levelEnded_ = true;
  lastLevelEnd_ = engine_.time.time;
  // A level that ends with a problem is not counted as an attempt. It stays marked as entered in
  // the progress, so the next start counts it as interrupted.
  if (!problem.empty()) {
    Finish("level " + std::to_string(result.level) + ": " + problem);
    return;
  }
  progress_.EndLevel(result.level);
  // Losses are kept per level, so a replay in between does not break the row: losing 5, winning 4
  // and losing 5 again gives 2 for level 5.
  progress_.SetLossesInARow(result.level, result.won ? 0 : progress_.LossesInARow(result.level) + 1);
  MarkTime();
  progress_.Save();
  lastLevel_ = result.level;
  lastWon_ = result.won;

  nlohmann::ordered_json line = nlohmann::ordered_json::parse(result.ToJson());
  line["attempt"] = progress_.Attempts(result.level);
  // These fields come from the save on disk; without a readable record the line goes out with the
  // result and attempt alone.
  if (const std::optional<GameInfo> record = SavedRecord()) {
    line["total_coins"] = record->totalCoins;
    line["total_brains"] = record->totalBrains;
    line["map_level"] = record->mapLevel;
    line["player_level"] = record->level;
    line["skill_points"] = record->skillPoints;
    line["damage_level"] = record->damageLevel;
    line["mine_level"] = record->mineLevel;
    line["items"] = record->inventoryItems.size();
    int equipped = 0;
    for (const Item& item : record->inventoryItems) {
      if (item.isEquipped) ++equipped;
      if (!record->equippedGuns.empty() && item.id == record->equippedGuns[0]) {
        line["gun"] = item.name;
        line["gun_level"] = item.level;
      }
    }
    line["equipped_items"] = equipped;
  }
  out_ << line.dump() << std::endl;

  // Winning the target level is checked first, so it ends the campaign without a problem.
  if (Reached()) {
    Finish();
  } else if (progress_.LossesInARow(result.level) >= settings_.maxLossesInARow) {
    Finish("level " + std::to_string(result.level) + " was lost " +
           std::to_string(settings_.maxLossesInARow) + " times running");
  }
}

void CampaignDriver::Finish(std::string problem) {
  // Only the first call counts, so the first problem is kept and one closing line is written.
  if (over_) return;
  over_ = true;
  problem_ = std::move(problem);
  MarkTime();
  progress_.Save();
  int won = 0;
  if (const std::optional<GameInfo> record = SavedRecord()) {
    // Counts levels with stars in the saved record, so wins from earlier runs are included, as
    // they are in the totals below.
    for (int level = 1; level <= LevelConstant::CURRENT_MAX_MAP_LEVEL; ++level) {
      if (StarsOf(*record, level) > 0) ++won;
    }
  }
  nlohmann::ordered_json line;
  line["levels_won"] = won;
  line["attempts"] = progress_.TotalAttempts();
  line["interrupted"] = progress_.Interrupted();
  line["game_seconds"] = RoundedToMilliseconds(progress_.GameSeconds());
  line["wall_seconds"] = RoundedToMilliseconds(progress_.WallSeconds());
  out_ << line.dump() << std::endl;
}

int CampaignDriver::Run() {
  // A campaign already complete writes its closing line without running a frame.
  if (Reached()) {
    Finish();
    return 0;
  }
  while (Step()) {
  }
  return problem_.empty() ? 0 : 1;
}
