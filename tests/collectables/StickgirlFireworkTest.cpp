/*
 * Covers what the stickgirl does at the end of a level and while she waits: confetti, the firework
 * rocket, bubbles, and tears with a flag after a loss. The stickman's share of health sets the
 * level's stars, and the stars pick the confetti. ShootFirework starts a timed chain: she brings
 * the rocket out, it flies to the level manager's firework point and bursts there, and the
 * confetti follow. Most checks stand just before and just after a moment in that chain, so
 * changing a delay means changing the waits here.
 */
#include <string>
#include <vector>

#include "CompanionWorld.h"
#include "collectables/FireworkController.h"
#include "collectables/StickgirlController.h"
#include "content/collectables/StickgirlTemplate.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "player/StickmanController.h"
#include "state/GameInfoManager.h"

namespace {

class StickgirlFirework : public CompanionWorld {
 public:
  static constexpr engine::Vector3 FIREWORK_POINT{1.f, 6.f, 0.f};

 protected:
  // The stickman gives the level manager a health to count stars from, and fireworkPos gives the
  // rocket its target.
  void Build(engine::Scene& scene) override {
    scene.CreateObject("GameInfoManager")->AddComponent<GameInfoManager>();
    stickman = scene.CreateObject("Stickman")->AddComponent<StickmanController>();
    engine::GameObject* point = scene.CreateObject("FireworkPos");
    point->transform->SetPosition(FIREWORK_POINT);
    levelManager->fireworkPos = point->transform;
    girl = content::BuildStickgirl(scene);
  }

  // Which of the first three confetti are shown.
  std::vector<bool> ConfettiShown() const {
    std::vector<bool> shown;
    shown.reserve(3);
    for (int i = 0; i < 3; ++i)
      shown.push_back(girl->confettis->transform->GetChild(i)->gameObject->ActiveSelf());
    return shown;
  }
  engine::Animator& Animator() const { return *girl->animator; }

