/*
 * Plays coin, brain and supply drops through their life in a simulated world: thrown, landed,
 * flying to a screen icon or expiring, and handed out again from their ring. Tests spawn a drop by
 * its tag, move the world on by frames or seconds and then read the controller's state. Landing a
 * drop through the shared helper already uses 2.5 seconds of its life, which later waits have to
 * count.
 */
#include <cmath>

#include "CompanionWorld.h"
#include "collectables/BrainController.h"
#include "collectables/CoinController.h"
#include "collectables/CollectableController.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

class CoinDrops : public CompanionWorld {
 protected:
  // The world point under a pixel of the screen, as the camera of the fixture shows it (90 pixels a
  // unit, its centre at the middle of the screen).
  static engine::Vector2 WorldAt(engine::Vector2 pixel) {
    // Pixel y grows downwards and world y upwards, hence the minus: pixel (120, 160) lies 840 / 90
    // = 9.33 units left of the camera and 380 / 90 = 4.22 above it.
    return {CAMERA.x + (pixel.x - 960.f) / 90.f, CAMERA.y - (pixel.y - 540.f) / 90.f};
  }

  // A drop thrown from above the ground, left to land.
  template <class T>
  T* Landed(std::string_view tag, engine::Vector3 at = {0.f, 1.f, 0.f}) {
    engine::GameObject* drop = Spawn(tag, at);
    world.Seconds(2.5f);
    T* controller = drop->GetComponent<T>();
    EXPECT_TRUE(controller->isGrounded) << tag << " has landed";
    return controller;
  }
};

TEST_F(CoinDrops, ACoinIsWorthItsValueTimesTheDifficultyRoundedUp) {
  struct Case {
    int value;
    float difficulty;
    int worth;
  };
  // 1 at 1.15 gives 1.15, so 2; 3 at 1.5 gives 4.5, so 5. Whole products such as 20 at 1.15 = 23
  // must not gain an extra coin.
  const Case cases[] = {{1, 1.15f, 2}, {20, 1.15f, 23}, {4, 1.f, 4}, {3, 1.5f, 5}, {0, 1.15f, 0}};
  auto* coin = Spawn("SmallBronze", {0.f, 1.f, 0.f})->GetComponent<CoinController>();
  for (const Case& c : cases) {
    levelManager->levelDifficulty = c.difficulty;
    coin->value = c.value;
    EXPECT_EQ(coin->GetCoinValue(), c.worth) << c.value << " at difficulty " << c.difficulty;
  }
}

TEST_F(CoinDrops, AThrownCoinBecomesCollectableOnlyWhenItLands) {
  engine::GameObject* drop = Spawn("SmallGold", {0.f, 1.f, 0.f});
  auto* coin = drop->GetComponent<CoinController>();
  world.Seconds(0.2f);
  EXPECT_FALSE(coin->GetIsGrounded()) << "still in the air";
  EXPECT_FALSE(coin->shadow->ActiveSelf());
  EXPECT_GT(std::fabs(drop->transform->Position().x), 0.2f) << "thrown to one side";
  EXPECT_GT(drop->transform->Position().y, 1.f) << "and up";

  // With the 0.2 seconds above this makes 2.5, the time Landed allows.
  world.Seconds(2.3f);
  EXPECT_TRUE(coin->GetIsGrounded());
  EXPECT_TRUE(coin->shadow->ActiveSelf()) << "its shadow shows on the ground";
  EXPECT_NEAR(drop->transform->Position().y, GROUND_TOP + 0.15f, 0.03f) << "it lies on the ground";
}

TEST_F(CoinDrops, ACollectedCoinFliesToTheCoinIconAndVanishesTheFrameAfterArriving) {
  auto* coin = Landed<CoinController>("BigSilver");
  const engine::Vector2 icon = WorldAt(COIN_ICON_PIXEL);
  EXPECT_NEAR(coin->desPos.x, icon.x, 1e-3f);
  EXPECT_NEAR(coin->desPos.y, icon.y, 1e-3f);

  coin->SetMove();
  EXPECT_FALSE(coin->shadow->ActiveSelf());
  const engine::Vector2 start = coin->transform->Position().XY();
  // Frames needed at 12 units a second, the last step usually a short one: a distance of 10.1
  // steps gives 11 frames, so the coin is still short after 10. The exact comparison below holds
  // only if that last step stops on the target instead of passing it.
  const int frames = static_cast<int>(std::ceil((icon - start).Magnitude() / (12.f * TestWorld::FRAME)));
  world.Frames(frames - 1);
  EXPECT_NE(coin->transform->Position().XY(), coin->desPos) << "12 units a second";
  world.Frames(1);
  EXPECT_EQ(coin->transform->Position().XY(), coin->desPos);
  EXPECT_TRUE(coin->gameObject->ActiveSelf()) << "still there on the frame it arrives";
  world.Frames(1);
  EXPECT_FALSE(coin->gameObject->ActiveSelf());
}

