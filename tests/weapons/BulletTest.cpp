/*
 * Fires pooled bullets and reads the outcome from the bullet and from the enemy's hit record:
 * flight and lifetime, the damage rule case by case, then who takes a hit and what stops a bullet.
 * The damage cases set gun, boost and critical draw before the shot, so that chance cannot change
 * the result. A spent bullet is only made inactive, so its pointer can still be asked.
 */
#include <cmath>
#include <ostream>

#include "ShotFixture.h"
#include "collectables/EggController.h"
#include "weapons/BulletController.h"

namespace {

using Bullets = ShotFixture;

TEST_F(Bullets, ABulletFliesStraightAlongItsHeadingAndIsPutAwayAfterItsLifetime) {
  engine::GameObject* bullet = Fire("small bullet 1", {0.f, 2.f, 0.f}, 30.f);
  ASSERT_NE(bullet, nullptr);
  auto* controller = bullet->GetComponent<BulletController>();
  world.Seconds(0.5f);
  const float travelled = controller->speed * 0.5f;
  // One frame's flight at 60 frames a second. At a speed of 20 the bullet would have gone 10
  // units, so it would be expected at x 8.66 and y 2 + 5 = 7, give or take 0.33.
  const float slack = controller->speed / 60.f;
  EXPECT_NEAR(bullet->transform->Position().x, travelled * std::cos(30.f * engine::DEG_TO_RAD), slack);
  EXPECT_NEAR(bullet->transform->Position().y, 2.f + travelled * std::sin(30.f * engine::DEG_TO_RAD), slack);
  EXPECT_TRUE(bullet->ActiveSelf());
  // Half a second has already passed, so this runs to 0.05 s beyond the lifetime.
  world.Seconds(controller->aliveDuration - 0.5f + 0.05f);
  EXPECT_FALSE(bullet->ActiveSelf());
}

// One shot and the blow it must land. Where the gun counts, gunDamage is added to the bullet's own
// damage, and damageBoost is a share of that sum: 0.3 of 32 adds 9.6.
struct ShotCase {
  const char* name;
  const char* tag;
  float gunDamage;
  float damageBoost;
  bool atHead;
  bool criticalDraw;
  float expectedDamage;
  DAMAGE_TYPE expectedType;
};
void PrintTo(const ShotCase& c, std::ostream* out) { *out << c.name; }

class DamageRule : public ShotFixture, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(DamageRule, AHitHandsTheEnemyTheWholeDamageOfTheRuleAndItsKind) {
  const ShotCase& c = GetParam();
  HoldGun(c.gunDamage);
  stickman->damageBoost = c.damageBoost;
  engine::GameObject* target = Target(3.f);
  NextDrawCritical(c.criticalDraw);
  engine::GameObject* bullet = Fire(c.tag, {-2.f, c.atHead ? HEAD_Y : BODY_Y, 0.f});
  // The target's near side is at x 2.7, so the bullet has 4.7 units to cover in this half second.
  world.Seconds(0.5f);
  auto* zombie = target->GetComponent<ZombieController>();
  ASSERT_EQ(zombie->hitCount, 1);
  // Exact comparison works because the rule ends in a whole number, which a float of this size
  // holds exactly.
  EXPECT_EQ(zombie->lastDamage, c.expectedDamage);
  EXPECT_EQ(zombie->lastDamageType, c.expectedType);
  EXPECT_EQ(zombie->health, 100.f - c.expectedDamage);
  EXPECT_FALSE(bullet->ActiveSelf());
  // The hit lies on the touched collider's box, level with the bullet.
  const engine::Vector3 hit = zombie->lastHitPosition;
  EXPECT_GE(hit.x, 3.f - 0.3f - 1e-4f);
  EXPECT_LE(hit.x, 3.f + 0.3f + 1e-4f);
  EXPECT_NEAR(hit.y, c.atHead ? HEAD_Y : BODY_Y, 1e-4f);
}

// Boosted and Headshot both come to 41.6 but expect 41 and 42: the boost is rounded down, the
// head's bonus to the nearest whole number. Critical settles the ties, as 34.5 goes to 34 where
// rounding halves up would give 35.
INSTANTIATE_TEST_SUITE_P(
    TellingValues, DamageRule,
    ::testing::Values(
        // 20 + 12
        ShotCase{"Normal", "small bullet 1", 12.f, 0.f, false, false, 32.f, DAMAGE_TYPE::NORMAL},
        // floor(32 + 9.6)
        ShotCase{"Boosted", "small bullet 1", 12.f, 0.3f, false, false, 41.f, DAMAGE_TYPE::NORMAL},
        // 32 + 32 × 0.3 = 41.6
        ShotCase{"Headshot", "small bullet 1", 12.f, 0.f, true, false, 42.f, DAMAGE_TYPE::HEADSHOT},
        // 32 + 32 × 0.45 = 46.4
        ShotCase{"ShotgunHeadshot", "shotgun bullet", 12.f, 0.f, true, false, 46.f, DAMAGE_TYPE::HEADSHOT},
        // 30 + 30 × 0.15 = 34.5, to the even neighbour
        ShotCase{"Critical", "small bullet 1", 10.f, 0.f, false, true, 34.f, DAMAGE_TYPE::CRITICAL},
        // a head is never critical
        ShotCase{"HeadNeverCritical", "small bullet 1", 12.f, 0.f, true, true, 42.f, DAMAGE_TYPE::HEADSHOT},
        // ceil(32 + 20 × 0.15)
        ShotCase{"Power", "power bullet", 12.f, 0.f, false, false, 35.f, DAMAGE_TYPE::NORMAL},
        // ceil(20 / 3.5), whatever the gun and the boost
        ShotCase{"Machine", "machine bullet", 12.f, 0.3f, false, false, 6.f, DAMAGE_TYPE::NORMAL},
        // 6 + 6 × 0.3 = 7.8
        ShotCase{"MachineHeadshot", "machine bullet", 12.f, 0.f, true, false, 8.f, DAMAGE_TYPE::HEADSHOT}),
    [](const ::testing::TestParamInfo<ShotCase>& shot) { return std::string(shot.param.name); });

TEST_F(Bullets, TheBossTakesTheHitWhenNoZombieIsAboveTheCollider) {
  HoldGun(12.f);
  NextDrawCritical(false);
  auto* boss = Target(3.f, Owner::BOSS)->GetComponent<EvilHornController>();
  Fire("small bullet 1", {-2.f, BODY_Y, 0.f});
  world.Seconds(0.5f);
  EXPECT_EQ(boss->hitCount, 1);
  EXPECT_EQ(boss->lastDamage, 32.f);
}

TEST_F(Bullets, AnEnemyColliderWithNobodyAboveStillStopsTheBullet) {
  Target(3.f, Owner::NONE);
  auto* behind = Target(5.f)->GetComponent<ZombieController>();
  engine::GameObject* bullet = Fire("small bullet 1", {-2.f, BODY_Y, 0.f});
  world.Seconds(0.5f);
  EXPECT_FALSE(bullet->ActiveSelf());
  // The bullet being put away does not show which target stopped it; the untouched zombie 2 units
  // behind does.
  EXPECT_EQ(behind->hitCount, 0);
}

TEST_F(Bullets, ABulletThroughTheEggBreaksItAndStillHitsTheZombieBehind) {
  // The egg hangs under the supply pig: a trigger on a kinematic body, its shell halves as children.
  engine::GameObject* egg = world.Scene().CreateObject("Egg");
  egg->tag = "Egg";
  egg->transform->SetPosition({1.f, BODY_Y, 0.f});
  egg->AddComponent<engine::Rigidbody2D>()->SetType(engine::BodyType::KINEMATIC);
  egg->AddComponent<engine::CircleCollider2D>(0.3f)->SetTrigger(true);
  egg->AddComponent<EggController>();
  world.Scene().CreateObject("Upper", egg->transform)->transform->SetLocalPosition({0.f, 0.15f, 0.f});
  world.Scene().CreateObject("Lower", egg->transform)->transform->SetLocalPosition({0.f, -0.15f, 0.f});
  auto* zombie = Target(3.f)->GetComponent<ZombieController>();
  CountSound(&SoundManager::eggBreak);

  engine::GameObject* bullet = Fire("small bullet 1", {-2.f, BODY_Y, 0.f});
  world.Seconds(0.5f);

  EXPECT_FALSE(egg->ActiveSelf());
  EXPECT_EQ(SoundsPlaying(), 1);
  engine::GameObject* smoke = world.Scene().Find("EggSmoke");
  engine::GameObject* upper = world.Scene().Find("BrokenUpperEgg");
  engine::GameObject* lower = world.Scene().Find("BrokenLowerEgg");
  ASSERT_TRUE(smoke && upper && lower);
  EXPECT_TRUE(smoke->ActiveSelf());
  // The pieces take over the places of the shell halves, 0.15 above and below the egg's centre.
  EXPECT_NEAR(upper->transform->Position().y, BODY_Y + 0.15f, 1e-4f);
  EXPECT_NEAR(lower->transform->Position().y, BODY_Y - 0.15f, 1e-4f);
  // The egg at x 1 lies before the zombie at x 3, so this hit shows that breaking it did not use
  // the bullet up.
  EXPECT_EQ(zombie->hitCount, 1);
  EXPECT_FALSE(bullet->ActiveSelf());
}

}  // namespace
