// The autoplay bot looks at the screen only every few frames: enemies that come on after it has
// made its lists must still be seen within that many frames, once they are on the screen.

#include <algorithm>
#include <cmath>

#include "autoplay/AutoplayBot.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "level/LevelFixture.h"
#include "player/RightHandController.h"
#include "player/StickmanController.h"

namespace {

class AutoplayBotSight : public LevelFixture {
 protected:
  AutoplayBot& AttachBot() {
    world.Scene().CreateObject("Autoplay Bot")->AddComponent<AutoplayBot>();
    world.Scene().FlushPending();
    return *AutoplayBot::Instance;
  }
  // Enemies of a wave on their feet now; with a margin, only those that far inside the screen.
  int Standing(int wave, float margin = -1.f) {
    const engine::Camera* camera = engine::Camera::Main(world.Scene());
    const engine::Vector2 screen = world.Engine().input.ScreenSize();
    int standing = 0;
    engine::Transform* root = Wave(wave)->transform;
    for (int i = 0; i < root->ChildCount(); ++i) {
      const auto* zombie = root->GetChild(i)->gameObject->GetComponent<ZombieController>();
      if (!zombie || !zombie->IsActiveAndEnabled() || zombie->GetIsDead()) continue;
      const float x = zombie->transform->Position().x;
      if (margin < 0.f || (x > camera->ViewMin(screen).x + margin && x < camera->ViewMax(screen).x - margin))
        ++standing;
    }
    return standing;
  }
  // Until every enemy of the wave standing is well inside the screen.
  void UntilAllOnScreen(int wave) {
    ASSERT_TRUE(RunUntil([&] { return Standing(wave) > 0 && Standing(wave, 1.f) == Standing(wave); }));
  }
};

TEST_F(AutoplayBotSight, AWaveThatComesOnAfterItsFirstLookIsSeenWithinItsLookingGap) {
  Start(Level(1, {1, 3}));
  const AutoplayBot& bot = AttachBot();
  UntilWave(0);
  UntilAllOnScreen(0);
  world.Frames(AutoplayBot::LOOK_EVERY);
  EXPECT_EQ(bot.Sight().Enemies().size(), static_cast<std::size_t>(Standing(0)));
  KillWave(0);
  ASSERT_TRUE(RunUntil([&] { return Standing(1) > 0; }));
  EXPECT_EQ(Standing(1), 3);
  UntilAllOnScreen(1);
  world.Frames(AutoplayBot::LOOK_EVERY);
  EXPECT_EQ(bot.Sight().Enemies().size(), static_cast<std::size_t>(Standing(1)));
}

// In the war machine his own body is hidden inside it: the bot finds him by the machine and its
// cannon, and keeps aiming.
TEST_F(AutoplayBotSight, InTheWarMachineItStillSeesHimAndAimsFromTheCannon) {
  Start(Level(2, {3}));
  AutoplayBot& bot = AttachBot();
  UntilWave(0);
  UntilAllOnScreen(0);
  world.Frames(AutoplayBot::LOOK_EVERY);
  ASSERT_TRUE(bot.Sight().Me().seen);
  ASSERT_FALSE(bot.Sight().Me().inMachine);
  StickmanController::Instance->TransformToMachine();
  // Its fingers reach the input between frames, as the driver feeds them.
  for (int i = 0; i <= AutoplayBot::LOOK_EVERY; ++i) {
    world.Frames(1);
    bot.hands.Apply(world.Engine().input);
  }
  const AutoplaySight::Hero& me = bot.Sight().Me();
  EXPECT_TRUE(me.seen);
  EXPECT_TRUE(me.inMachine);
  EXPECT_TRUE(me.hasGun);
  EXPECT_NEAR(me.position.x, StickmanController::Instance->transform->Position().x, 0.05f);
  EXPECT_FALSE(bot.Sight().Enemies().empty());
  EXPECT_TRUE(bot.hands.IsDown(AutoplayHands::Finger::AIM));
}

// What the bot reads off the screen agrees with the game behind it: where he stands and faces, his
// magazine, his gun's muzzle beside him, and each enemy at its feet. A renamed picture or control
// of the level would show here first.
TEST_F(AutoplayBotSight, WhatItReadsOffTheScreenAgreesWithTheGame) {
  Start(Level(2, {3}));
  const AutoplayBot& bot = AttachBot();
  UntilWave(0);
  UntilAllOnScreen(0);
  world.Frames(AutoplayBot::LOOK_EVERY);
  const AutoplaySight::Hero& me = bot.Sight().Me();
  const engine::Vector3 at = Stickman().transform->Position();
  ASSERT_TRUE(me.seen);
  EXPECT_NEAR(me.position.x, at.x, 0.05f);
  EXPECT_NEAR(me.position.y, at.y, 0.3f);
  EXPECT_EQ(me.facingRight, Stickman().isFacingRight);
  EXPECT_TRUE(me.hasGun);
  EXPECT_LT(std::fabs(me.muzzle.x - at.x), 1.5f);
  EXPECT_LT(std::fabs(me.shoulder.x - at.x), 0.5f);
  const RightHandController& arm = *RightHandController::Instance;
  EXPECT_EQ(me.bullets, arm.remainingBulletCount);
  EXPECT_EQ(me.clip, arm.clipCount);
  EXPECT_EQ(me.reloading, arm.isReloading);

  engine::Transform* wave = Wave(0)->transform;
  ASSERT_EQ(bot.Sight().Enemies().size(), static_cast<std::size_t>(Standing(0)));
  for (const AutoplaySight::Enemy& enemy : bot.Sight().Enemies()) {
    float nearest = 1e9f;
    for (int i = 0; i < wave->ChildCount(); ++i) {
      const engine::Vector3 feet = wave->GetChild(i)->Position();
      nearest =
          std::min(nearest, std::fabs(feet.x - enemy.position.x) + std::fabs(feet.y - enemy.position.y));
    }
    EXPECT_LT(nearest, 0.1f);
    EXPECT_FALSE(enemy.isAirborne);
    EXPECT_FALSE(enemy.isBoss);
    EXPECT_GT(enemy.aimPoint.y, enemy.position.y + 1.f);
  }
}

// Each enemy's speed is read from where that same enemy stood at the look before, also when the
// crowd thins between looks (the lists of two looks then differ in length).
TEST_F(AutoplayBotSight, EachEnemysSpeedIsItsOwnAsTheCrowdThins) {
  Start(Level(2, {4}));
  const AutoplayBot& bot = AttachBot();
  UntilWave(0);
  UntilAllOnScreen(0);
  world.Frames(AutoplayBot::LOOK_EVERY);
  ASSERT_EQ(bot.Sight().Enemies().size(), 4u);
  engine::Transform* wave = Wave(0)->transform;
  Kill(wave->GetChild(0)->gameObject);
  Kill(wave->GetChild(1)->gameObject);
  for (int look = 0; look < 3; ++look) {
    world.Frames(AutoplayBot::LOOK_EVERY);
    ASSERT_EQ(bot.Sight().Enemies().size(), static_cast<std::size_t>(Standing(0))) << "look " << look;
    for (const AutoplaySight::Enemy& enemy : bot.Sight().Enemies()) {
      const WalkingEnemy* nearest = nullptr;
      float distance = 1e9f;
      for (int i = 0; i < wave->ChildCount(); ++i) {
        const auto* zombie = wave->GetChild(i)->gameObject->GetComponent<ZombieController>();
        if (!zombie || zombie->GetIsDead()) continue;
        const engine::Vector3 feet = zombie->transform->Position();
        const float d = std::fabs(feet.x - enemy.position.x);
        if (d < distance) {
          distance = d;
          nearest = zombie;
        }
      }
      ASSERT_NE(nearest, nullptr);
      EXPECT_NEAR(enemy.velocity.x, nearest->rigidBody->Velocity().x, 0.5f) << "look " << look;
    }
  }
}

}  // namespace
