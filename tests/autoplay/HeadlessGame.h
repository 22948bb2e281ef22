#pragma once
// One start of the game as the command line runs it headless, on a given data directory: every
// scene registered, the interface routing the fingers, and an advertising network that answers like
// the desktop's stand-in (in real time, with short ads). Several starts on one directory are a player
// coming back to the game.

#include <filesystem>
#include <memory>

#include "backend/headless/DesktopPlatform.h"
#include "content/SceneRegistry.h"
#include "engine/core/Engine.h"
#include "engine/platform/SimulatedAdsSdk.h"
#include "engine/ui/UiSystem.h"

class HeadlessGame {
 public:
  // clock: the local time the game reads (the machine's when nullptr); it must outlive the game.
  HeadlessGame(const std::filesystem::path& dataDir, unsigned seed, int scene,
               const engine::LocalClock* clock = nullptr)
      : platform_(dataDir), engine_(platform_, quiet_) {
    if (clock) platform_.SetClock(clock);
    engine::SimulatedAdsSdk::Settings ads;
    ads.closeWhenFinished = true;
    ads.frameClock = true;
    ads.seed = seed;
    platform_.SetAds(std::make_unique<engine::SimulatedAdsSdk>(ads));
    platform_.SetReachabilityOverride(1);
    platform_.SetLaunchBrowser(false);
    engine_.random.Seed(seed);
    engine_.AddSystem(&ui_);
    content::RegisterScenes(engine_.sceneManager);
    engine_.sceneManager.LoadSceneImmediately(scene);
  }
  ~HeadlessGame() { engine_.RemoveSystem(&ui_); }
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  engine::Engine& Engine() { return engine_; }
  engine::DesktopPlatform& Platform() { return platform_; }

 private:
  engine::Log quiet_;
  engine::UiSystem ui_;  // outlives the engine: scenes unloading at the end still talk to it
  engine::DesktopPlatform platform_;
  engine::Engine engine_;
};