  StickmanController* stickman = nullptr;
  StickgirlController* girl = nullptr;
};

TEST_F(StickgirlFirework, ConfettiFollowTheStarsAndAllGoFifteenSecondsLater) {
  struct Case {
    float healthShare;
    int stars;
    std::vector<bool> shown;
  };
  // The confetti don't add up star by star: one star shows the first alone, two stars show the
  // second and third, and three stars show them all.
  const Case cases[] = {
      {1.f, 3, {true, true, true}}, {0.6f, 2, {false, true, true}}, {0.3f, 1, {true, false, false}}};
  for (const Case& c : cases) {
    stickman->startHealth = 100.f;
    stickman->health = 100.f * c.healthShare;
    ASSERT_EQ(levelManager->GetLevelStars(), c.stars);
    girl->ShowConfettis();
    EXPECT_EQ(ConfettiShown(), c.shown) << c.stars << " stars";
    // 14.9 and then 15.1 seconds stand on both sides of the 15 second limit. The last check finds
    // all three hidden, so the next case starts from none shown.
    world.Seconds(14.9f);
    EXPECT_EQ(ConfettiShown(), c.shown) << "still raining";
    world.Seconds(0.2f);
    EXPECT_EQ(ConfettiShown(), (std::vector<bool>{false, false, false}))
        << c.stars << " stars, 15 seconds on";
  }
}

TEST_F(StickgirlFirework, TheRocketLeavesHerHandFliesToTheFireworkPointAndBurstsFourTimes) {
  // The counted clip lasts 8 seconds, so the first burst's sound is still playing when the fourth
  // is counted.
  CountSound(&SoundManager::firework);
  girl->ShootFirework();
  // The open eyes are hidden by their alpha and stay active, while the heart eyes are switched on
  // as an object.
  EXPECT_FLOAT_EQ(girl->eyesOpen->color.a, 0.f);
  EXPECT_TRUE(girl->eyesHeart->ActiveSelf());
  world.Seconds(0.15f);
  EXPECT_EQ(Animator().GetCurrentStateName(), "BringOutFireWork");
  EXPECT_EQ(ActiveEffects("FireworkRocket"), 0) << "0.7 seconds of bringing it out";

  // 0.15 + 0.55 makes the 0.7 seconds after which the rocket leaves.
  world.Seconds(0.55f);
  ASSERT_EQ(ActiveEffects("FireworkRocket"), 1);
  FireworkController* rocket = nullptr;
  for (const auto& object : world.Scene().Objects()) {
    if (object->name == "FireworkRocket" && object->ActiveSelf())
      rocket = object->GetComponent<FireworkController>();
  }
  ASSERT_NE(rocket, nullptr);
  EXPECT_EQ(rocket->desPos, FIREWORK_POINT.XY());
  EXPECT_LT(engine::Vector2::Distance(rocket->transform->Position().XY(), girl->fireworkPos->Position().XY()),
            0.2f)
      << "from her hand";

  // 6 units a second to the point, then the first burst.
  for (int i = 0; i < 600 && !rocket->isExploding; ++i) world.Frames(1);
  // The wait allows up to 600 frames, 10 seconds, and stops at the first frame of exploding.
  ASSERT_TRUE(rocket->isExploding);
  EXPECT_EQ(rocket->transform->Position().XY(), FIREWORK_POINT.XY());
  // The rocket is made invisible but its object stays active through the later bursts, and is put
  // away at the end.
  EXPECT_FLOAT_EQ(rocket->sprite->color.a, 0.f);
  EXPECT_FALSE(rocket->starPS->ActiveSelf());
  EXPECT_EQ(SoundsPlaying(), 1);
  EXPECT_EQ(ActiveEffects("FireworkExplosion"), 1);
  // Counted from the arrival, the checks stand at 0.62, 1.82 and 3.02 seconds.
  world.Seconds(0.62f);
  EXPECT_EQ(ActiveEffects("FireworkExplosion"), 3) << "then two at ±2";
  world.Seconds(1.2f);
  EXPECT_EQ(SoundsPlaying(), 4) << "four bursts within 1.8 seconds";
  EXPECT_TRUE(rocket->gameObject->ActiveSelf());
  world.Seconds(1.2f);
  EXPECT_FALSE(rocket->gameObject->ActiveSelf()) << "put away 3 seconds after it arrived";
}

TEST_F(StickgirlFirework, ConfettiFollowOneSecondAfterTheRocket) {
  // Full health means three stars, so all three confetti are expected.
  stickman->startHealth = stickman->health = 100.f;
  girl->ShootFirework();
  // The confetti are due 0.7 + 1 = 1.7 seconds after the call; the checks stand at 1.6 and 1.8.
  world.Seconds(0.7f + 0.9f);
  EXPECT_EQ(ConfettiShown(), (std::vector<bool>{false, false, false}));
  world.Seconds(0.2f);
  EXPECT_EQ(ConfettiShown(), (std::vector<bool>{true, true, true}));
}

TEST_F(StickgirlFirework, SheBlowsABubbleNowAndThen) {
  world.Seconds(9.9f);
  EXPECT_FALSE(girl->isBlowing) << "the first bubble comes after 10 to 15 seconds";
  // 400 frames are about 6.7 seconds, enough to get from 9.9 past the latest start at 15.
  for (int i = 0; i < 400 && !girl->isBlowing; ++i) world.Frames(1);
  ASSERT_TRUE(girl->isBlowing);
  const float blowTime = Now();
  EXPECT_LE(blowTime, 15.1f);
  world.Seconds(0.15f);
  EXPECT_EQ(Animator().GetCurrentStateName(), "Blow");
  EXPECT_EQ(ActiveEffects("Bubble"), 0);
  // Since the blow began 0.45 seconds have passed here, and 1.35 after the next wait, just beyond
  // the 0.4 and 1.3 second marks.
  world.Seconds(0.3f);
  EXPECT_EQ(ActiveEffects("Bubble"), 1) << "the bubble leaves 0.4 seconds in";
  world.Seconds(0.9f);
  EXPECT_FALSE(girl->isBlowing) << "1.3 seconds of blowing";
  // This ends about 15.85 seconds after the blow began. The earliest next one is at 1.3 + 15 =
  // 16.3, because the pause counts from the end of blowing.
  world.Seconds(14.5f);
  EXPECT_FALSE(girl->isBlowing) << "the next after 15 to 20 seconds";
  for (int i = 0; i < 400 && !girl->isBlowing; ++i) world.Frames(1);
  EXPECT_TRUE(girl->isBlowing);
  EXPECT_LE(Now(), blowTime + 1.3f + 20.1f);
}

TEST_F(StickgirlFirework, ABubbleInProgressAtTheWinFinishesButIsNotFollowedByAnother) {
  // Called directly, which saves waiting for the timer. The win comes at 0.5 seconds, after the
  // bubble has left and before the blowing ends at 1.3.
  girl->Blow();
  world.Seconds(0.5f);
  girl->ShootFirework();
  world.Seconds(1.f);
  EXPECT_FALSE(girl->isBlowing) << "it finished normally";
  // Twice the longest pause of 20 seconds.
  world.Seconds(40.f);
  EXPECT_FALSE(girl->isBlowing);
  EXPECT_EQ(ActiveEffects("Bubble"), 0) << "no bubble after the win";
  EXPECT_EQ(Animator().GetCurrentStateName(), "Cheer");
}

TEST_F(StickgirlFirework, SheCriesAndBringsOutTheFlagUntilTheStickmanIsRevived) {
  girl->SetLost();
  EXPECT_TRUE(girl->tears->ActiveSelf());
  world.Seconds(1.2f);
  EXPECT_EQ(Animator().GetCurrentStateName(), StickgirlController::BRING_OUT_FLAG_STATE);
  EXPECT_TRUE(girl->transform->Find("Body/ArmBack/Flag")->gameObject->ActiveSelf());

  // The flag's parameter is raised by hand, so that the next call has something to clear.
  Animator().SetBool(StickgirlController::IS_BRING_OUT_FLAG, true);
  girl->CheckEndBringOutFlag();
  EXPECT_FALSE(Animator().GetBool(StickgirlController::IS_BRING_OUT_FLAG))
      << "the flag's animation has played";

  // The tears stop at once, but the animator needs some frames to get back to Idle and put the
  // flag away.
  girl->ResetValues();
  EXPECT_FALSE(girl->tears->ActiveSelf());
  world.Seconds(0.5f);
  EXPECT_EQ(Animator().GetCurrentStateName(), "Idle");
  EXPECT_FALSE(girl->transform->Find("Body/ArmBack/Flag")->gameObject->ActiveSelf());
}

}  // namespace
