#pragma once
// The game as the command line runs it headless: every scene registered, the interface routing
// the fingers, an advertising network that answers like the desktop's stand-in (with short ads), a
// fresh data directory, and the autoplay driver at the controls.

#include <gtest/gtest.h>

#include <memory>

#include "TestWorld.h"
#include "autoplay/AutoplayDriver.h"
#include "content/SceneRegistry.h"
#include "engine/platform/SimulatedAdsSdk.h"
#include "engine/ui/UiSystem.h"

class AutoplayFixture : public ::testing::Test {
 protected:
  AutoplayFixture() {
    engine::SimulatedAdsSdk::Settings ads;
    ads.closeWhenFinished = true;
    ads.frameClock = true;
    ads.loadSeconds = 0.05;
    ads.interstitialSeconds = 0.2;
    ads.rewardedSeconds = 0.3;
    world.Platform().SetAds(std::make_unique<engine::SimulatedAdsSdk>(ads));
    world.Platform().SetReachabilityOverride(1);
    world.Engine().random.Seed(SEED);
    world.Engine().AddSystem(&ui);
    content::RegisterScenes(world.Engine().sceneManager);
  }
  ~AutoplayFixture() override { world.Engine().RemoveSystem(&ui); }

  // Loads a scene by its build index and hands the game to the bot.
  AutoplayDriver& Play(int buildIndex) {
    world.Engine().sceneManager.LoadSceneImmediately(buildIndex);
    driver = std::make_unique<AutoplayDriver>(world.Engine());
    return *driver;
  }

  static constexpr unsigned SEED = 7;

  engine::UiSystem ui;  // outlives the engine: scenes unloading at the end still talk to it
  TestWorld world;
  std::unique_ptr<AutoplayDriver> driver;
};
