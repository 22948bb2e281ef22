/*
 * Spawns shells from the bullets' pool and checks the throw, the single clink on landing, the
 * lifetime and the reset on reuse. CountSound comes before the first spawn so that the clink is
 * counted.
 */
#include "ShotFixture.h"
#include "weapons/ShellController.h"

namespace {

using Shells = ShotFixture;

TEST_F(Shells, AShellIsThrownUpAndBackAndClinksOnceOnTheGround) {
  CountSound(&SoundManager::shellDrop);
  engine::GameObject* shell = bullets->SpawnFromPool("small shell", {0.f, 0.f, 0.f}, {});
  ASSERT_NE(shell, nullptr);
  auto* controller = shell->GetComponent<ShellController>();
  auto* body = shell->GetComponent<engine::Rigidbody2D>();
  EXPECT_EQ(controller->rigidBody, body);
  // Read before any frame runs, so gravity has not yet changed the speed. The force limits are
  // divided by the mass: 2 at mass 0.5 gives 4.
  const engine::Vector2 thrown = body->Velocity();
  EXPECT_GE(thrown.x, controller->minForceX / body->Mass() - 1e-3f);
  EXPECT_LE(thrown.x, controller->maxForceX / body->Mass() + 1e-3f);
  EXPECT_GT(thrown.y, 0.f);

  world.Seconds(1.5f);  // lands, bounces and rolls
  EXPECT_TRUE(controller->isSoundPlayed);
  EXPECT_EQ(SoundsPlaying(), 1);
  EXPECT_NEAR(shell->transform->Position().y, content::LevelGround::TOP, 0.1f);  // on the ground's top

  world.Seconds(controller->aliveDuration - 1.5f + 0.05f);
  EXPECT_FALSE(shell->ActiveSelf());
}

TEST_F(Shells, AShellTakenBackFromTheRingClinksAgain) {
  CountSound(&SoundManager::shellDrop);
  engine::GameObject* first = bullets->SpawnFromPool("small shell", {0.f, 0.f, 0.f}, {});
  world.Seconds(1.f);
  ASSERT_EQ(SoundsPlaying(), 1);
  const int ring = bullets->PoolSize("small shell");
  engine::GameObject* again = nullptr;
  // In a ring of 3, the first shell is followed by the second, the third and then the first again,
  // so as many spawns as the ring holds bring it back.
  for (int i = 0; i < ring; ++i) again = bullets->SpawnFromPool("small shell", {0.f, 0.f, 0.f}, {});
  ASSERT_EQ(again, first);
  EXPECT_FALSE(first->GetComponent<ShellController>()->isSoundPlayed);
}

}  // namespace
