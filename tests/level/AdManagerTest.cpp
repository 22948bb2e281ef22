// The ad manager: one for the whole run, ads kept loaded, warnings when none is ready, failures
// logged, and SDK answers run on the main loop, never after the manager is gone.

#include <algorithm>

#include "LevelFixture.h"
#include "content/level/AdManagerTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace {

using engine::LogLevel;

// The fixture's ads object records each request and holds its answers until AnswerAll(), so a test
// chooses when they arrive. A frame must follow before the manager acts on them.
class AdManagerTest : public LevelFixture {
 protected:
  // A scene of the given level with only the managers the ad manager talks to.
  void StartBare(int level) {
    // Level n is scene n + 1, with level 0 standing for home. The level is set before the ad
    // manager is built, because which ads load at first depends on it.
    world.Load(level + 1, [level](engine::Scene& s) {
      s.CreateObject("GameInfoManager")->AddComponent<GameInfoManager>();
      s.CreateObject("LevelManager")->AddComponent<LevelManager>()->level = level;
      content::BuildAdManager(s);
    });
    world.Frames(1);
  }
  // Matches the severity and the whole text, so a repeated warning shows up as 2.
  int Count(const engine::LogCapture& log, LogLevel level, std::string_view text) {
    return static_cast<int>(std::count_if(log.lines.begin(), log.lines.end(), [&](const engine::LogLine& l) {
      return l.level == level && l.text == text;
    }));
  }
  int AdManagerObjects(engine::Scene& scene) {
    int count = 0;
    for (const auto& o : scene.Objects()) count += o->GetComponent<AdManager>() ? 1 : 0;
    return count;
  }
};

TEST_F(AdManagerTest, TheFirstSurvivesSceneLoadsWithItsAdsAndLaterCopiesRemoveThemselves) {
  Start(Level(2, {1}));
  AdManager* first = AdManager::Instance;
  ASSERT_NE(first, nullptr);
  const auto rewarded = first->_rewardedAd;
  const auto interstitial = first->_interstitialAd;
  ASSERT_NE(rewarded, nullptr);
  ASSERT_NE(interstitial, nullptr);
  // Taken once both ads are loaded, so any later growth means a scene load asked for an ad again.
  const std::size_t requests = ads->requests.size();

  // Goes on to another level and then back to the first one, covering both a new scene and a
  // return. The copy in the level's scene must be gone, leaving the one in the persistent scene.
  for (int level : {3, 2}) {
    Start(Level(level, {1}));
    EXPECT_EQ(AdManager::Instance, first);
    EXPECT_EQ(first->_rewardedAd, rewarded);
    EXPECT_EQ(first->_interstitialAd, interstitial);
    EXPECT_EQ(ads->requests.size(), requests) << "nothing loaded again";
    EXPECT_EQ(AdManagerObjects(world.Scene()), 0);
    EXPECT_EQ(AdManagerObjects(world.Engine().sceneManager.PersistentScene()), 1);
  }
}

TEST_F(AdManagerTest, EveryRequestIsNonPersonalisedForTheBuildsAdUnits) {
  Start(Level(2, {1}));
  ASSERT_EQ(ads->requests.size(), 2u);
  // On a level the interstitial is requested first and the rewarded ad second; the indexes here
  // rely on that order.
  EXPECT_EQ(ads->requests[0].first, AdManager::INTERSTITIAL_AD_UNIT);
  EXPECT_EQ(ads->requests[1].first, AdManager::REWARDED_AD_UNIT);
  // Compares the characters, not the pointers, so two constants holding the same text would fail.
  EXPECT_STRNE(AdManager::INTERSTITIAL_AD_UNIT, AdManager::REWARDED_AD_UNIT);
  for (const auto& [unit, request] : ads->requests) {
    // Compares the whole list, so an additional extra fails as well as a missing one.
    EXPECT_EQ(request.extras, (std::vector<std::pair<std::string, std::string>>{{"npa", "1"}})) << unit;
  }
}

