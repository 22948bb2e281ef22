// The "Advertisement" card is a modal like the game's panels, and more: an opaque card over the
// whole window, whatever its shape, that every press lands on while the ad shows, so neither a
// finger, the mouse nor a key reaches the level under it.

#include "LevelFixture.h"
#include "engine/core/Engine.h"
#include "engine/platform/SimulatedAdsSdk.h"

namespace {

class AdCardModal : public LevelFixture {
 protected:
  AdCardModal() {
    engine::SimulatedAdsSdk::Settings settings;
    settings.loadSeconds = 0.05;
    settings.interstitialSeconds = 1.0;
    settings.frameClock = true;  // headless: the ad's seconds are frames, nothing waits on the clock
    world.Platform().SetAds(std::make_unique<engine::SimulatedAdsSdk>(settings));
  }
  void ShowAd() {
    SaveLoadSystem(world.DataDir(), world.Engine().log).SaveGame(record);
    const content::LevelDef def = Level(3, {2});
    world.Load(4, [def](engine::Scene& s) { content::BuildLevelScene(s, def); });
    ASSERT_TRUE(RunUntil([] { return AdManager::Instance->_interstitialAd != nullptr; }, 2.f));
    AdManager::Instance->ShowInterstitialAd();
    world.Frames(2);
    ASSERT_TRUE(Card()->ActiveInHierarchy());
  }
  engine::Button* FindButtonIn(const char* name) {
    engine::GameObject* o = world.Engine().sceneManager.PersistentScene().Find(name);
    return o ? o->GetComponent<engine::Button>() : nullptr;
  }
  engine::GameObject* Card() { return world.Engine().sceneManager.PersistentScene().Find("Card"); }
  bool InCard(const engine::GameObject* o) {
    for (const engine::Transform* t = o ? o->transform : nullptr; t; t = t->Parent())
      if (t->gameObject == Card()) return true;
    return false;
  }
  // Every press on a grid over the window lands on the card (or what it holds).
  void EveryPressLandsOnTheCard(engine::Vector2 screen) {
    world.Engine().input.SetScreenSize(screen);
    world.Frames(1);
    // Headless nothing is drawn: asking what a finger would press lays the interface out for the size.
    engine::GameObject* middle = nullptr;
    world.Engine().FindPointerTarget(screen * 0.5f, middle);
    const engine::Rect r = Card()->GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_LE(r.x, 0.f);
    EXPECT_LE(r.y, 0.f);
    EXPECT_GE(r.x + r.width, screen.x);
    EXPECT_GE(r.y + r.height, screen.y);
    for (float x = 1.f; x < screen.x; x += screen.x / 16.f) {
      for (float y = 1.f; y < screen.y; y += screen.y / 9.f) {
        engine::GameObject* target = nullptr;
        world.Engine().FindPointerTarget({x, y}, target);
        EXPECT_TRUE(InCard(target)) << screen.x << "x" << screen.y << " at " << x << "," << y << ": "
                                    << (target ? target->name : "nothing");
      }
    }
  }
};

TEST_F(AdCardModal, TheCardIsOpaqueAndTakesEveryPressOnWindowsOfAnyShape) {
  ShowAd();
  EXPECT_EQ(Card()->GetComponent<engine::Image>()->color.a, 1.f);
  EveryPressLandsOnTheCard(SCREEN);
  EveryPressLandsOnTheCard({1440.f, 1080.f});  // 4:3
  EveryPressLandsOnTheCard({2560.f, 1080.f});  // 21:9
}

TEST_F(AdCardModal, APressOnThePauseButtonAndTheEscKeyUnderTheCardDoNothing) {
  ShowAd();
  auto* pause = FindButton("btnPause");
  const engine::Rect r = pause->gameObject->GetComponent<engine::RectTransform>()->ScreenRect();
  const engine::Vector2 middle{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  auto& input = world.Engine().input;
  input.TouchDown(engine::Input::MOUSE_FINGER, middle);
  world.Frames(1);
  input.TouchUp(engine::Input::MOUSE_FINGER, middle);
  input.KeyDown(engine::Key::ESCAPE);
  world.Frames(1);
  input.KeyUp(engine::Key::ESCAPE);
  // The viewer closes the ad once its countdown lets them.
  ASSERT_TRUE(RunUntil([&] { return FindButtonIn("btnClose") && Shown(FindButtonIn("btnClose")); }, 3.f));
  const engine::Rect c =
      FindButtonIn("btnClose")->gameObject->GetComponent<engine::RectTransform>()->ScreenRect();
  const engine::Vector2 close{c.x + c.width * 0.5f, c.y + c.height * 0.5f};
  input.TouchDown(engine::Input::MOUSE_FINGER, close);
  world.Frames(1);
  input.TouchUp(engine::Input::MOUSE_FINGER, close);
  world.Frames(3);
  EXPECT_FALSE(Card()->ActiveInHierarchy());
  EXPECT_EQ(world.Engine().time.timeScale, 1.f);
  EXPECT_FALSE(Shown(Level().pauseBackground));
}

}  // namespace
