/*
 * Spawns pooled effects and floating texts by tag in a stepped test world and checks what a player
 * would notice: that they show, rise, fade, stack, hurt and go away again. The fixture puts both
 * poolers and the world canvas into one scene, and the tests reach them through their static
 * instances. A test spawns, steps the world by frames or seconds, then reads the objects' state,
 * so the point at which it reads matters as much as the value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
#include "scenery/TextDamageController.h"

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
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the canvas
    // instance without checking it again.
    ASSERT_NE(CanvasWorld::Instance, nullptr);
  }
  TestWorld world;
};

TEST_F(TemplateEffects, EveryEffectShowsThenPutsItselfAway) {
  engine::GameObject* grenade = world.Scene().CreateObject("Grenade");
  std::vector<engine::GameObject*> shown;
  for (const Pool& pool : content::LoadEffectPools()) {
    SCOPED_TRACE(pool.tag);
    // The shadow's spawn call takes an object where the other effects take a place, so the bare
    // grenade made above is handed to it.
    engine::GameObject* effect = pool.tag == "Shadow"
                                     ? EffectPooler::Instance->SpawnShadowFromPool(pool.tag, grenade)
                                     : EffectPooler::Instance->SpawnFromPool(pool.tag, {}, {});
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->name, pool.tag);
    shown.push_back(effect);
  }
  // All effects are out before time moves on, so the one long wait below has to outlast only the
  // longest of them.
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
  // The Text component sits on the pooled object's first child, so both the wording and the height
  // are read there, while the parent and scale are checked on the pooled object itself.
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
  // 0.5 + 0.6 seconds: by 1.1 seconds after the spawn the text must be inactive.
  world.Seconds(0.6f);
  EXPECT_FALSE(text->ActiveSelf());
}

TEST_F(TemplateEffects, AFloatingTextFadesAsItRises) {
  engine::GameObject* text = UIPooler::Instance->SpawnTextFromPool("TextDamage", {0.f, 1.f, 0.f}, {}, "7",
                                                                   CanvasWorld::Instance->transform);
  ASSERT_NE(text, nullptr);
  const engine::Text* label = text->transform->GetChild(0)->gameObject->GetComponent<engine::Text>();
  world.Frames(2);
  EXPECT_FLOAT_EQ(label->color.a, 1.f) << "readable at first";
  // The fade is sampled along one life: full alpha after two frames, between 0.1 and 0.8 about
  // 0.75 seconds later, lower still after 0.2 more, and inactive after another 0.2.
  world.Seconds(0.75f);
  const float fading = label->color.a;
  EXPECT_LT(fading, 0.8f);
  EXPECT_GT(fading, 0.1f);
  world.Seconds(0.2f);
  EXPECT_LT(label->color.a, fading);
  world.Seconds(0.2f);
  ASSERT_FALSE(text->ActiveSelf());
  // The same pooled text, spawned again, starts readable.
  engine::GameObject* again = nullptr;
  // The label pointer still belongs to the first text, so the alpha check below means something
  // only once the pool has handed that same object out again. Other texts may come first, hence
  // the loop.
  while (again != text) {
    again = UIPooler::Instance->SpawnTextFromPool("TextDamage", {0.f, 1.f, 0.f}, {}, "8",
                                                  CanvasWorld::Instance->transform);
    ASSERT_NE(again, nullptr);
  }
  world.Frames(2);
  EXPECT_FLOAT_EQ(label->color.a, 1.f);
}

// Texts that come up on one spot within a moment stack upward; one far away or later does not move.
TEST_F(TemplateEffects, TextsOnOneSpotWithinAMomentStackUpward) {
  engine::Transform* canvas = CanvasWorld::Instance->transform;
  const engine::Vector3 hit{3.f, 2.f, 0.f};
  engine::GameObject* first =
      UIPooler::Instance->SpawnTextFromPool("TextHeadshot", hit, {}, "HEADSHOT", canvas);
  // Three different tags share one spot and must rise by 0, 1 and 2 steps: stacking goes by place,
  // not by pool.
  engine::GameObject* second =
      UIPooler::Instance->SpawnTextFromPool("TextHeadshotDamage", hit, {}, "40", canvas);
  engine::GameObject* third = UIPooler::Instance->SpawnTextFromPool("TextDamage", hit, {}, "12", canvas);
  // Has the same tag as the third text but stands 3 units to the side, so it must keep the height
  // it was given.
  engine::GameObject* apart =
      UIPooler::Instance->SpawnTextFromPool("TextDamage", {hit.x + 3.f, hit.y, 0.f}, {}, "5", canvas);
  const float step = TextDamageController::STACK_STEP;
  // No frame has run since the spawns, so the stacking offset must already be in place when the
  // spawn call returns.
  EXPECT_NEAR(first->transform->Position().y, hit.y, 1e-4f);
  EXPECT_NEAR(second->transform->Position().y, hit.y + step, 1e-4f);
  EXPECT_NEAR(third->transform->Position().y, hit.y + 2.f * step, 1e-4f);
  EXPECT_NEAR(apart->transform->Position().y, hit.y, 1e-4f);
  // Waits just past the stacking time, after which the same spot counts as free and the next text
  // starts at the hit's own height.
  world.Seconds(TextDamageController::STACK_SECONDS + 0.1f);
  engine::GameObject* later = UIPooler::Instance->SpawnTextFromPool("TextDamage", hit, {}, "9", canvas);
  EXPECT_NEAR(later->transform->Position().y, hit.y, 1e-4f);
}

// Many texts on one spot at once: the stack stops at its ceiling and the rest stand in columns beside
// it, none over another.
TEST_F(TemplateEffects, AStackOfTextsStopsAtItsCeilingAndGoesOnBesideIt) {
  engine::Transform* canvas = CanvasWorld::Instance->transform;
  const engine::Vector3 hit{0.f, 1.f, 0.f};
  std::vector<engine::Vector3> at;
  at.reserve(15);
  // All fifteen positions are taken without a frame in between, so no text has had time to expire
  // and free its place.
  for (int i = 0; i < 15; ++i) {
    at.push_back(UIPooler::Instance->SpawnTextFromPool("TextDamage", hit, {}, std::to_string(i), canvas)
                     ->transform->Position());
  }
  float highest = hit.y;
  for (std::size_t a = 0; a < at.size(); ++a) {
    highest = std::max(highest, at[a].y);
    EXPECT_LE(at[a].y, hit.y + TextDamageController::MAX_STACK_RISE + 1e-3f) << a;
    // Starting at a + 1 compares each pair once, 15 * 14 / 2 = 105 pairs. Two texts are clear of
    // each other when they stand in different columns or at least one step apart in height; the
    // small tolerance absorbs float rounding.
    for (std::size_t b = a + 1; b < at.size(); ++b) {
      const bool apart = std::fabs(at[a].x - at[b].x) > TextDamageController::STACK_NEAR_X ||
                         std::fabs(at[a].y - at[b].y) >= TextDamageController::STACK_STEP - 1e-3f;
      EXPECT_TRUE(apart) << a << " and " << b << " cover each other";
    }
  }
  // Without this check, fifteen texts spread sideways at a single height would pass everything
  // above.
  EXPECT_GT(highest, hit.y + 3.f * TextDamageController::STACK_STEP);  // the stack did fill up
}

TEST_F(TemplateEffects, AGrenadeExplosionHurtsTheZombieInItsReachAndNotTheOneBeyond) {
  std::vector<ZombieController*> zombies;
  // With the burst at x = 0 the two places bracket its reach: the zombie at 0.8 must be hit and
  // the one at 3 must not.
  for (const float x : {0.8f, 3.f}) {
    engine::GameObject* zombie = world.Scene().CreateObject("Zombie");
    zombie->transform->SetPosition({x, 0.f, 0.f});
    zombie->AddComponent<engine::Rigidbody2D>()->SetType(engine::BodyType::KINEMATIC);
    // The tagged trigger collider is on a child while the ZombieController is on the parent, so a
    // hit on the body has to be counted on the parent object.
    engine::GameObject* body = world.Scene().CreateObject("body", zombie->transform);
    body->tag = "Enemy";
    body->AddComponent<engine::BoxCollider2D>(engine::Vector2{0.6f, 1.4f})->SetTrigger(true);
    zombies.push_back(zombie->AddComponent<ZombieController>());
  }
  world.Frames(1);
  engine::GameObject* burst = EffectPooler::Instance->SpawnFromPool("GrenadeExplosion", {0.f, 0.f, 0.f}, {});
  world.Seconds(0.2f);
  // Exactly one: the burst has had 0.2 seconds near the zombie and must not hurt it again in that
  // time.
  EXPECT_EQ(zombies[0]->hitCount, 1);
  EXPECT_EQ(zombies[0]->lastDamageType, DAMAGE_TYPE::EXPLOSION);
  EXPECT_EQ(zombies[1]->hitCount, 0);
  world.Seconds(1.f);
  EXPECT_FALSE(burst->ActiveSelf());
}

}  // namespace
