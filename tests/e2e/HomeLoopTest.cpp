// The loop of the game closed, from a fresh data directory: start-up, level 1 won by the bot, home,
// the home tutorial closed, the daily reward taken, a gym level bought, level 2 chosen on the map and
// won, home again; the save file then holds all of it, read by our reader and by the .NET peer.

#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "AutoplayFixture.h"
#include "content/SceneRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/LocalClock.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "home/GymManager.h"
#include "state/GameInfoJson.h"
#include "state/GameInfoManager.h"
#include "state/JsonDifference.h"
#include "state/MonoPeer.h"
#include "state/SaveLoadSystem.h"

namespace {

class HomeLoopTest : public AutoplayFixture {
 protected:
  HomeLoopTest() { world.Platform().SetClock(&clock); }

  engine::Scene& Scene() { return *world.Engine().ActiveScene(); }
  engine::GameObject* Find(const char* name) { return Scene().Find(name); }
  // Frames until the condition holds; the ad network answers in real time, so each frame also waits
  // a moment of the wall clock.
  bool RunUntil(const std::function<bool()>& condition, double wallSeconds = 20.0) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > end) return false;
      world.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  bool AtHome() { return Scene().BuildIndex() == 1 && !world.Engine().sceneManager.IsLoading(); }
  // The object a finger at this pixel would press, if any.
  engine::GameObject* Under(engine::Vector2 pixel) { return ui.Raycast(world.Engine(), pixel); }
  engine::Vector2 Middle(const engine::GameObject* o) {
    const engine::Rect r = o->GetComponent<engine::RectTransform>()->ScreenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  }
  void TapAt(engine::Vector2 pixel) {
    world.Engine().input.TouchDown(0, pixel);
    world.Frames(1);
    world.Engine().input.TouchUp(0, pixel);
    world.Frames(1);
  }
  // Waits until the button is shown and nothing covers it (an ad's card may), then taps it.
  void Tap(const char* name) {
    engine::GameObject* button = nullptr;
    ASSERT_TRUE(RunUntil([&] {
      button = Find(name);
      return button && button->ActiveInHierarchy() && Under(Middle(button)) == button;
    })) << name
        << " never came up to be tapped";
    TapAt(Middle(button));
  }
  engine::Vector2 OnScreen(const engine::GameObject* o) {
    const engine::Vector3 at = o->transform->Position();
    return engine::Camera::Main(Scene())->WorldToScreenPoint({at.x, at.y});
  }
  // Walks the stickman (a finger held on a walking button) until the house is well in view, then
  // taps it.
  void TapHouse(const char* name) {
    const engine::GameObject* house = Find(name);
    const float width = world.Engine().input.ScreenSize().x;
    const auto inView = [&] { return OnScreen(house).x > width * 0.1f && OnScreen(house).x < width * 0.9f; };
    if (!inView()) {
      const engine::Vector2 button =
          Middle(Find(OnScreen(house).x < width * 0.5f ? "btnMoveLeft" : "btnMoveRight"));
      world.Engine().input.TouchDown(5, button);
      ASSERT_TRUE(RunUntil(inView)) << name << " never came into view";
      world.Engine().input.TouchUp(5, button);
      world.Frames(1);
    }
    TapAt(OnScreen(house));
  }
  void WinLevel(int level) {
    driver = std::make_unique<AutoplayDriver>(world.Engine());
    const AutoplayResult result = driver->Run();
    ASSERT_TRUE(driver->Problem().empty()) << driver->Problem();
    ASSERT_EQ(result.level, level);
    ASSERT_TRUE(result.won) << result.ToJson();
    driver.reset();
  }
  void GoHome() {
    Tap("btnWinHome");
    ASSERT_TRUE(RunUntil([&] { return AtHome(); }));
    world.Frames(3);
  }

  engine::FixedClock clock{{2026, 12, 25, 10, 0}};
};

TEST_F(HomeLoopTest, FromAFreshStartThroughHomeToLevelTwoAndHomeAgainTheSaveHoldsEverything) {
  world.Engine().input.SetScreenSize({1920.f, 1080.f});
  world.Engine().sceneManager.LoadSceneImmediately(content::STARTUP_SCENE);
  WinLevel(1);
  GoHome();

  // The first visit: the tutorial, then the daily reward and a gym level.
  Tap("btnCloseHomeTutorial");
  Tap("btnDailyReward");
  Tap("btnGetFree");
  Tap("btnCloseDailyReward");
  const int coinsBeforeGym = GameInfoManager::Instance->totalCoins;
  ASSERT_GE(coinsBeforeGym, 150);
  TapHouse("HouseGym");
  ASSERT_TRUE(Find("panelGym")->ActiveInHierarchy());
  Tap("btnBuyGym");
  ASSERT_TRUE(RunUntil([] { return !GymManager::Instance->IsUpgrading(); }));
  Tap("btnCloseGym");
  EXPECT_EQ(GameInfoManager::Instance->damageLevel, 1);

  // Level 2 from the map.
  TapHouse("HouseMap");
  Tap("btnMapForest");
  Tap("Level2");
  ASSERT_TRUE(
      RunUntil([&] { return Scene().BuildIndex() == 3 && !world.Engine().sceneManager.IsLoading(); }));
  WinLevel(2);
  GoHome();
  const GameInfo atHome = static_cast<const GameInfo&>(*GameInfoManager::Instance);

  const std::optional<GameInfo> saved = SaveLoadSystem(world.DataDir(), world.Engine().log).LoadGame();
  ASSERT_TRUE(saved.has_value());
  EXPECT_TRUE(saved->isTutorialShowed);
  EXPECT_TRUE(saved->isHomeTutorialShowed);
  ASSERT_TRUE(saved->lastReceivedDailyRewardDate.has_value());
  EXPECT_EQ(saved->lastReceivedDailyRewardDate->ToLocalDateTime(), (engine::LocalDateTime{2026, 12, 25}));
  EXPECT_EQ(saved->damageLevel, 1);
  EXPECT_EQ(saved->mapLevel, 3);
  ASSERT_GE(saved->levelStars.size(), 2u);
  EXPECT_GE(saved->levelStars[0], 1);
  EXPECT_GE(saved->levelStars[1], 1);
  EXPECT_EQ(saved->totalCoins, atHome.totalCoins);
  EXPECT_EQ(saved->totalBrains, atHome.totalBrains);
  EXPECT_EQ(*saved, atHome);

  std::string whyNot;
  const MonoPeer* peer = MonoPeer::Get(whyNot);
  if (!peer) GTEST_SKIP() << whyNot;
  std::string out, err;
  ASSERT_EQ(peer->Run("dump '" + (world.DataDir() / "gameinfo.vornakel").string() + "'", out, err), 0) << err;
  const nlohmann::ordered_json dotNet = nlohmann::ordered_json::parse(out, nullptr, false);
  ASSERT_FALSE(dotNet.is_discarded()) << out;
  EXPECT_EQ(JsonDifference(GameInfoJson::ToJson(*saved), dotNet), "");
}

}  // namespace
