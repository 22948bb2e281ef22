#include "autoplay/AutoplayDriver.h"

#include <thread>

#include "autoplay/AutoplayBot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SimulatedAdsSdk.h"
#include "tables/LevelConstant.h"

namespace {

// How long the run waits between two looks at an advertisement on a network on the wall clock.
constexpr std::chrono::milliseconds AD_POLL{2};

}  // namespace

AutoplayDriver::AutoplayDriver(engine::Engine& engine)
    : engine_(engine), startWall_(Clock::now()), startGame_(engine.time.time) {}

bool AutoplayDriver::AdCovers(const engine::Engine& engine) {
  const auto* ads = dynamic_cast<const engine::SimulatedAdsSdk*>(engine.platform.Ads());
  return ads && ads->Showing().has_value();
}

void AutoplayDriver::AttachBot() {
  if (AutoplayBot::Instance || engine_.sceneManager.IsLoading()) return;
  engine::Scene* scene = engine_.ActiveScene();
  // Levels follow the start-up and the home scene.
  if (!scene || scene->BuildIndex() < 2 || scene->BuildIndex() > LevelConstant::CURRENT_MAX_MAP_LEVEL + 1)
    return;
  scene->CreateObject("Autoplay Bot")->AddComponent<AutoplayBot>();
  scene->FlushPending();
  hadBot_ = true;
}

void AutoplayDriver::GiveUp(std::string problem) {
  Keep();
  over_ = true;
  problem_ = std::move(problem);
}

void AutoplayDriver::Keep() {
  if (AutoplayBot::Instance) kept_ = AutoplayBot::Instance->Result();
}

bool AutoplayDriver::Step() {
  if (over_) return false;
  const bool framesAnswer = FramesAnswerTheNetwork(engine_);
  if (AdCovers(engine_)) {
    if (framesAnswer) {
      // The game stands still under the ad by itself; the frames run on, and the network counts them.
      if (++adFrames_ > static_cast<long long>(MAX_AD_SECONDS / FRAME_TIME)) {
        GiveUp("an advertisement stayed on the screen for too long");
        return false;
      }
    } else {
      const auto waitStart = Clock::now();
      std::this_thread::sleep_for(AD_POLL);
      const double waited = std::chrono::duration<double>(Clock::now() - waitStart).count();
      adSeconds_ += waited;
      waitedSeconds_ += waited;
      if (adSeconds_ > MAX_AD_SECONDS) GiveUp("an advertisement stayed on the screen for too long");
      return !over_;
    }
  } else {
    adFrames_ = 0;
    adSeconds_ = 0.0;
  }

  engine_.Frame(FRAME_TIME);
  ++frames_;
  if (hadBot_ && !AutoplayBot::Instance) {
    // The bot's scene went away under it: its fingers go with it.
    engine_.input.CancelAllTouches();
    hadBot_ = false;
  }
  AttachBot();
  AutoplayBot* bot = AutoplayBot::Instance;
  const double played = engine_.time.time - startGame_;
  if (bot && bot->IsFinished()) {
    Keep();
    over_ = true;
    return false;
  }
  if (bot) bot->hands.Apply(engine_.input);
  if (bot && bot->WaitsForNetwork() && !framesAnswer) {
    // A network on the wall clock answers in real time: so does the game while it waits for it.
    const auto waitStart = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<float>(FRAME_TIME));
    waitedSeconds_ += std::chrono::duration<double>(Clock::now() - waitStart).count();
  }
  if (!bot && played > MAX_SECONDS_TO_LEVEL) GiveUp("no level to play was reached");
  if (played > MAX_GAME_SECONDS) GiveUp("the level did not end in time");
  return !over_;
}

bool AutoplayDriver::FramesAnswerTheNetwork(const engine::Engine& engine) {
  const auto* ads = dynamic_cast<const engine::SimulatedAdsSdk*>(engine.platform.Ads());
  return !ads || ads->OnFrameClock();
}

AutoplayResult AutoplayDriver::Run(long long maxFrames) {
  while (!over_ && (maxFrames < 0 || frames_ < maxFrames)) Step();
  if (!over_) Keep();
  return Result();
}

AutoplayResult AutoplayDriver::Result() const {
  AutoplayResult result = kept_;
  if (!over_ && AutoplayBot::Instance) result = AutoplayBot::Instance->Result();
  result.gameSeconds = engine_.time.time - startGame_;
  result.frames = frames_;
  result.wallSeconds = std::chrono::duration<double>(Clock::now() - startWall_).count();
  return result;
}
