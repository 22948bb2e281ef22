/*
 * Presses the ability buttons by touch and by key and checks what they cost, when they are refused
 * and how their cool-downs run. The fixture supplies the level, the controls and the pooled
 * ability objects; a test starts the level, presses, and then looks at the pooled object, the
 * magic left and the overlay. Mine, grenade and SUV have to be unlocked before the level starts,
 * while transform and power cool down from the level's start. Cool-downs run on game time, so
 * waits are measured from the moment they began.
 */
#include <ostream>

#include "engine/core/TextFormat.h"
#include "weapons/AbilityFixture.h"

namespace {

class ButtonActionTest : public AbilityFixture {
 protected:
  // Setting the field alone would leave the text and the buttons as they were. Spending 0 points
  // refreshes both without changing the amount.
  void SetMagic(float magic) {
    Stickman().magic = magic;
    Stickman().ReduceMagicPoint(0.f);  // shows it, and the buttons' look
  }
};

TEST_F(ButtonActionTest, TheMineButtonBelowItsCostDoesNothingAndAtItsCostDropsAMine) {
  UnlockAbilities();
  StartLevel();
  FunctionButtonController* mine = Action(controls.btnMine);
  ASSERT_FLOAT_EQ(mine->magicPoints, 10.f);
  EXPECT_EQ(mine->textMP->text, "MP : 10");
  // Leaves room above 10, so the regeneration from 9 to 10 isn't stopped by the maximum.
  ASSERT_GE(Stickman().startMagic, 11.f);
  // Fetched while still inactive; the same object must stay off after the refused press and come
  // on after the paid one.
  engine::GameObject* pooled = Pooled("Mine");
  ASSERT_NE(pooled, nullptr);

  SetMagic(9.f);
  EXPECT_FALSE(controls.btnMine->Interactable());
  Press(controls.btnMine);  // the regeneration ticks to 10 in the same frame, after the press
  Release(controls.btnMine);
  EXPECT_FALSE(pooled->ActiveSelf());
  EXPECT_FALSE(Shown(Overlay(controls.btnMine)));
  EXPECT_FLOAT_EQ(Stickman().magic, 10.f);

  // Magic is now exactly the cost of 10: the press is accepted and leaves 0.
  Tap(controls.btnMine);
  EXPECT_TRUE(pooled->ActiveSelf());
  EXPECT_NEAR(pooled->transform->Position().x, Stickman().transform->Position().x, 0.05f);
  EXPECT_FLOAT_EQ(Stickman().magic, 0.f);
  EXPECT_EQ(Stickman().textMagic->text, engine::TextFormat::Format("0/{0}", Stickman().startMagic));
}

TEST_F(ButtonActionTest, TheCoolDownOverlayEmptiesAndTheAbilityIsReadyAgain) {
  UnlockAbilities();
  StartLevel();
  engine::Image* overlay = Overlay(controls.btnGrenade);
  engine::Text* cost = Action(controls.btnGrenade)->textMP;
  Tap(controls.btnGrenade);
  ASSERT_TRUE(Shown(overlay));
  EXPECT_FALSE(Shown(cost));
  EXPECT_NEAR(overlay->FillAmount(), 1.f, 0.01f);

  // With full magic the cost can't be what refuses the next tap, so the cool-down alone is tested.
  SetMagic(Stickman().startMagic);
  world.Seconds(7.f);  // half of the grenade's 14 s
  EXPECT_NEAR(overlay->FillAmount(), 0.5f, 0.01f);
  engine::GameObject* grenade = Pooled("Grenade");
  ASSERT_FALSE(grenade->ActiveSelf()) << "the first one is long gone";
  Tap(controls.btnGrenade);
  EXPECT_FALSE(grenade->ActiveSelf()) << "the overlay takes the press";
  EXPECT_FLOAT_EQ(Stickman().magic, Stickman().startMagic);

  // 7 + 7.1 seconds is just past the 14 second cool-down.
  world.Seconds(7.1f);
  EXPECT_FALSE(Shown(overlay));
  EXPECT_TRUE(Shown(cost));
  EXPECT_FALSE(Action(controls.btnGrenade)->isUsingGrenade);
  Tap(controls.btnGrenade);
  EXPECT_TRUE(grenade->ActiveSelf()) << "ready again";
  EXPECT_LT(Stickman().magic, Stickman().startMagic - 10.f);
}

// One button with its two cool-downs: startSeconds runs from the level's start, afterUseSeconds
// from a use. The flag picks the transform button or the power button.
struct CoolDownCase {
  const char* name;
  bool transform;
  float startSeconds;
  float afterUseSeconds;
};
// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const CoolDownCase& c, std::ostream* out) { *out << c.name; }

class ButtonCoolDownTest : public ButtonActionTest, public ::testing::WithParamInterface<CoolDownCase> {};

TEST_P(ButtonCoolDownTest, CoolsDownFromTheLevelStartAndLongerAfterEachUse) {
  const CoolDownCase c = GetParam();
  StartLevel();
  engine::Button* button = c.transform ? controls.btnTransform : controls.btnPower;
  engine::Image* overlay = Overlay(button);
  const float started = Action(button)->transformCoolDownTime;  // the power's starts at the same moment
  ASSERT_TRUE(Shown(overlay));
  // Takes off the time already gone since the cool-down began: for Transform the check stands 12.5
  // seconds after the start, where half of 25 is left.
  world.Seconds(c.startSeconds * 0.5f - (Now() - started));
  EXPECT_NEAR(overlay->FillAmount(), 0.5f, 0.01f);
  // A refused tap must not restart the cool-down either: the overlay has to be gone after the
  // second half.
  Tap(button);
  EXPECT_FALSE(Stickman().isTransformedToMachine || Shown(Stickman().muscularArms)) << "still cooling down";

  world.Seconds(c.startSeconds * 0.5f + 0.1f);
  EXPECT_FALSE(Shown(overlay));
  // Press and release are split so that the time of use is read right after the press, before the
  // release.
  Press(button);
  const float used = Now();
  Release(button);
  EXPECT_TRUE(c.transform ? Stickman().isTransformedToMachine : Shown(Stickman().muscularArms));
  ASSERT_TRUE(Shown(overlay));
  world.Seconds(c.afterUseSeconds * 0.5f - (Now() - used));
  EXPECT_NEAR(overlay->FillAmount(), 0.5f, 0.01f);
  world.Seconds(c.afterUseSeconds * 0.5f + 0.1f);
  EXPECT_FALSE(Shown(overlay));
}

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonCoolDownTest,
                         ::testing::Values(CoolDownCase{"Transform", true, 25.f, 45.f},
                                           CoolDownCase{"Power", false, 22.f, 27.f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ButtonActionTest, ThePowerButtonDoesNothingInMachineForm) {
  StartLevel();
  // Longer than the power's 22 seconds too, so its own cool-down can't be the reason the tap is
  // refused.
  world.Seconds(25.f);
  Tap(controls.btnTransform);
  ASSERT_TRUE(Stickman().isTransformedToMachine);
  Tap(controls.btnPower);
  EXPECT_FALSE(Shown(Stickman().muscularArms));
  EXPECT_FALSE(Shown(Overlay(controls.btnPower))) << "no cool-down either";
  EXPECT_FALSE(Action(controls.btnPower)->canUsePower);
}

}  // namespace

namespace {

// Ties a number key to the pooled object that shows its ability was used.
struct KeyCase {
  const char* name;
  engine::Key key;
  const char* pooled;  // the ability object it puts into the level
};
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class ButtonKeyTest : public ButtonActionTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ButtonKeyTest, AKeyPressesItsAbilityButtonButNotUnderTheOverlay) {
  const KeyCase c = GetParam();
  UnlockAbilities();
  StartLevel();
  engine::GameObject* pooled = Pooled(c.pooled);
  Key(c.key, true);
  Key(c.key, false);
  EXPECT_TRUE(pooled->ActiveSelf());
  // Read after the first use. A second use would spend magic and drop below this, while
  // regeneration may raise it, hence at least and not equal.
  const float left = Stickman().magic;
  Key(c.key, true);
  Key(c.key, false);
  EXPECT_GE(Stickman().magic, left) << "cooling down: the key does what a finger could";
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonKeyTest,
                         ::testing::Values(KeyCase{"One", engine::Key::NUM1, "Mine"},
                                           KeyCase{"Two", engine::Key::NUM2, "Grenade"},
                                           KeyCase{"Three", engine::Key::NUM3, "SUV"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ButtonActionTest, TAndFTransformAndRaiseThePowerArmsOnceTheyHaveCooledDown) {
  StartLevel();
  Key(engine::Key::F, true);
  Key(engine::Key::F, false);
  EXPECT_FALSE(Shown(Stickman().muscularArms)) << "cooling down from the start";
  // Past the 22 seconds the power needs from the level's start; T is pressed later still, beyond
  // its own 25.
  world.Seconds(25.f);
  Key(engine::Key::F, true);
  Key(engine::Key::F, false);
  EXPECT_TRUE(Shown(Stickman().muscularArms));
  world.Seconds(5.f);
  Key(engine::Key::T, true);
  Key(engine::Key::T, false);
  EXPECT_TRUE(Stickman().isTransformedToMachine);
}

}  // namespace