TEST_F(CoinDrops, AnUncollectedCoinExpiresEvenInMidFlight) {
  auto* coin = Landed<CoinController>("SmallBronze");
  EXPECT_TRUE(coin->gameObject->ActiveSelf());
  coin->SetMove();
  coin->speed = 0.5f;  // slow enough to be caught by its expiry on the way
  // Landing took 2.5 seconds of the lifetime, so this wait ends 0.1 seconds after the expiry.
  world.Seconds(coin->aliveDuration - 2.5f + 0.1f);
  EXPECT_FALSE(coin->gameObject->ActiveSelf());
  // Still short of the icon, so it was the expiry and not an arrival that put the coin away.
  EXPECT_NE(coin->transform->Position().XY(), coin->desPos);
}

TEST_F(CoinDrops, ACoinWithoutItsThrowDropsWhereItAppears) {
  auto* pot = Landed<CoinController>("PotOfGold", {2.f, 1.f, 0.f});
  EXPECT_FALSE(pot->applyForce);
  EXPECT_NEAR(pot->transform->Position().x, 2.f, 1e-3f);
}

TEST_F(CoinDrops, ABrainIsThrownStraightUpAndFliesToTheBrainIcon) {
  engine::GameObject* drop = Spawn("Brain", {1.f, 0.f, 0.f});
  auto* brain = drop->GetComponent<BrainController>();
  world.Seconds(0.3f);
  EXPECT_GT(drop->transform->Position().y, 1.f);
  EXPECT_FLOAT_EQ(drop->transform->Position().x, 1.f);
  EXPECT_FALSE(brain->GetIsGrounded());
  world.Seconds(2.5f);
  ASSERT_TRUE(brain->GetIsGrounded());
  EXPECT_NEAR(brain->desPos.x, WorldAt({120.f, 160.f}).x, 1e-3f);
  EXPECT_NEAR(brain->desPos.y, WorldAt({120.f, 160.f}).y, 1e-3f);
  brain->SetMove();
  world.Seconds(1.5f);
  EXPECT_FALSE(drop->ActiveSelf()) << "arrived and put away";
}

TEST_F(CoinDrops, ASupplyItemShowsItsShadowOnTheGroundAndVanishesAfterItsLifetime) {
  engine::GameObject* drop = Spawn("MedKit", {0.f, 1.5f, 0.f});
  auto* item = drop->GetComponent<CollectableController>();
  EXPECT_EQ(drop->tag, "MedKit");
  world.Frames(2);
  EXPECT_FALSE(item->shadow->ActiveSelf());
  world.Seconds(1.5f);
  EXPECT_TRUE(item->shadow->ActiveSelf());
  // Together with the 2 frames and 1.5 seconds above, this ends two frames past the lifetime.
  world.Seconds(item->aliveDuration - 1.5f);
  EXPECT_FALSE(drop->ActiveSelf());
}

TEST_F(CoinDrops, DropsComeBackFreshFromTheirRing) {
  auto* coin = Landed<CoinController>("SmallSilver");
  coin->SetMove();
  world.Frames(3);
  // The ring hands out its oldest copy: spawn every copy once more to come back to this one.
  const int size = collectables->PoolSize("SmallSilver");
  // With a ring of 3, the coin is followed by the two other copies, and the third spawn hands out
  // the coin again.
  for (int i = 0; i < size; ++i) Spawn("SmallSilver", {0.f, 1.f, 0.f});
  EXPECT_FALSE(coin->isMoving);
  EXPECT_FALSE(coin->isGrounded);
  EXPECT_FLOAT_EQ(coin->rigidBody->GravityScale(), 1.f);
  EXPECT_FALSE(coin->shadow->ActiveSelf());
}

}  // namespace