TEST_F(AdManagerTest, AtHomeOnlyTheRewardedAdLoadsAtFirst) {
  StartBare(0);
  // Answers the SDK's start; the frame after it runs that answer, which makes the single request
  // counted below.
  ads->AnswerAll();
  world.Frames(1);
  ASSERT_EQ(ads->requests.size(), 1u);
  EXPECT_EQ(ads->requests[0].first, AdManager::REWARDED_AD_UNIT);
}

TEST_F(AdManagerTest, ShowingBeforeAnAdIsLoadedWarnsAndLoadsOneAndTheNextRequestShowsIt) {
  engine::LogCapture log(world.Engine().log);
  StartBare(0);
  AdManager& manager = *AdManager::Instance;
  manager.ShowRewardedAd();
  manager.ShowInterstitialAd();
  EXPECT_EQ(Count(log, LogLevel::WARNING, "Rewarded Ad is not ready yet."), 1);
  EXPECT_EQ(Count(log, LogLevel::WARNING, "Interstitial Ad is not ready yet."), 1);
  EXPECT_EQ(ads->requests.size(), 2u) << "a load each, before the SDK has even answered its start";

  ads->AnswerAll();  // the start and both loads
  EXPECT_EQ(manager._rewardedAd, nullptr) << "nothing is touched until the main loop runs";
  world.Frames(1);
  ads->AnswerAll();  // the loads asked for by the start
  world.Frames(1);
  manager.ShowRewardedAd();
  ASSERT_TRUE(ads->rewarded->shown);
  // Counted after the ad is showing, so the one extra request below can only come from watching
  // and closing it.
  const std::size_t requests = ads->requests.size();
  ads->WatchRewardedToEnd();
  world.Frames(1);
  EXPECT_TRUE(log.Contains(LogLevel::INFO, "User earned reward: 10"));
  EXPECT_TRUE(log.Contains(LogLevel::INFO, "Rewarded Ad closed."));
  EXPECT_EQ(ads->requests.size(), requests + 1) << "a fresh one is loading";
}

TEST_F(AdManagerTest, AFailedLoadIsLoggedAndWaitsForTheNextShowRequest) {
  engine::LogCapture log(world.Engine().log);
  ads->failLoads = true;
  StartBare(3);
  // Two rounds are needed: the first answers the start, whose frame asks for the loads, and the
  // second answers those loads with the failure.
  ads->AnswerAll();
  world.Frames(1);
  ads->AnswerAll();
  world.Frames(1);
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "Rewarded Ad failed to load: No fill."));
  EXPECT_TRUE(log.Contains(LogLevel::ERROR, "Interstitial Ad failed to load: No fill."));
  const std::size_t requests = ads->requests.size();
  // Five idle seconds would expose a timed retry; only the show request after them may add a load.
  world.Seconds(5.f);
  EXPECT_EQ(ads->requests.size(), requests) << "no retry on its own";
  AdManager::Instance->ShowRewardedAd();
  EXPECT_EQ(ads->requests.size(), requests + 1);
}

// The manager is destroyed between asking for its loads and getting the answers. Those are then
// delivered and given two frames to run, and the absent success lines show that they were dropped.
TEST_F(AdManagerTest, AnswersArrivingAfterTheManagerIsGoneTouchNothing) {
  engine::LogCapture log(world.Engine().log);
  StartBare(3);
  ads->AnswerAll();
  world.Frames(1);  // loads asked for, not yet answered
  engine::Scene& persistent = world.Engine().sceneManager.PersistentScene();
  // The manager lives in the persistent scene, so it is destroyed there; Instance is null after
  // the next frame.
  persistent.Destroy(AdManager::Instance->gameObject);
  world.Frames(1);
  EXPECT_EQ(AdManager::Instance, nullptr);
  ads->AnswerAll();
  world.Frames(2);
  EXPECT_FALSE(log.Contains(LogLevel::INFO, "Rewarded Ad loaded successfully."));
  EXPECT_FALSE(log.Contains(LogLevel::INFO, "Interstitial Ad loaded successfully."));
}

}  // namespace
