/*
 * Exercises the object poolers with small templates made in code, so that each expected position,
 * scale and count can be followed by hand. The fixture creates the poolers while the scene loads,
 * gives them their pool lists and runs one frame, in which the copies are made. Tests then ask a
 * pooler for objects by tag and check which object comes back, where it stands and what it was
 * told. Other tests cover unknown tags, faulty pool entries, and the extras of texts, heads, body
 * parts, shadows and timed effects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "pools/BulletPooler.h"
#include "pools/EffectPooler.h"
#include "pools/IPooledObject.h"
#include "pools/UIPooler.h"
#include "pools/ZombieBodyPartPooler.h"
#include "pools/ZombiePooler.h"
#include "scenery/EffectController.h"
#include "scenery/ShadowFollowController.h"

namespace {

// Counts its spawn notices and remembers where it stood when told.
class SpawnProbe final : public engine::Behaviour, public IPooledObject {
 public:
  // Position and activity are noted at the moment of the call, which lets a test see that the
  // pooler places and activates an object before it notifies it. A later spawn overwrites both,
  // while the count goes on.
  void OnObjectSpawn() override {
    ++spawns;
    placedAt = transform->Position();
    activeWhenTold = gameObject->ActiveInHierarchy();
  }
  int spawns = 0;
  engine::Vector3 placedAt{};
  bool activeWhenTold = false;
};

// A pool's template is a function that builds one new object in the given scene; the pooler calls
// it once for each copy.
engine::GameObject* MakeProbe(engine::Scene& scene) {
  engine::GameObject* o = scene.CreateObject("Probe");
  o->AddComponent<SpawnProbe>();
  return o;
}

// A floating text: a root with its text widget as first child, made at twice its natural size.
engine::GameObject* MakeFloatingText(engine::Scene& scene) {
  engine::GameObject* root = scene.CreateObject("TextDamage");
  // A scale other than 1 makes it visible if a spawn resets or changes the size.
  root->transform->SetLocalScale({2.f, 2.f, 1.f});
  // The label has to be the first child, as the text of a spawn is looked for there.
  scene.CreateObject("Label", root->transform)->AddComponent<engine::Text>("0");
  return root;
}

engine::GameObject* MakeHead(engine::Scene& scene) {
  engine::GameObject* head = scene.CreateObject("DummyHead");
  // The head starts out mirrored, so a spawn that multiplied by -1 would turn it to +1 and be
  // noticed. The order 3 likewise differs from those the test asks for.
  head->transform->SetLocalScale({-1.f, 1.f, 1.f});
  head->AddComponent<engine::SpriteRenderer>(nullptr, 3);
  return head;
}

engine::GameObject* MakeBone(engine::Scene& scene) {
  engine::GameObject* bone = scene.CreateObject("Bone5");
  // Half a second is short enough for a test to wait until the effect ends and its object can be
  // used again.
  bone->AddComponent<EffectController>()->aliveDuration = 0.5f;
  return bone;
}

// A body part whose sprite is on a child.
engine::GameObject* MakePart(engine::Scene& scene) {
  engine::GameObject* part = scene.CreateObject("Arm");
  // The root has no renderer of its own, so setting the drawing order has to search the children.
  scene.CreateObject("Picture", part->transform)->AddComponent<engine::SpriteRenderer>();
  return part;
}

engine::GameObject* MakeShadow(engine::Scene& scene) {
  engine::GameObject* shadow = scene.CreateObject("Shadow");
  shadow->AddComponent<ShadowFollowController>()->aliveDuration = 5.f;
  return shadow;
}

class PoolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Load(1, [this](engine::Scene& scene) {
      bullets = scene.CreateObject("BulletPooler")->AddComponent<BulletPooler>();
      // The list is filled in before the first frame, since that is when the copies are made. The
      // last number of an entry is the count of copies.
      bullets->pools = {{"probe", MakeProbe, 3}};
      ui = scene.CreateObject("UIPooler")->AddComponent<UIPooler>();
      ui->pools = {{"TextDamage", MakeFloatingText, 2}};
      effects = scene.CreateObject("EffectPooler")->AddComponent<EffectPooler>();
      effects->pools = {{"Bone5", MakeBone, 1}, {"Shadow", MakeShadow, 1}};
      engine::GameObject* zombiePool = scene.CreateObject("ZombiePooler");
      heads = zombiePool->AddComponent<ZombiePooler>();
      heads->pools = {{"DummyHead", MakeHead, 1}};
      // The body part pooler sits on a child of the zombie pooler's object and has its own list,
      // so the two hold separate pools.
      parts = scene.CreateObject("Walker", zombiePool->transform)->AddComponent<ZombieBodyPartPooler>();
      parts->pools = {{"Arm", MakePart, 2}};
      canvas = scene.CreateObject("CanvasWorld");
      canvas->transform->SetPosition({1.f, 1.f, 0.f});
      // The canvas is moved away from the origin and scaled to a hundredth, so a text put under it
      // shows whether its world position and size survive the change of parent.
      canvas->transform->SetLocalScale({0.01f, 0.01f, 1.f});
    });
    // Without this frame the pools would still be empty and each spawn would yield null.
    world.Frames(1);
  }

  static SpawnProbe* Probe(engine::GameObject* o) { return o->GetComponent<SpawnProbe>(); }

  TestWorld world;
  BulletPooler* bullets = nullptr;
  UIPooler* ui = nullptr;
  EffectPooler* effects = nullptr;
  ZombiePooler* heads = nullptr;
  ZombieBodyPartPooler* parts = nullptr;
  engine::GameObject* canvas = nullptr;
};

TEST_F(PoolsTest, EveryPoolerRegistersAndFillsItsPoolsInactive) {
  EXPECT_EQ(BulletPooler::Instance, bullets);
  EXPECT_EQ(UIPooler::Instance, ui);
  EXPECT_EQ(EffectPooler::Instance, effects);
  EXPECT_EQ(ZombiePooler::Instance, heads);
  EXPECT_EQ(bullets->PoolSize("probe"), 3);
  EXPECT_EQ(parts->PoolSize("Arm"), 2);
  std::vector<engine::GameObject*> probes;
  // Searches the whole scene and not the pooler, so surplus copies or ones left active would show
  // up too.
  for (const auto& o : world.Scene().Objects()) {
    if (o->name == "Probe") probes.push_back(o.get());
  }
  ASSERT_EQ(probes.size(), 3u);
  for (engine::GameObject* p : probes) EXPECT_FALSE(p->ActiveSelf());
}

TEST_F(PoolsTest, AFourthSpawnOfARingOfThreeReusesTheFirstObjectReplacedAndNotified) {
  std::vector<engine::GameObject*> spawned;
  // Each round uses its own position and angle. The last has i = 3, so the reused first object
  // must stand at (3, 2) turned by 90 degrees, with two notices, while the second object has had
  // one.
  for (int i = 0; i < 4; ++i) {
    const engine::Vector3 at{static_cast<float>(i), 2.f, 0.f};
    spawned.push_back(bullets->SpawnFromPool("probe", at, {0.f, 0.f, 30.f * static_cast<float>(i)}));
    ASSERT_NE(spawned.back(), nullptr);
  }
  EXPECT_NE(spawned[0], spawned[1]);
  EXPECT_NE(spawned[1], spawned[2]);
  EXPECT_EQ(spawned[3], spawned[0]);  // still active from its first spawn
  SpawnProbe* first = Probe(spawned[0]);
  EXPECT_EQ(first->spawns, 2);
  EXPECT_TRUE(first->activeWhenTold);
  EXPECT_EQ(first->placedAt, (engine::Vector3{3.f, 2.f, 0.f}));
  EXPECT_NEAR(spawned[0]->transform->WorldAngleZ(), 90.f, 1e-3f);
  EXPECT_EQ(Probe(spawned[1])->spawns, 1);
}

TEST_F(PoolsTest, AMissingTagYieldsNothingAndChangesNoPool) {
  EXPECT_EQ(bullets->SpawnFromPool("no such bullet", {}, {}), nullptr);
  EXPECT_EQ(ui->SpawnTextFromPool("TextMiss", {}, {}, "MISS"), nullptr);
  // The tag "probe" does exist, but in the bullet pooler; a pooler looks only through its own
  // list.
  EXPECT_EQ(heads->SpawnHeadFromPool("probe", {}, {}, 1.f, 0), nullptr);
  EXPECT_EQ(effects->SpawnShadowFromPool("Smoke", canvas), nullptr);
  EXPECT_EQ(parts->SpawnBodyPartPool("Leg", {}, {}, 1.f, 0), nullptr);
  for (const auto& o : world.Scene().Objects()) {
    if (o->name == "Probe") {
      EXPECT_FALSE(o->ActiveSelf());
    }
  }
  // The ring still starts where it did: three spawns give three different objects.
  engine::GameObject* a = bullets->SpawnFromPool("probe", {}, {});
  engine::GameObject* b = bullets->SpawnFromPool("probe", {}, {});
  engine::GameObject* c = bullets->SpawnFromPool("probe", {}, {});
  EXPECT_TRUE(a != b && b != c && a != c);
  // A single notice shows that the failed requests above neither used up nor notified a copy.
  EXPECT_EQ(Probe(a)->spawns, 1);
}

TEST_F(PoolsTest, ASpawnBeforeThePoolsAreFilledYieldsNothing) {
  BulletPooler* late = nullptr;
  world.Scene().CreateObject("Late")->AddComponent<BulletPooler>();
  // Flushing is enough for the new pooler to register as the Instance, but its copies are made
  // only in a frame. That leaves a moment in which a spawn finds the pooler without its pools.
  world.Scene().FlushPending();
  late = BulletPooler::Instance;
  late->pools = {{"probe", MakeProbe, 1}};
  EXPECT_EQ(late->SpawnFromPool("probe", {}, {}), nullptr);
  world.Frames(1);
  EXPECT_NE(late->SpawnFromPool("probe", {}, {}), nullptr);
}

TEST_F(PoolsTest, AnUnknownKindKeepsNothing) {
  // The capture has to exist before Init runs, or the warning would already be gone.
  engine::LogCapture capture(world.Engine().log);
  bullets->Init({{"other", MakeProbe, 2}}, "Weapons");
  EXPECT_TRUE(capture.Contains(engine::LogLevel::WARNING,
                               "ObjectPooler: unknown pool kind \"Weapons\"; nothing is pooled"));
  EXPECT_EQ(bullets->PoolSize("other"), 0);
  EXPECT_NE(bullets->SpawnFromPool("probe", {}, {}), nullptr);  // the pools it had are kept
}

TEST_F(PoolsTest, BadPoolEntriesAreReportedAndTheRestIsMade) {
  engine::LogCapture capture(world.Engine().log);
  // One call covers the bad cases: Smoke has no template and is dropped, the first Star asks for 0
  // and gets 1 copy, and the second Star is dropped although it asks for 4. Heart comes after them
  // and must still get its 2.
  effects->Init(
      {{"Smoke", nullptr, 2}, {"Star", MakeProbe, 0}, {"Star", MakeProbe, 4}, {"Heart", MakeProbe, 2}},
      "Effect");
  EXPECT_TRUE(capture.Contains(engine::LogLevel::WARNING,
                               "Effect pooler: pool \"Smoke\" has no template; it is left out"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::WARNING,
                               "Effect pooler: pool \"Star\" has size 0; one copy is made"));
  EXPECT_TRUE(
      capture.Contains(engine::LogLevel::WARNING,
                       "Effect pooler: pool tag \"Star\" is listed twice; the second entry is left out"));
  EXPECT_EQ(effects->PoolSize("Smoke"), 0);
  // The count of 1 comes from the first entry for the tag; the second neither replaces nor
  // enlarges it.
  EXPECT_EQ(effects->PoolSize("Star"), 1);
  EXPECT_EQ(effects->PoolSize("Heart"), 2);
}

TEST_F(PoolsTest, ATextSpawnSetsTheChildTextAndLeavesTheScaleAlone) {
  const engine::Vector3 at{4.f, 2.f, 0.f};
  // Both the place and the size are meant in world units. Under a canvas at (1, 1) scaled by 0.01,
  // the text needs the local position (300, 100) and the local scale 2 / 0.01 = 200, which is why
  // the checks allow a small rounding error.
  engine::GameObject* text = ui->SpawnTextFromPool("TextDamage", at, {}, "42", canvas->transform);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->transform->GetChild(0)->gameObject->GetComponent<engine::Text>()->text, "42");
  EXPECT_EQ(text->transform->Parent(), canvas->transform);
  EXPECT_NEAR(text->transform->Position().x, 4.f, 1e-4f);
  EXPECT_NEAR(text->transform->Position().y, 2.f, 1e-4f);
  EXPECT_NEAR(text->transform->LossyScale().x, 2.f, 1e-4f);  // its world size kept under the canvas
}

TEST_F(PoolsTest, AHeadSpawnSetsTheScaleWithoutMultiplyingAndTheDrawingOrder) {
  // The pool holds one head, so the second round gets the same object again. Were the scale
  // multiplied, it would flip its sign in each round; set directly, it stays at -1. The two orders
  // show that the second spawn overwrites the first.
  for (const int order : {7, 9}) {
    engine::GameObject* head = heads->SpawnHeadFromPool("DummyHead", {1.f, 0.f, 0.f}, {}, -1.f, order);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->transform->LocalScale().x, -1.f);
    EXPECT_EQ(head->GetComponent<engine::SpriteRenderer>()->sortingOrder, order);
    EXPECT_EQ(head->transform->Parent(), nullptr);
  }
}

TEST_F(PoolsTest, AShadowLiesOnTheGroundUnderItsObjectAndFollowsIt) {
  engine::GameObject* grenade = world.Scene().CreateObject("Grenade");
  grenade->transform->SetPosition({3.f, 2.f, 0.f});
  engine::GameObject* shadow = effects->SpawnShadowFromPool("Shadow", grenade);
  ASSERT_NE(shadow, nullptr);
  // Only x comes from the grenade; y is the fixed ground height of -0.88, whatever height the
  // grenade has.
  EXPECT_EQ(shadow->transform->Position(), (engine::Vector3{3.f, -0.88f, 0.f}));
  EXPECT_EQ(shadow->GetComponent<ShadowFollowController>()->objectToFollow, grenade);
  // The grenade moves in both directions, but after one frame the shadow must have followed only
  // in x.
  grenade->transform->SetPosition({5.f, 1.f, 0.f});
  world.Frames(1);
  EXPECT_EQ(shadow->transform->Position(), (engine::Vector3{5.f, -0.88f, 0.f}));
}

TEST_F(PoolsTest, TwoLeftwardSpawnsOfTheSameObjectBothFaceLeft) {
  // The spawn multiplies the horizontal scale; the effect makes it positive again as it ends.
  engine::GameObject* first = effects->SpawnFromPool("Bone5", {}, {}, -1.f);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->transform->LocalScale().x, -1.f);
  // Just past the bone's lifetime of 0.5 seconds, the effect has ended itself and put its scale
  // back. Otherwise the next spawn would work out -1 * -1 = 1 and face right.
  world.Seconds(0.6f);
  EXPECT_FALSE(first->ActiveSelf());
  engine::GameObject* second = effects->SpawnFromPool("Bone5", {}, {}, -1.f);
  // With one copy in the pool, the second spawn must return the very object whose scale was put
  // back.
  EXPECT_EQ(second, first);
  EXPECT_EQ(second->transform->LocalScale().x, -1.f);
}

TEST_F(PoolsTest, ABodyPartSpawnMultipliesTheScaleAndSetsTheDrawingOrder) {
  engine::GameObject* part = parts->SpawnBodyPartPool("Arm", {2.f, 1.f, 0.f}, {0.f, 0.f, 45.f}, -1.f, 12);
  ASSERT_NE(part, nullptr);
  EXPECT_TRUE(part->ActiveSelf());
  EXPECT_EQ(part->transform->Position(), (engine::Vector3{2.f, 1.f, 0.f}));
  // The template has the default scale of 1, and 1 * -1 gives -1.
  EXPECT_EQ(part->transform->LocalScale().x, -1.f);
  // The renderer is on the child, so the order must have reached it from a spawn that was given
  // only the root's tag.
  EXPECT_EQ(part->GetComponentInChildren<engine::SpriteRenderer>()->sortingOrder, 12);
}

}  // namespace
