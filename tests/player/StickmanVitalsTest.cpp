/*
 * Checks how the stickman loses and regains health and magic: hits weakened by defence, dodges,
 * death and revival, and regeneration over time. Each test starts the scene and sets the case by
 * writing his fields directly. It then acts through calls or a key press and compares his fields
 * with what the player sees, namely the bars, their texts and the spawned effects. Regeneration
 * works as frames run, so the order of hits, frames and readings matters in every expected number.
 */
#include <ostream>

#include "StickmanFixture.h"

namespace {

using engine::Vector3;

class StickmanVitalsTest : public StickmanFixture {};

struct HitCase {
  float defense;
  bool machine;
  float hit;
  float removed;
};
void PrintTo(const HitCase& c, std::ostream* out) {
  *out << "defense " << c.defense << (c.machine ? " as the machine" : "") << ", hit " << c.hit;
}

class StickmanHitTest : public StickmanFixture, public ::testing::WithParamInterface<HitCase> {};

TEST_P(StickmanHitTest, RemovesTheFloorOfWhatTheDefenceLeaves) {
  const HitCase c = GetParam();
  StartScene();
  stickman->defense = c.defense;
  // The defence is set before he transforms, so the machine cases show that its own figure wins
  // over a value already there.
  if (c.machine) stickman->TransformToMachine();
  const Vector3 hitAt{0.3f, 0.5f, 0.f};
  stickman->TakeDamage(c.hit, hitAt);

  // With 8 removed, health is 142, the text reads 142/150 and the bar is filled to 142/150. No
  // frame runs between the hit and these checks, so regeneration cannot add a point.
  EXPECT_FLOAT_EQ(stickman->health, 150.f - c.removed);
  EXPECT_EQ(textHealth->text, engine::TextFormat::Format("{0}/150", 150.f - c.removed));
  EXPECT_FLOAT_EQ(healthBar->FillAmount(), (150.f - c.removed) / 150.f);
  const auto texts = SpawnsOf("TextDamage");
  // The size is asserted because the lines below index the first element; an empty list has to end
  // the test here.
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, engine::TextFormat::ToText(c.removed));
  // The number floats 0.8 above the stickman's own position, whereas the blood appears at the
  // point that was hit.
  EXPECT_FLOAT_EQ(texts[0].position.y, stickman->transform->Position().y + 0.8f);
  EXPECT_EQ(texts[0].parent, CanvasWorld::Instance->transform);
  ASSERT_EQ(SpawnsOf("Blood").size(), 1u);
  EXPECT_EQ(SpawnsOf("Blood")[0].position, hitAt);
}

INSTANTIATE_TEST_SUITE_P(Hits, StickmanHitTest,
                         ::testing::Values(HitCase{0.25f, false, 10.f, 7.f},  // floor(7.5)
                                           HitCase{0.25f, true, 10.f, 7.f},   // the machine's own 0.3
                                           HitCase{0.6f, true, 20.f, 14.f},   // whatever the defence
                                           HitCase{0.45f, false, 15.f, 8.f},  // floor(8.25)
                                           HitCase{0.f, false, 20.f, 20.f}));

TEST_F(StickmanVitalsTest, ADodgedHitShowsMissAndCostsNothing) {
  StartScene();
  // A bonus of 1 makes the dodge certain, so the outcome does not hang on chance.
  stickman->dodgeBonus = 1.f;
  stickman->TakeDamage(40.f, {});
  EXPECT_FLOAT_EQ(stickman->health, 150.f);
  ASSERT_EQ(SpawnsOf("TextMiss").size(), 1u);
  EXPECT_EQ(SpawnsOf("TextMiss")[0].text, "MISS");
  EXPECT_TRUE(SpawnsOf("Blood").empty());
  EXPECT_TRUE(SpawnsOf("TextDamage").empty());
}

struct ReviveCase {
  float startHealth;
  float revived;
};
void PrintTo(const ReviveCase& c, std::ostream* out) { *out << "start health " << c.startHealth; }

class StickmanReviveTest : public StickmanFixture, public ::testing::WithParamInterface<ReviveCase> {};

