/*
 * Checks the short-lived effects and texts that come out of pools, along with the loading text,
 * the cleaner zone and the win stars. The fixture loads a scene with two poolers and a scaled
 * canvas; a test spawns by tag, lets simulated time pass and looks at whether the object is still
 * active. An expired effect is switched off and not destroyed, which is why the tests can go on
 * reading it through the same pointer. Tags passed to the spawn calls must match those registered
 * in SetUp.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TestWorld.h"
#include "content/startup/LoadingOverlay.h"
#include "content/ui/Widgets.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/UILevelsManager.h"
#include "pools/EffectPooler.h"
#include "pools/UIPooler.h"
#include "scenery/CleanerManager.h"
#include "scenery/DamageBoostEffectController.h"
#include "scenery/EffectController.h"
#include "scenery/HeadBloodController.h"
#include "scenery/ShadowFollowController.h"
#include "scenery/StarsController.h"
#include "scenery/TextDamageController.h"
#include "scenery/TextLoadingController.h"

namespace {

// Seconds, given to each pooled object as its aliveDuration; the tests look a little before and
// after it, so a changed value needs to stay above the 0.1 margin.
constexpr float LIFE = 0.5f;

// The smallest controller the text needs: the flag it raises on spawning has to be declared here
// for the animator to hold it, and one state gives the animator somewhere to be.
engine::AnimatorControllerRef TextAnimation() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddBool(TextDamageController::IS_MOVING_UP);
  controller->AddState("Idle");
  return controller;
}

// Factory for the text pool. The label is a child, not a component of the root, and must remain
// the first child because the test reads it with GetChild(0).
engine::GameObject* MakeText(engine::Scene& scene) {
  engine::GameObject* root = scene.CreateObject("TextDamage");
  auto* text = root->AddComponent<TextDamageController>();
  text->aliveDuration = LIFE;
  text->animator = root->AddComponent<engine::Animator>(TextAnimation());
  scene.CreateObject("Label", root->transform)->AddComponent<engine::Text>();
  return root;
}

// Turns an effect class into a factory with the signature the pool entries take, so one template
// serves the four kinds of effect.
template <class Effect>
engine::GameObject* MakeEffect(engine::Scene& scene) {
  engine::GameObject* effect = scene.CreateObject("Effect");
  effect->AddComponent<Effect>()->aliveDuration = LIFE;
  return effect;
}

// Holds the world and plain pointers to objects inside its scene. SetUp fills the pointers while
// the scene is being built and then runs one frame, so each test starts in a scene that is already
// running.
class EffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Load(1, [this](engine::Scene& scene) {
      effects = scene.CreateObject("EffectPooler")->AddComponent<EffectPooler>();
      effects->pools = {{"Blood", MakeEffect<EffectController>, 1},
                        {"HeadBlood", MakeEffect<HeadBloodController>, 1},
                        {"ElectricAir", MakeEffect<DamageBoostEffectController>, 1},
                        {"Shadow", MakeEffect<ShadowFollowController>, 1}};
      texts = scene.CreateObject("UIPooler")->AddComponent<UIPooler>();
      texts->pools = {{"TextDamage", MakeText, 1}};
      canvas = scene.CreateObject("CanvasWorld");
      // A scale far from 1, so that a text keeping its world size and one keeping its local size
      // under the canvas give clearly different numbers.
      canvas->transform->SetLocalScale({0.02f, 0.02f, 1.f});
    });
    world.Frames(1);
  }

  TestWorld world;
  EffectPooler* effects = nullptr;
  UIPooler* texts = nullptr;
  engine::GameObject* canvas = nullptr;
};

// Looks at 0.4 and 0.6 seconds, one tenth to each side of the lifetime. The shadow is left out
// because without a target it ends before its time.
TEST_F(EffectsTest, PooledEffectsPutThemselvesAwayAfterTheirLifetime) {
  for (const char* tag : {"Blood", "HeadBlood", "ElectricAir"}) {
    SCOPED_TRACE(tag);
    engine::GameObject* effect = effects->SpawnFromPool(tag, {1.f, 1.f, 0.f}, {});
    ASSERT_NE(effect, nullptr);
    world.Seconds(LIFE - 0.1f);
    EXPECT_TRUE(effect->ActiveSelf());
    world.Seconds(0.2f);
    EXPECT_FALSE(effect->ActiveSelf());
  }
}

TEST_F(EffectsTest, ExpiredHeadBloodLeavesTheBodyAtItsNaturalSize) {
  engine::GameObject* body = world.Scene().CreateObject("Body");
  body->transform->SetPosition({2.f, 0.f, 0.f});
  // Mirrored and enlarged on purpose: a blood object that kept its world scale on leaving would
  // carry a scale other than one into its next use.
  body->transform->SetLocalScale({-1.5f, 1.5f, 1.f});
  engine::GameObject* blood = effects->SpawnFromPool("HeadBlood", {2.f, 1.f, 0.f}, {}, 1.f, body->transform);
  ASSERT_EQ(blood->transform->Parent(), body->transform);
  world.Seconds(LIFE + 0.1f);
  EXPECT_FALSE(blood->ActiveSelf());
  EXPECT_EQ(blood->transform->Parent(), nullptr);
  EXPECT_EQ(blood->transform->LocalScale(), engine::Vector3::One());
}

TEST_F(EffectsTest, TheDamageBoostAuraSticksToItsTarget) {
  engine::GameObject* muzzle = world.Scene().CreateObject("Muzzle");
  engine::GameObject* aura = effects->SpawnFromPool("ElectricAir", {}, {});
  // The target is set while the muzzle is still at the origin and moved afterwards, so the aura
  // matches only if it reads the position again on a later frame.
  aura->GetComponent<DamageBoostEffectController>()->SetTarget(muzzle->transform);
  muzzle->transform->SetPosition({3.f, 1.5f, 0.f});
  world.Frames(1);
  EXPECT_EQ(aura->transform->Position(), (engine::Vector3{3.f, 1.5f, 0.f}));
}

// Spawning succeeds and leaves the shadow active; it is the first frame that puts it away, long
// before its 0.5 seconds are up.
TEST_F(EffectsTest, AShadowWithNothingToFollowEndsAtOnce) {
  engine::GameObject* shadow = effects->SpawnFromPool("Shadow", {}, {});
  ASSERT_TRUE(shadow->ActiveSelf());
  world.Frames(1);
  EXPECT_FALSE(shadow->ActiveSelf());
}

TEST_F(EffectsTest, AFloatingTextRisesAtItsNaturalSizeUnderTheCanvasThenGoes) {
  engine::GameObject* text =
      texts->SpawnTextFromPool("TextDamage", {1.f, 2.f, 0.f}, {}, "32", canvas->transform);
  ASSERT_NE(text, nullptr);
  auto* animator = text->GetComponent<engine::Animator>();
  // Local scale one under a canvas of 0.02 gives a world scale of 0.02. Had the text kept world
  // scale one when parented, its local scale would be 50.
  EXPECT_EQ(text->transform->LocalScale(), engine::Vector3::One());
  EXPECT_NEAR(text->transform->LossyScale().x, 0.02f, 1e-6f);
  EXPECT_TRUE(animator->GetBool(TextDamageController::IS_MOVING_UP));
  EXPECT_EQ(text->transform->GetChild(0)->gameObject->GetComponent<engine::Text>()->text, "32");
  world.Seconds(LIFE + 0.1f);
  EXPECT_FALSE(text->ActiveSelf());
  // The flag is lowered again on the way out, so the pooled text doesn't begin its next use with
  // the flag already up.
  EXPECT_FALSE(animator->GetBool(TextDamageController::IS_MOVING_UP));
}

// Runs in a world of its own, since this overlay belongs to a different scene from the fixture's.
// It steps frame by frame and notes the time of each change; the fifth change shows that the cycle
// wraps round to the first form.
TEST_F(EffectsTest, TheLoadingScreenTextCyclesThroughItsFourFormsEveryFourTenths) {
  TestWorld loading;
  engine::Text* text = nullptr;
  loading.Load(0, [&text](engine::Scene& scene) {
    auto* levels = scene.CreateObject("UILevelsManager")->AddComponent<UILevelsManager>();
    content::BuildLoadingOverlay(scene, content::MakeScreenCanvas(scene, "Canvas")->transform, *levels);
    levels->imgLoadBG->gameObject->SetActive(true);
    text = levels->imgLoadBG->transform->Find("Loading")->gameObject->GetComponent<engine::Text>();
    text->text.clear();  // so that the first form's arrival shows too
  });
  ASSERT_NE(text->gameObject->GetComponent<TextLoadingController>(), nullptr);
  std::vector<std::pair<std::string, double>> changes;
  std::string shown = text->text;
  while (changes.size() < 5) {
    loading.Frames(1);
    if (text->text != shown) {
      shown = text->text;
      changes.emplace_back(shown, loading.Engine().time.time);
    }
    // Ends the test if the text stops changing; the loop would otherwise never finish. The fifth
    // change is due at 2.0 seconds, well inside the limit.
    ASSERT_LT(loading.Engine().time.time, 3.0);
  }
  const std::vector<std::string> forms = {"LOADING", "LOADING .", "LOADING ..", "LOADING ...", "LOADING"};
  for (std::size_t i = 0; i < forms.size(); ++i) {
    EXPECT_EQ(changes[i].first, forms[i]);
    // Changes are due at 0.4, 0.8, 1.2, 1.6 and 2.0 seconds. They can only be seen on frame
    // boundaries, so one and a half frames of 1/60 second are allowed.
    EXPECT_NEAR(changes[i].second, 0.4 * static_cast<double>(i + 1), 1.5 / 60.0);
  }
}

TEST_F(EffectsTest, ACleanerRetiresBulletsAndGrenadesOnly) {
  // Without gravity the bodies stay where the test puts them, so only the move below brings them
  // into the zone.
  world.Scene().Physics().SetGravity({0.f, 0.f});
  engine::GameObject* zone = world.Scene().CreateObject("Cleaner");
  zone->AddComponent<engine::BoxCollider2D>(engine::Vector2{2.f, 2.f})->SetTrigger(true);
  zone->AddComponent<CleanerManager>();
  std::vector<engine::GameObject*> visitors;
  for (const char* tag : {"Bullet", "Grenade", "Coin", "Enemy"}) {
    engine::GameObject* o = world.Scene().CreateObject(tag);
    o->tag = tag;
    // The zone reaches to x 1 and a visitor's circle starts at 2.8, so nothing touches yet. The
    // first check proves that none is retired before entering; at x 0.5 the circles lie wholly
    // inside.
    o->transform->SetPosition({3.f, 0.f, 0.f});
    o->AddComponent<engine::Rigidbody2D>();
    o->AddComponent<engine::CircleCollider2D>(0.2f);
    visitors.push_back(o);
  }
  world.Frames(3);
  for (engine::GameObject* o : visitors) EXPECT_TRUE(o->ActiveSelf());
  for (engine::GameObject* o : visitors) o->transform->SetPosition({0.5f, 0.f, 0.f});
  world.Frames(3);
  // The indices follow the order of the tags above: bullet, grenade, coin, enemy.
  EXPECT_FALSE(visitors[0]->ActiveSelf());
  EXPECT_FALSE(visitors[1]->ActiveSelf());
  EXPECT_TRUE(visitors[2]->ActiveSelf());
  EXPECT_TRUE(visitors[3]->ActiveSelf());
}

TEST_F(EffectsTest, TheWinStarsShowTheirCountThroughTheAnimator) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddInteger(StarsController::TOTAL_STARS);
  controller->AddState("Hidden");
  engine::GameObject* stars = world.Scene().CreateObject("Stars");
  auto* animator = stars->AddComponent<engine::Animator>(controller);
  stars->AddComponent<StarsController>();
  world.Frames(1);
  // Instance is static and is expected to be set once the component has lived through a frame, so
  // the frame must come before this check and the call through it.
  ASSERT_NE(StarsController::Instance, nullptr);
  StarsController::Instance->ShowStars(3);
  EXPECT_EQ(animator->GetInteger(StarsController::TOTAL_STARS), 3);
}

}  // namespace
