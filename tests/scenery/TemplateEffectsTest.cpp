#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "content/templates/ShotPoolers.h"
#include "enemies/ZombieController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "pools/EffectPooler.h"
#include "pools/UIPooler.h"
#include "scenery/CanvasWorld.h"

namespace {

class TemplateEffects : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Load(2, [](engine::Scene& scene) {
      content::BuildEffectPooler(scene);
      content::BuildUIPooler(scene);
      content::BuildWorldCanvas(scene);
    });
    world.Frames(1);
    ASSERT_NE(CanvasWorld::Instance, nullptr);
  }
  TestWorld world;
};

TEST_F(TemplateEffects, EveryEffectShowsThenPutsItselfAway) {
  engine::GameObject* grenade = world.Scene().CreateObject("Grenade");
  std::vector<engine::GameObject*> shown;
  for (const Pool& pool : content::LoadEffectPools()) {
    SCOPED_TRACE(pool.tag);
    engine::GameObject* effect = pool.tag == "Shadow"
                                     ? EffectPooler::Instance->SpawnShadowFromPool(pool.tag, grenade)
                                     : EffectPooler::Instance->SpawnFromPool(pool.tag, {}, {});
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->name, pool.tag);
    shown.push_back(effect);
  }
  world.Frames(2);
  for (engine::GameObject* effect : shown) EXPECT_TRUE(effect->ActiveSelf()) << effect->name;
  world.Seconds(21.f);  // the damage boost's aura lasts as long as the boost
  for (engine::GameObject* effect : shown) EXPECT_FALSE(effect->ActiveSelf()) << effect->name;
}

TEST_F(TemplateEffects, AFloatingDamageTextRisesOverTheHitThenGoes) {
  engine::Transform* canvas = CanvasWorld::Instance->transform;
  engine::GameObject* text =
      UIPooler::Instance->SpawnTextFromPool("TextDamage", {2.f, 1.8f, 0.f}, {}, "32", canvas);
  ASSERT_NE(text, nullptr);
  engine::Transform* label = text->transform->GetChild(0);
  EXPECT_EQ(label->gameObject->GetComponent<engine::Text>()->text, "32");
  EXPECT_EQ(text->transform->Parent(), canvas);
  EXPECT_EQ(text->transform->LocalScale(), engine::Vector3::One());
  const float start = label->Position().y;
  EXPECT_NEAR(start, 1.8f, 0.05f);
  world.Seconds(0.5f);
  const float risen = label->Position().y;
  EXPECT_GT(risen, start + 0.2f);
  EXPECT_NEAR(label->Position().x, 2.f, 1e-3f);
  world.Seconds(0.6f);
  EXPECT_FALSE(text->ActiveSelf());
}

TEST_F(TemplateEffects, AGrenadeExplosionHurtsTheZombieInItsReachAndNotTheOneBeyond) {
  std::vector<ZombieController*> zombies;
  for (const float x : {0.8f, 3.f}) {
    engine::GameObject* zombie = world.Scene().CreateObject("Zombie");
    zombie->transform->SetPosition({x, 0.f, 0.f});
    zombie->AddComponent<engine::Rigidbody2D>()->SetType(engine::BodyType::KINEMATIC);
    engine::GameObject* body = world.Scene().CreateObject("body", zombie->transform);
    body->tag = "Enemy";
    body->AddComponent<engine::BoxCollider2D>(engine::Vector2{0.6f, 1.4f})->SetTrigger(true);
    zombies.push_back(zombie->AddComponent<ZombieController>());
  }
  world.Frames(1);
  engine::GameObject* burst = EffectPooler::Instance->SpawnFromPool("GrenadeExplosion", {0.f, 0.f, 0.f}, {});
  world.Seconds(0.2f);
  EXPECT_EQ(zombies[0]->hitCount, 1);
  EXPECT_EQ(zombies[0]->lastDamageType, DAMAGE_TYPE::EXPLOSION);
  EXPECT_EQ(zombies[1]->hitCount, 0);
  world.Seconds(1.f);
  EXPECT_FALSE(burst->ActiveSelf());
}

}  // namespace
