/*
 * Checks the tutorial card that a first level opens with: its pages, its arrows, the two ways to
 * close it and what waits for the closing. Tests tap the next button, which raises messageIndex,
 * and read the text and arrows that result. Until the card closes, the level is not started and
 * the transform and power cool-downs stay full. The parameterised fixture covers the starts where
 * the card stays hidden.
 */
#include <array>
#include <ostream>
#include <string_view>

#include "controls/TutorialManager.h"
#include "tables/MessageConstant.h"
#include "weapons/AbilityFixture.h"

namespace {

class TutorialTest : public AbilityFixture {
 protected:
  TutorialManager& Tutorial() const { return *controls.tutorial; }
  engine::Button* Close() const {
    return Tutorial().imgTutorial->transform->Find("Btn-Close")->gameObject->GetComponent<engine::Button>();
  }
  // The arrows shown now, by name.
  std::vector<std::string> ShownArrows() const {
    // Names come out in the order of the list below, and the tests compare whole vectors, so the
    // right arrow has to be expected before the left one.
    std::vector<std::string> names;
    for (engine::Image* arrow :
         {Tutorial().imgArrowBtnMoveRight, Tutorial().imgArrowBtnMoveLeft, Tutorial().imgArrowBtnShoot,
          Tutorial().imgArrowBtnPowerShoot, Tutorial().imgArrowBtnReload, Tutorial().imgArrowBtnSwitch,
          Tutorial().imgArrowBtnTransform}) {
      if (Shown(arrow)) names.push_back(arrow->gameObject->name);
    }
    return names;
  }
};

TEST_F(TutorialTest, SevenStepsPointAtTheControlsAndTheLevelStartsOnlyOnClose) {
  StartLevel(1);
  ASSERT_TRUE(Shown(Tutorial().imgTutorial));
  EXPECT_EQ(Tutorial().textInstruction->text, MessageConstant::MESSAGE_TUTORIAL_MOVE);
  EXPECT_EQ(ShownArrows(), (std::vector<std::string>{"Img-ArrowBtnMoveRight", "Img-ArrowBtnMoveLeft"}));

  // Indexed by step - 1, since the opening page is checked above: step 1 expects the shoot arrow,
  // and step 6 meets nullptr, which stands for a page without arrows.
  const std::array<const char*, 6> arrows = {"Img-ArrowBtnShoot",     "Img-ArrowBtnPowerShoot",
                                             "Img-ArrowBtnReload",    "Img-ArrowBtnSwitch",
                                             "Img-ArrowBtnTransform", nullptr};
  for (int step = 1; step <= 6; ++step) {
    Tap(Tutorial().btnNext);
    EXPECT_EQ(Tutorial().messageIndex, step);
    EXPECT_EQ(Tutorial().textInstruction->text,
              MessageConstant::LEVEL_TUTORIAL_MESSAGES[static_cast<std::size_t>(step)]);
    const char* arrow = arrows[static_cast<std::size_t>(step - 1)];
    EXPECT_EQ(ShownArrows(), arrow ? std::vector<std::string>{arrow} : std::vector<std::string>{})
        << "step " << step;
  }
  EXPECT_TRUE(Shown(Tutorial().imgPig));
  EXPECT_EQ(Tutorial().textNext->color, engine::Color::Bytes(210, 210, 5));
  EXPECT_FALSE(LevelManager::Instance->isLevelStarted);

  Tap(Close());
  EXPECT_FALSE(Shown(Tutorial().imgTutorial));
  EXPECT_TRUE(ShownArrows().empty());
  EXPECT_TRUE(Info().isTutorialShowed);
  EXPECT_TRUE(LevelManager::Instance->isLevelStarted);
}

// On the last page there is nothing more to show: the next control, still live, closes the tutorial as
// the close control does, so a player who keeps pressing it gets into the level.
TEST_F(TutorialTest, TheNextControlOfTheLastPageClosesTheTutorial) {
  StartLevel(1);
  for (int step = 1; step <= TutorialManager::LAST_MESSAGE; ++step) Tap(Tutorial().btnNext);
  ASSERT_EQ(Tutorial().textInstruction->text, MessageConstant::MESSAGE_TUTORIAL_SUPPLY);
  EXPECT_TRUE(Tutorial().btnNext->Interactable());
  EXPECT_FALSE(LevelManager::Instance->isLevelStarted);

  // One tap more than there are pages to turn: messageIndex has to stay at LAST_MESSAGE instead of
  // running past it.
  Tap(Tutorial().btnNext);
  EXPECT_EQ(Tutorial().messageIndex, TutorialManager::LAST_MESSAGE);
  EXPECT_FALSE(Shown(Tutorial().imgTutorial));
  EXPECT_TRUE(ShownArrows().empty());
  EXPECT_TRUE(Info().isTutorialShowed);
  EXPECT_TRUE(LevelManager::Instance->isLevelStarted);
}

// The card is modal: its backdrop covers the whole screen, dims what is under it at least as much as
// the level's other modal panels do (the pause panel's backdrop, 170 of 255), and takes every press.
TEST_F(TutorialTest, TheBackdropDimsTheScreenAsTheOtherModalPanelsDo) {
  constexpr float PAUSE_DIMMING = 170.f / 255.f;
  StartLevel(1);
  const engine::GameObject* backdrop = Tutorial().imgTutorial->transform->Find("Backdrop")->gameObject;
  const auto* image = backdrop->GetComponent<engine::Image>();
  EXPECT_GE(image->color.a, PAUSE_DIMMING);
  EXPECT_TRUE(image->raycastTarget);
  const engine::Rect covered = backdrop->GetComponent<engine::RectTransform>()->ScreenRect();
  // The edges may lie beyond the screen, but no strip along a side may stay uncovered.
  EXPECT_LE(covered.x, 0.f);
  EXPECT_LE(covered.y, 0.f);
  EXPECT_GE(covered.x + covered.width, SCREEN.x);
  EXPECT_GE(covered.y + covered.height, SCREEN.y);
}

TEST_F(TutorialTest, HoldsTheTransformAndPowerCoolDownsBackUntilItCloses) {
  StartLevel(1);
  // Longer than both cool-downs, 25 and 22 seconds, so either would have run out by now had it
  // been counting behind the card.
  world.Seconds(30.f);
  for (engine::Button* button : {controls.btnTransform, controls.btnPower}) {
    EXPECT_TRUE(Shown(Overlay(button)));
    EXPECT_FLOAT_EQ(Overlay(button)->FillAmount(), 1.f) << button->gameObject->name;
  }
  Press(Close());
  // The cool-downs are timed from the press. Time spent on the release is taken off the wait, so
  // the check falls 11 seconds after closing.
  const float closed = Now();
  Release(Close());
  world.Seconds(11.f - (Now() - closed));
  // After 11 seconds the transform overlay has 1 - 11/25 = 0.56 left, and the power overlay, on a
  // 22 second cool-down, has half.
  EXPECT_NEAR(Overlay(controls.btnTransform)->FillAmount(), 1.f - 11.f / 25.f, 0.01f);
  EXPECT_NEAR(Overlay(controls.btnPower)->FillAmount(), 0.5f, 0.01f);
  // This reaches 22.1 seconds after closing, just past the power cool-down; the 3 seconds that
  // follow reach 25.1, just past the transform one.
  world.Seconds(11.1f);
  EXPECT_FALSE(Shown(Overlay(controls.btnPower)));
  world.Seconds(3.f);
  EXPECT_FALSE(Shown(Overlay(controls.btnTransform)));
}

struct NoTutorialCase {
  const char* name;
  int mapLevel;
  bool tutorialShowed;
};
void PrintTo(const NoTutorialCase& c, std::ostream* out) { *out << c.name; }

class NoTutorialTest : public TutorialTest, public ::testing::WithParamInterface<NoTutorialCase> {};

TEST_P(NoTutorialTest, StaysHiddenAndTheCoolDownsRunFromTheStart) {
  const NoTutorialCase c = GetParam();
  // Set before StartLevel, so that the level already finds the flag when it starts.
  record.isTutorialShowed = c.tutorialShowed;
  StartLevel(c.mapLevel);
  EXPECT_FALSE(Shown(Tutorial().imgTutorial));
  EXPECT_TRUE(ShownArrows().empty());
  EXPECT_TRUE(Action(controls.btnTransform)->canUseTransform);
  EXPECT_TRUE(Action(controls.btnPower)->canUsePower);
}

// Each case takes away one of the two conditions for the card: level 1 with the flag already set,
// then level 2 with the flag unset.
INSTANTIATE_TEST_SUITE_P(Records, NoTutorialTest,
                         ::testing::Values(NoTutorialCase{"FirstLevelDone", 1, true},
                                           NoTutorialCase{"SecondLevelFresh", 2, false}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