TEST_P(StickmanReviveTest, DeathTakesTheBarsAndKeyEBringsHimBackProtected) {
  const ReviveCase c = GetParam();
  StartScene();
  // Both fields are needed: startHealth is the maximum that the revival and the text are worked
  // out from, and health is what the hit uses up.
  stickman->startHealth = stickman->health = c.startHealth;
  stickman->TakeDamage(1000.f, {});
  EXPECT_TRUE(stickman->GetDead());
  EXPECT_FALSE(stickman->canvas->gameObject->ActiveSelf()) << "the bars over the head go";
  EXPECT_FLOAT_EQ(stickman->health, 0.f);
  world.Seconds(3.f);
  EXPECT_FLOAT_EQ(stickman->health, 0.f) << "no regeneration while dead";

  // The key goes down before the frame that has to see it and up again after it, so the press
  // covers exactly one frame.
  world.Engine().input.KeyDown(engine::Key::E);
  world.Frames(1);
  world.Engine().input.KeyUp(engine::Key::E);
  EXPECT_FALSE(stickman->GetDead());
  EXPECT_FLOAT_EQ(stickman->health, c.revived);
  EXPECT_EQ(textHealth->text, engine::TextFormat::Format("{0}/{1}", c.revived, c.startHealth));
  EXPECT_TRUE(stickman->canvas->gameObject->ActiveSelf());
  EXPECT_TRUE(stickman->auraProtection->ActiveSelf());

  // The comparison is with the health at this moment, so it says only that the protected hit took
  // nothing.
  const float health = stickman->health;
  stickman->TakeDamage(50.f, {});
  EXPECT_FLOAT_EQ(stickman->health, health) << "protected";
  world.Seconds(6.1f);
  EXPECT_FALSE(stickman->isProtected);
  EXPECT_FALSE(stickman->auraProtection->ActiveSelf());
  // Health is read again because regeneration may have added points during the 6.1 seconds. The
  // full 50 then comes off, as he has no defence in this test.
  const float before = stickman->health;
  stickman->TakeDamage(50.f, {});
  EXPECT_FLOAT_EQ(stickman->health, before - 50.f);
}

// 60 % of the maximum, halves to the even neighbour: 93, 91.5 -> 92, 94.5 -> 94.
INSTANTIATE_TEST_SUITE_P(Revivals, StickmanReviveTest,
                         ::testing::Values(ReviveCase{155.f, 93.f}, ReviveCase{152.5f, 92.f},
                                           ReviveCase{157.5f, 94.f}));

TEST_F(StickmanVitalsTest, RegenerationTicksInTheVeryNextFrameAfterALongTimeAtFullHealth) {
  StartScene();
  // The regeneration timer runs on at full health, so after ten seconds a tick is already due and
  // the first frame after the hit gives the point.
  world.Seconds(10.f);
  stickman->TakeDamage(10.f, {});
  ASSERT_FLOAT_EQ(stickman->health, 140.f);
  world.Frames(1);
  EXPECT_FLOAT_EQ(stickman->health, 141.f);
  EXPECT_EQ(textHealth->text, "141/150");
  const float duration = stickman->healthRegenDuration;
  // The two waits look 0.1 seconds before and 0.1 seconds after the next tick. A duration this
  // short would leave the first wait too small to show anything.
  ASSERT_GT(duration, 0.2f);
  world.Seconds(duration - 0.1f);
  EXPECT_FLOAT_EQ(stickman->health, 141.f);
  world.Seconds(0.2f);
  EXPECT_FLOAT_EQ(stickman->health, 142.f);
}

TEST_F(StickmanVitalsTest, MagicSpentRegeneratesOnePointPerTickUpToTheMaximum) {
  StartScene();
  EXPECT_EQ(textMagic->text, "15/15");
  stickman->ReduceMagicPoint(40.f);
  EXPECT_FLOAT_EQ(stickman->magic, 0.f) << "never below 0";
  // As with health, the first point comes in the very next frame, because the timer was already
  // due while magic was full.
  world.Frames(1);
  EXPECT_FLOAT_EQ(stickman->magic, 1.f);
  EXPECT_EQ(textMagic->text, "1/15");
  EXPECT_FLOAT_EQ(magicBar->FillAmount(), 1.f / 15.f);
  // Only 14 points are missing, so the time of twenty ticks also shows that the surplus ticks do
  // not push magic past 15.
  world.Seconds(stickman->magicRegenDuration * 20.f);
  EXPECT_FLOAT_EQ(stickman->magic, 15.f);
}

}  // namespace
