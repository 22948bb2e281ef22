/*
 * Runs scene loads and transform parenting in a TestWorld that advances by whole frames. Small
 * behaviours added in the setup lambdas note the engine's calls on them, and the tests step some
 * frames and then compare those notes. What must outlive a scene (the persistent object, the time
 * scale) is checked after another load.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"

namespace {

class Manager final : public engine::Behaviour, public engine::SceneInstance<Manager> {
 public:
  void Awake() override { RegisterInstance(this); }
};

// Leaves its scene from inside its own Awake, while the objects created beside it are being woken
// too. The count shows later whether it still gets its updates.
class Survivor final : public engine::Behaviour {
 public:
  void Awake() override { GetSceneManager().DontDestroyOnLoad(gameObject); }
  void Update() override { ++updates; }
  int updates = 0;
};

TEST(SceneManager, LoadDestroysAllButSurvivorsAndClearsInstances) {
  TestWorld world;
  auto& scenes = world.Engine().sceneManager;
  Survivor* survivor = nullptr;
  scenes.Register(3, "Next", [](engine::Scene& s) { s.CreateObject("Fresh"); });
  world.Load(2, [&](engine::Scene& s) {
    s.CreateObject("Manager")->AddComponent<Manager>();
    s.CreateObject("Doomed");
    survivor = s.CreateObject("Ads")->AddComponent<Survivor>();
  });
  world.Frames(1);
  ASSERT_NE(Manager::Instance, nullptr);
  // The load moves on only as frames run, so the loop samples progress after each frame and gives
  // up after ten.
  auto op = scenes.LoadSceneAsync(3);
  std::vector<float> progress;
  for (int i = 0; i < 10 && !op->isDone; ++i) {
    world.Frames(1);
    progress.push_back(op->progress);
  }
  ASSERT_TRUE(op->isDone);
  EXPECT_GE(progress.size(), 3u) << "progress is reported over several frames";
  EXPECT_FLOAT_EQ(op->progress, 1.f);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_EQ(world.Scene().BuildIndex(), 3);
  EXPECT_EQ(world.Scene().Find("Doomed"), nullptr);
  EXPECT_NE(world.Scene().Find("Fresh"), nullptr);
  // The manager went with the old scene, so a pointer left here would dangle.
  EXPECT_EQ(Manager::Instance, nullptr);
  // Taken after the load, so the updates made during it don't matter and two frames must add
  // exactly two.
  const int before = survivor->updates;
  world.Frames(2);
  EXPECT_EQ(survivor->updates, before + 2) << "the surviving object keeps running";
  EXPECT_EQ(survivor->gameObject->GetScene(), &scenes.PersistentScene());
}

// Counts the behaviours of a scene that woke and started.
class Counted final : public engine::Behaviour {
 public:
  void Awake() override { ++woke; }
  void Start() override { ++started; }
  static inline int woke = 0;
  static inline int started = 0;
};

TEST(SceneManager, AnObjectLeavingForThePersistentSceneInItsAwakeLeavesTheOthersAwake) {
  // Static counts last from one test to the next, so they are zeroed before the load wakes
  // anything.
  Counted::woke = Counted::started = 0;
  TestWorld world;
  Survivor* survivor = nullptr;
  world.Load(2, [&](engine::Scene& s) {
    s.CreateObject("A")->AddComponent<Counted>();
    survivor = s.CreateObject("Ads")->AddComponent<Survivor>();
    // Two objects follow the leaving one to expose a skipped entry: in A, Ads, B, C, taking out
    // index 1 moves B into its place, and a loop stepping on to index 2 would wake C but miss B.
    s.CreateObject("B")->AddComponent<Counted>();
    s.CreateObject("C")->AddComponent<Counted>();
  });
  world.Frames(2);
  EXPECT_EQ(Counted::woke, 3);
  EXPECT_EQ(Counted::started, 3);
  EXPECT_TRUE(survivor->HasStarted());
  EXPECT_EQ(survivor->updates, 2);
}

TEST(SceneManager, TimeScaleSurvivesSceneLoads) {
  TestWorld world;
  world.Load(2, [](engine::Scene&) {});
  world.Engine().SetTimeScale(0.f);
  world.Engine().sceneManager.LoadScene(2);
  world.Frames(2);
  EXPECT_EQ(world.Engine().time.timeScale, 0.f);
}

TEST(Transform, ParentingKeepsOrResetsTheWorldPoseAndFindsChildrenByPath) {
  TestWorld world;
  engine::Scene& s = world.Load(2, [](engine::Scene&) {});
  engine::GameObject* root = s.CreateObject("Root");
  root->transform->SetPosition({10.f, 0.f, 0.f});
  root->transform->SetLocalEulerAngles({0.f, 0.f, 90.f});
  root->transform->SetLocalScale({2.f, 2.f, 1.f});
  engine::GameObject* arm = s.CreateObject("Arm");
  arm->transform->SetPosition({10.f, 4.f, 0.f});
  // Keeping the world pose rewrites the local one: the arm gets a local turn of -90 degrees and a
  // scale of 0.5 to cancel the root's.
  arm->transform->SetParent(root->transform, true);
  EXPECT_NEAR(arm->transform->Position().x, 10.f, 1e-5f);
  EXPECT_NEAR(arm->transform->Position().y, 4.f, 1e-5f);
  EXPECT_NEAR(arm->transform->LocalPosition().x, 2.f, 1e-5f);  // 4 up is 2 along the turned, doubled x
  engine::GameObject* hand = s.CreateObject("Hand");
  // Without keeping the pose, the hand's local zero is now read from the arm, which puts it at
  // world y 4.
  hand->transform->SetParent(arm->transform, false);
  EXPECT_EQ(root->FindChild("Arm/Hand"), hand);
  EXPECT_EQ(root->FindChild("Arm/Foot"), nullptr);
  EXPECT_NEAR(hand->transform->Position().y, 4.f, 1e-5f);
  // Kept pose: the arm's own turn and scale undo the root's, so the hand moves along world x.
  hand->transform->SetLocalPosition({1.f, 0.f, 0.f});
  EXPECT_NEAR(hand->transform->Position().x, 11.f, 1e-5f);
  EXPECT_NEAR(hand->transform->Position().y, 4.f, 1e-5f);
  EXPECT_NEAR(hand->transform->WorldAngleZ(), 0.f, 1e-4f);
  EXPECT_NEAR(root->transform->WorldAngleZ(), 90.f, 1e-4f);
}

}  // namespace
