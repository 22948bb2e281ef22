// The player's real shots and bursts meeting a zombie: a bullet in the head is a head shot, and one
// burst over its head and body hurts it once.

#include "EnemyFixture.h"
#include "content/templates/ShotPoolers.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "pools/BulletPooler.h"
#include "weapons/ExplosionController.h"

namespace {

using content::ZombieKindDef;

class ZombieHits : public EnemyFixture {
 protected:
  void SetUp() override {
    StartLevel(1.f, [this](engine::Scene& s) { bullets = content::BuildBulletPooler(s); });
  }

  // A burst of the grenade's damage centred at position: a trigger on a weightless dynamic body.
  ExplosionController* Burst(engine::Vector3 position, float radius) {
    engine::GameObject* burst = world.Scene().CreateObject("Burst");
    burst->transform->SetPosition(position);
    burst->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0.f);
    auto* circle = burst->AddComponent<engine::CircleCollider2D>(radius);
    circle->SetTrigger(true);
    auto* explosion = burst->AddComponent<ExplosionController>();
    explosion->circleCollider = circle;
    explosion->OnObjectSpawn();
    return explosion;
  }

  BulletPooler* bullets = nullptr;
};

TEST_F(ZombieHits, ABulletInTheHeadIsAHeadShotAndOneInTheBodyIsNot) {
  ZombieController* zombie = Zombie("Zombie2", 4.f);  // 150 health: it outlives both shots
  const engine::Vector3 head = zombie->head->Position();
  bullets->SpawnFromPool("small bullet 1", {0.f, head.y, 0.f}, {}, 1.f, nullptr);
  world.Seconds(0.4f);
  ASSERT_EQ(zombie->hitCount, 1);
  EXPECT_EQ(zombie->lastDamageType, DAMAGE_TYPE::HEADSHOT);
  EXPECT_EQ(SpawnsOf("TextHeadshot").size(), 1u);

  const engine::Vector3 chest = zombie->body->TransformPoint({0.f, 0.3f, 0.f});
  bullets->SpawnFromPool("small bullet 1", {0.f, chest.y, 0.f}, {}, 1.f, nullptr);
  world.Seconds(0.4f);
  ASSERT_EQ(zombie->hitCount, 2);
  EXPECT_NE(zombie->lastDamageType, DAMAGE_TYPE::HEADSHOT);
}

TEST_F(ZombieHits, ABurstOverItsHeadAndBodyHurtsItOnce) {
  ZombieKindDef kind = ZombieKindDef::Find("Zombie1");
  kind.health = 1050.f;  // 1000
  ZombieController* zombie = Zombie(kind, 4.f);
  const float damage = GameInfoManager::Instance->GetEquipmentDamage("Grenade");
  ASSERT_GT(damage, 0.f);
  Burst(zombie->body->Position(), 2.f);
  world.Frames(3);
  EXPECT_EQ(zombie->hitCount, 1);
  EXPECT_EQ(zombie->health, 1000.f - damage);
  EXPECT_EQ(zombie->lastDamageType, DAMAGE_TYPE::EXPLOSION);
}

}  // namespace
