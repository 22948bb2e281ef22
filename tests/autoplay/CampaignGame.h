#pragma once
// One start of the game as `--headless --campaign` runs it, on a given data directory: every scene
// registered, the interface routing the fingers, an advertising network that answers like the
// desktop's stand-in (with short ads), the start-up scene loaded and the campaign at the controls.
// Several starts on one directory are a player coming back to the game.

#include <filesystem>
#include <memory>
#include <sstream>

#include "autoplay/CampaignDriver.h"
#include "content/SceneRegistry.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SimulatedAdsSdk.h"
#include "engine/ui/UiSystem.h"

class CampaignGame {
 public:
  CampaignGame(const std::filesystem::path& dataDir, unsigned seed, int untilLevel)
      : platform_(dataDir), engine_(platform_, quiet_) {
    engine::SimulatedAdsSdk::Settings ads;
    ads.closeWhenFinished = true;
    ads.loadSeconds = 0.05;
    ads.interstitialSeconds = 0.2;
    ads.rewardedSeconds = 0.3;
    platform_.SetAds(std::make_unique<engine::SimulatedAdsSdk>(ads));
    platform_.SetReachabilityOverride(1);
    platform_.SetLaunchBrowser(false);
    engine_.random.Seed(seed);
    engine_.AddSystem(&ui_);
    content::RegisterScenes(engine_.sceneManager);
    engine_.sceneManager.LoadSceneImmediately(0);
    campaign_ =
        std::make_unique<CampaignDriver>(engine_, CampaignDriver::Settings{dataDir, untilLevel}, lines_);
  }
  ~CampaignGame() {
    campaign_.reset();
    engine_.RemoveSystem(&ui_);
  }
  CampaignGame(const CampaignGame&) = delete;
  CampaignGame& operator=(const CampaignGame&) = delete;

  CampaignDriver& Campaign() { return *campaign_; }
  engine::Engine& Engine() { return engine_; }
  // Every JSON line the campaign has printed so far.
  std::string Lines() const { return lines_.str(); }

 private:
  engine::Log quiet_;
  engine::UiSystem ui_;  // outlives the engine: scenes unloading at the end still talk to it
  engine::DesktopPlatform platform_;
  engine::Engine engine_;
  std::ostringstream lines_;
  std::unique_ptr<CampaignDriver> campaign_;
};
