// The rest of the home scene: the tutorial shown once, the time of day with its props, sky and tint,
// the Esc key, the rate prompt and the ball.

#include "HomeFixture.h"
#if STICKSIEGE_HAS_SDL
#include <SDL.h>

#include "backend/sdl/FontLocator.h"
#include "backend/sdl/SdlText.h"
#include "engine/render/DrawList.h"
#endif
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "home/HomeTutorialManager.h"
#include "level/LevelManager.h"
#include "services/RateManager.h"
#include "services/SunController.h"
#include "services/TimeManager.h"
#include "tables/TimeConstant.h"

namespace {

// Checks the home scene from outside: a test prepares `record` and `clock`, calls Start(), then
// taps, presses Esc or lets frames run, and reads the scene's objects, the singletons and the
// saved record. The order matters, because the tutorial flag and the look of the hour are taken
// when the scene starts. The parameterised subclasses repeat one body over several hours. Where
// SDL is available, a further subclass measures the texts with a real font, so that their width in
// pixels can be compared with their boxes.
class HomeSceneTest : public HomeFixture {
 protected:
  engine::Text* Instruction() { return Find("textInstruction")->GetComponent<engine::Text>(); }
  // One full press: a frame with the key down, then a frame with it up. Ending with the key
  // released makes the next call a new press, which the test of three presses in a row depends on.
  void PressEscape() {
    world.Engine().input.KeyDown(engine::Key::ESCAPE);
    world.Frames(1);
    world.Engine().input.KeyUp(engine::Key::ESCAPE);
    world.Frames(1);
  }
};

TEST_F(HomeSceneTest, TheTutorialPagesThroughSixMessagesAndNeverShowsAgain) {
  // The fixture's record counts the tutorial as seen, as the next test relies on, so the flag is
  // cleared before Start() reads it.
  record.isHomeTutorialShowed = false;
  Start();
  ASSERT_TRUE(Shown(Find("imgTutorial")));
  EXPECT_TRUE(Shown(Find("touchTutorial")));
  EXPECT_EQ(TextOf(Instruction()), "TAP ON EACH HOUSE TO OPEN");
  // Five taps lead from the first message to the sixth, where NEXT is switched off.
  for (int i = 0; i < 5; ++i) Tap("btnNextHomeTutorial");
  EXPECT_FALSE(Shown(Find("touchTutorial")));
  EXPECT_EQ(TextOf(Instruction()), "WHEN YOU ARE READY, GO TO THE TRAIN TO START FIGHTING WITH ZOMBIES");
  engine::Button* next = FindButton("btnNextHomeTutorial");
  EXPECT_FALSE(next->Interactable());
  EXPECT_EQ(next->Label()->color, (engine::Color{210.f / 255.f, 210.f / 255.f, 5.f / 255.f, 1.f}));
  Tap("btnCloseHomeTutorial");
  EXPECT_FALSE(Shown(Find("imgTutorial")));
  EXPECT_TRUE(Saved().isHomeTutorialShowed);
  // Loads the scene directly and leaves `record` alone, so that the tutorial's absence comes from
  // the flag saved on closing it.
  world.Load(HOME_SCENE, content::BuildHomeScene);
  world.Frames(2);
  EXPECT_FALSE(Shown(Find("imgTutorial")));
}

TEST_F(HomeSceneTest, WithTheTutorialSeenTheHomeStartsWithoutIt) {
  Start();
  EXPECT_FALSE(Shown(Find("imgTutorial")));
}

// One moment of the day and the part expected for it. The stream operator names the case when a
// test fails; it does not pad, so 6 and 0 print as "6:0".
struct HourCase {
  int hour;
  int minute;
  TIME_OF_DAY expected;
  friend std::ostream& operator<<(std::ostream& os, const HourCase& c) {
    return os << c.hour << ":" << c.minute;
  }
};

class TimeOfDayTest : public HomeSceneTest, public ::testing::WithParamInterface<HourCase> {};

TEST_P(TimeOfDayTest, TheHourGivesThePartOfTheDay) {
  Start();
  // Set after Start() on purpose: GetTimeOfDay() has to follow the clock at the moment of the
  // call, unlike the scene's look, which is fixed at the start.
  clock.Set({2026, 12, 25, GetParam().hour, GetParam().minute});
  EXPECT_EQ(TimeManager::Instance->GetTimeOfDay(), GetParam().expected);
}

// The cases stand on both sides of each change: 5:59 is still evening and 6:00 morning, 11:59
// morning and 12:00 afternoon, 17:59 afternoon and 18:00 evening. Evening therefore runs across
// midnight.
INSTANTIATE_TEST_SUITE_P(
    Hours, TimeOfDayTest,
    ::testing::Values(HourCase{5, 59, TIME_OF_DAY::EVENING}, HourCase{6, 0, TIME_OF_DAY::MORNING},
                      HourCase{11, 59, TIME_OF_DAY::MORNING}, HourCase{12, 0, TIME_OF_DAY::AFTERNOON},
                      HourCase{17, 59, TIME_OF_DAY::AFTERNOON}, HourCase{18, 0, TIME_OF_DAY::EVENING},
                      HourCase{23, 59, TIME_OF_DAY::EVENING}));

// `shown` is the name of the prop set that must be active, and also what a failing case prints.
struct LookCase {
  int hour;
  const char* shown;
  const char* sky;
  engine::Color tint;
  friend std::ostream& operator<<(std::ostream& os, const LookCase& c) { return os << c.shown; }
};

class TimeLookTest : public HomeSceneTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(TimeLookTest, TheSceneTakesItsSkyPropsAndTintFromTheHourItStarts) {
  // The clock comes before Start(), since the scene chooses its look while starting.
  clock.Set({2026, 12, 25, GetParam().hour, 0});
  Start();
  // All three sets are compared, so the two that do not belong to the hour must be off as well.
  for (const char* set : {"Morning", "Afternoon", "Evening"}) {
    EXPECT_EQ(Find(set)->ActiveSelf(), std::string(set) == GetParam().shown) << set;
  }
  EXPECT_EQ(Find("Sky1")->GetComponent<engine::SpriteRenderer>()->picture->name, GetParam().sky);
  EXPECT_EQ(Find("Sky2")->GetComponent<engine::SpriteRenderer>()->picture->name, GetParam().sky);
  // The house's sprite sits on its child "Art", so the tint is read there.
  const auto* art =
      Find("HouseGym")->transform->Find("Art")->gameObject->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(art->color, GetParam().tint);
  // The look stays for the visit, whatever the clock says later.
  clock.Set({2026, 12, 25, (GetParam().hour + 8) % 24, 0});
  // Hour 8 has become 16 and 14 has become 22, each in another part of the day; the frames give
  // the scene a chance to change its props, which it must not take.
  world.Frames(3);
  EXPECT_TRUE(Find(GetParam().shown)->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Times, TimeLookTest,
    ::testing::Values(LookCase{8, "Morning", "morning sky", TimeConstant::COLOR_MORNING},
                      LookCase{14, "Afternoon", "afternoon sky", TimeConstant::COLOR_AFTERNOON},
                      LookCase{21, "Evening", "evening sky", TimeConstant::COLOR_EVENING}));

TEST_F(HomeSceneTest, ACommonPropHiddenWhenTheSceneStartsKeepsItsOwnColour) {
  clock.Set({2026, 12, 25, 14, 0});
  // Saves and loads by hand because the fence has to be hidden inside the build step, before the
  // scene's first frame can tint it.
  SaveLoadSystem(world.DataDir(), world.Engine().log).SaveGame(record);
  world.Load(HOME_SCENE, [](engine::Scene& scene) {
    content::BuildHomeScene(scene);
    scene.Find("Fence")->SetActive(false);
  });
  world.Frames(2);
  engine::GameObject* fence = Find("Fence");
  // Shown only after the tint was handed out. The colour is read at once, with no frame in
  // between.
  fence->SetActive(true);
  EXPECT_EQ(fence->GetComponent<engine::SpriteRenderer>()->color, engine::Color::White());
}

TEST_F(HomeSceneTest, InTheEveningTheMinerRestsAndTheTelescopeStandsStill) {
  clock.Set({2026, 12, 25, 19, 0});
  Start();
  world.Seconds(4.f);
  EXPECT_FALSE(Shown(Find("MachineCoin")->transform->Find("Gold")->gameObject));
  // Standing still means that the animator itself is switched off.
  EXPECT_FALSE(Find("Telescope")->GetComponent<engine::Animator>()->Enabled());
}

TEST_F(HomeSceneTest, EscClosesTheOpenPanelElsePausesAndResumes) {
  Start();
  TapHouse("Gym");
  PressEscape();
  EXPECT_FALSE(Shown(Find("panelGym")));
  EXPECT_FALSE(Houses().isHouseOpened);
  // With no panel left open, the same key now pauses instead of closing.
  PressEscape();
  EXPECT_TRUE(Shown(LevelManager::Instance->pauseBackground));
  EXPECT_TRUE(Houses().isPanelPauseOpened);
  EXPECT_EQ(world.Engine().time.timeScale, 0.f);
  // Time is stopped here, so resuming must not depend on scaled time going forward.
  PressEscape();
  EXPECT_FALSE(Shown(LevelManager::Instance->pauseBackground));
  EXPECT_FALSE(Houses().isPanelPauseOpened);
  EXPECT_EQ(world.Engine().time.timeScale, 1.f);
}

TEST_F(HomeSceneTest, RatingOpensTheStorePageAndClosesThePrompt) {
  Start();
  Tap("btnRate");
  EXPECT_TRUE(Shown(Find("ratePanel")));
  Tap("btnRateYes");
  // An assertion, since the next line calls back(), which needs a list that is not empty.
  ASSERT_EQ(world.Platform().OpenedUrls().size(), 1u);
  EXPECT_EQ(world.Platform().OpenedUrls().back(), RateManager::StoreUrl());
  EXPECT_TRUE(std::string(RateManager::StoreUrl()).starts_with("https://"));
  EXPECT_FALSE(Shown(Find("ratePanel")));
}

TEST_F(HomeSceneTest, TheBallIsAbsentOnTheVeryFirstRun) {
  // This is a different flag from isHomeTutorialShowed, which decides on the home's own tutorial.
  record.isTutorialShowed = false;
  Start();
  EXPECT_FALSE(Shown(Find("Ball")));
}

TEST_F(HomeSceneTest, TheMinersCoinIsFetchedByThePigAndTheCycleRepeats) {
  // A morning hour, because the miner rests in the evening.
  clock.Set({2026, 12, 25, 9, 0});
  Start();
  auto* pig = Find("PigHome");
  // Both the pig and the machine have a child called "Gold", so each is looked up through its
  // parent.
  engine::GameObject* pigGold = pig->transform->Find("Gold")->gameObject;
  engine::GameObject* coinGold = Find("MachineCoin")->transform->Find("Gold")->gameObject;
  // Each stage waits for the one before it, so a missed stage ends the test. The seconds are upper
  // limits; the wait ends as soon as the condition holds.
  ASSERT_TRUE(RunUntil([&] { return coinGold->ActiveSelf(); }, 5.f)) << "the machine throws a coin";
  ASSERT_TRUE(RunUntil([&] { return pigGold->ActiveSelf(); }, 8.f)) << "the pig picks it up";
  // The coin changes hands: once the pig carries it, the one at the machine is gone.
  EXPECT_FALSE(coinGold->ActiveSelf());
  ASSERT_TRUE(RunUntil([&] { return !pigGold->ActiveSelf(); }, 8.f)) << "the pig brings it home";
  EXPECT_NEAR(pig->transform->Position().x, -0.9f, 0.1f);
  ASSERT_TRUE(RunUntil([&] { return coinGold->ActiveSelf(); }, 5.f)) << "the miner works again";
  // The cycle is only for show and adds nothing to the player's coins.
  EXPECT_EQ(Info().totalCoins, record.totalCoins);
}

}  // namespace

namespace {

TEST_F(HomeSceneTest, TheStickgirlSetsOffWithinTenSecondsAndTurnsBackAtTheFarSide) {
  Start();
  engine::GameObject* girl = Find("StickgirlHome");
  const float startX = girl->transform->Position().x;  // right of the middle: she goes left first
  ASSERT_GT(startX, 0.f);
  // She must still stand at 4.9 s and have left by 4.9 + 5.2 = 10.1 s.
  world.Seconds(4.9f);
  EXPECT_FLOAT_EQ(girl->transform->Position().x, startX);
  world.Seconds(5.2f);
  EXPECT_LT(girl->transform->Position().x, startX);
  EXPECT_LT(girl->transform->LocalScale().x, 0.f);  // facing left
  ASSERT_TRUE(RunUntil([&] { return girl->transform->Position().x <= -13.4f; }, 30.f));
  // Lets her come to a halt before her resting place is noted for the exact comparison below.
  world.Frames(2);
  const float stopped = girl->transform->Position().x;
  world.Seconds(9.5f);
  EXPECT_FLOAT_EQ(girl->transform->Position().x, stopped);  // resting 10 to 15 s
  // 9.5 s of the rest have passed, so 6 s more reach 15.5 s, just beyond the longest rest of 15 s.
  ASSERT_TRUE(RunUntil([&] { return girl->transform->Position().x > stopped; }, 6.f));
  EXPECT_GT(girl->transform->LocalScale().x, 0.f);
}

TEST_F(HomeSceneTest, TheMorningSunRisesToItsLimitAndStays) {
  clock.Set({2026, 12, 25, 7, 0});
  Start();
  engine::GameObject* sun = Find("Morning")->transform->Find("Sun")->gameObject;
  const float limit = sun->GetComponent<SunController>()->limitPosY;
  const float startY = sun->transform->Position().y;
  world.Seconds(2.f);
  EXPECT_GT(sun->transform->Position().y, startY);
  world.Seconds(30.f);
  const float top = sun->transform->Position().y;
  world.Seconds(2.f);
  EXPECT_FLOAT_EQ(sun->transform->Position().y, top);
  // The sun stops once it has passed the limit, not exactly on it, so a small overshoot below 0.1
  // is accepted.
  EXPECT_GT(top, limit);
  EXPECT_LT(top, limit + 0.1f);
}

}  // namespace

#if STICKSIEGE_HAS_SDL
// The words of the texts as the desktop lays them out: a software renderer and the game's font.
class LaidOutTextTest : public HomeSceneTest {
 protected:
  // The small surface is only something for the renderer to draw on; no pixels are read from it.
  // If a step fails, the following ones are left out and HasFont() answers false, so the tests
  // skip.
  LaidOutTextTest() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (renderer_)
      fonts_ = std::make_unique<engine::sdl::SdlText>(renderer_, engine::sdl::FontLocator::Find());
  }
  // Released in reverse order of creation: the fonts use the renderer and the renderer uses the
  // surface. Without the explicit reset, fonts_ would be destroyed after this body, when its
  // renderer is already gone.
  ~LaidOutTextTest() override {
    fonts_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  bool HasFont() const { return fonts_ && fonts_->Ok(); }
  // What the frame draws of a text, and the widths of its laid-out lines in pixels.
  engine::TextDraw Drawn(const engine::Text* text) {
    engine::DrawList list;
    ui.Draw(world.Scene(), SCREEN, list);
    // Entries are matched by their words, so if two drawn texts read the same, the first is
    // returned. It is returned by value because the list ends with this call.
    for (std::size_t i = 0; i < list.TextCount(); ++i) {
      if (list.Texts()[i].text == text->text) return list.Texts()[i];
    }
    // Marks the test as failed but lets it run on with an empty draw.
    ADD_FAILURE() << "\"" << text->text << "\" is not drawn";
    return {};
  }
  std::vector<int> LineWidths(const engine::TextDraw& drawn) {
    const engine::sdl::SdlText::Layout layout = fonts_->LayOut(drawn);
    std::vector<int> widths;
    std::size_t start = 0;
    // The `<=` gives even an empty text one line, so callers may use front(). "AB\nC" has size 4:
    // the first pass takes "AB" and sets start to 3, the second takes "C" and sets it to 5, which
    // ends the loop.
    while (start <= layout.text.size()) {
      std::size_t end = layout.text.find('\n', start);
      if (end == std::string::npos) end = layout.text.size();
      widths.push_back(fonts_->LineWidth(layout.text.substr(start, end - start), layout.pixels));
      start = end + 1;
    }
    return widths;
  }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<engine::sdl::SdlText> fonts_;
};

// Every page of the tutorial stays inside the instruction's box (left of the NEXT and CLOSE
// buttons), from the short first page to the longest.
TEST_F(LaidOutTextTest, EveryTutorialPageKeepsItsWordsInsideItsBox) {
  record.isHomeTutorialShowed = false;
  Start();
  if (!HasFont()) GTEST_SKIP() << "no font";
  for (int page = 0; page < 6; ++page) {
    const engine::TextDraw drawn = Drawn(Instruction());
    for (int width : LineWidths(drawn)) {
      // The cast drops the fraction, so a box 400.7 wide allows 400 pixels.
      EXPECT_LE(width, static_cast<int>(drawn.rect.width)) << "page " << page << ": " << drawn.text;
    }
    // No tap after the sixth page, where NEXT is off.
    if (page < 5) Tap("btnNextHomeTutorial");
  }
}

// The number on the button of the coins for a video stands clear of the video's sign.
TEST_F(LaidOutTextTest, TheVideoCoinsNumberClearsItsSign) {
  Start();
  if (!HasFont()) GTEST_SKIP() << "no font";
  ASSERT_TRUE(Shown(Find("btnGetCoin")));
  engine::Text* number = Find("btnGetCoin")->FindChild("textRewardCoin")->GetComponent<engine::Text>();
  const engine::TextDraw drawn = Drawn(number);
  const int width = LineWidths(drawn).front();
  // The number is centred in its box: with a box at x 100, 80 wide, and a number 50 wide, it
  // begins at 100 + 30 * 0.5 = 115.
  const float left = drawn.rect.x + (drawn.rect.width - static_cast<float>(width)) * 0.5f;
  const engine::Rect sign =
      Find("btnGetCoin")->FindChild("AdSign")->GetComponent<engine::RectTransform>()->ScreenRect();
  // The sign is on the left, so the number must begin at or after its right edge, and below it
  // must end within the button.
  EXPECT_GE(left, sign.x + sign.width) << number->text;
  const engine::Rect face = Find("btnGetCoin")->GetComponent<engine::RectTransform>()->ScreenRect();
  EXPECT_LE(left + static_cast<float>(width), face.x + face.width);
}
#endif
