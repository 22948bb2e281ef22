/*
 * Follows the supply pig through its runs across the level and the egg it carries through being
 * shot. StartDelivering flips the direction, puts the pig at the side it now runs away from and
 * shows the egg; the run ends once the pig is past the limit on the far side. A bullet that hits
 * the egg swaps it for two pooled halves and one pooled supply item, which the tests find by name
 * among the scene's active objects.
 */
#include <cmath>
#include <string>

#include "CompanionWorld.h"
#include "collectables/BrokenEggController.h"
#include "collectables/EggController.h"
#include "collectables/PigController.h"
#include "content/collectables/PigTemplate.h"
#include "engine/anim/Animator.h"
#include "pools/BulletPooler.h"

namespace {

class PigDelivery : public CompanionWorld {
 protected:
  // Runs inside SetUp's scene load, so the pig and the bullet pool exist before the first frame.
  void Build(engine::Scene& scene) override {
    pig = content::BuildPig(scene);
    bullets = content::BuildBulletPooler(scene);
  }

  float PigX() const { return pig->transform->Position().x; }
  // Runs until the pig's delivery is over (at most a minute).
  void RunToTheEnd() {
    // 3600 frames are a minute at 60 frames a second. A failed ASSERT here leaves just this
    // helper; the calling test goes on.
    for (int i = 0; i < 3600 && pig->isDelivering; ++i) world.Frames(1);
    ASSERT_FALSE(pig->isDelivering);
  }
  // The active copy of a pooled object named name, if any.
  engine::GameObject* Active(std::string_view name) {
    for (const auto& object : world.Scene().Objects()) {
      if (object->name == name && object->ActiveSelf()) return object.get();
    }
    return nullptr;
  }

  PigController* pig = nullptr;
  BulletPooler* bullets = nullptr;
};

TEST_F(PigDelivery, ConsecutiveDeliveriesAlternateSides) {
  EXPECT_FALSE(pig->isDelivering);
  EXPECT_FALSE(pig->egg->ActiveSelf()) << "no egg before the first run";
  pig->direction = -1;  // it left to the left last time: it comes back from there

  // The start flips -1 to 1, so the pig enters at -13.2 and runs right. The art faces left, which
  // is why running right needs a negative x scale.
  pig->StartDelivering();
  EXPECT_EQ(pig->direction, 1);
  EXPECT_FLOAT_EQ(PigX(), -13.2f);
  EXPECT_FLOAT_EQ(pig->transform->LocalScale().x, -0.95f) << "mirrored to face right";
  EXPECT_TRUE(pig->egg->ActiveSelf());
  world.Seconds(1.f);
  EXPECT_NEAR(PigX(), -13.2f + pig->speed, 0.1f) << "runs right at its speed";
  RunToTheEnd();
  EXPECT_GE(PigX(), pig->limitPosX);

  // The second start flips 1 back to -1, and the side and the mirroring flip with it.
  pig->StartDelivering();
  EXPECT_EQ(pig->direction, -1);
  EXPECT_FLOAT_EQ(PigX(), 13.2f);
  EXPECT_FLOAT_EQ(pig->transform->LocalScale().x, 0.95f);
  world.Seconds(1.f);
  EXPECT_LT(PigX(), 13.2f);
  RunToTheEnd();
  EXPECT_LE(PigX(), -pig->limitPosX);
}

TEST_F(PigDelivery, ASecondStartDuringARunIsIgnored) {
  pig->StartDelivering();
  const int direction = pig->direction;
  // Lets the pig get well away from its start, so that a restart would show as a jump in x.
  world.Seconds(2.f);
  const float x = PigX();
  pig->StartDelivering();
  EXPECT_EQ(pig->direction, direction);
  EXPECT_FLOAT_EQ(PigX(), x) << "no jump back to the start";
  EXPECT_TRUE(pig->isDelivering);
}

TEST_F(PigDelivery, EachSupplyItemHasAFifthOfTheDraws) {
  struct Case {
    float draw;
    const char* item;
  };
  // The upper bound of a share belongs to it: 0.2 still gives PotOfGold and 0.21 already gives
  // Wings. Both ends of the range, 0 and 1, must give an item.
  const Case cases[] = {{0.f, "PotOfGold"},  {0.2f, "PotOfGold"}, {0.21f, "Wings"},   {0.4f, "Wings"},
                        {0.5f, "MedKit"},    {0.6f, "MedKit"},    {0.7f, "Antidote"}, {0.8f, "Antidote"},
                        {0.81f, "StimPack"}, {1.f, "StimPack"}};
  for (const Case& c : cases) EXPECT_EQ(EggController::SupplyItemOf(c.draw), c.item) << c.draw;
}

TEST_F(PigDelivery, AShotBreaksTheEggIntoHalvesAndDropsItsSupplyItem) {
  pig->direction = -1;
  pig->StartDelivering();
  world.Seconds(4.f);
  engine::GameObject* egg = pig->egg;
  // A copy taken before the shot, to compare with where the item turns up.
  const engine::Vector3 at = egg->transform->Position();
  // Starts 2.5 units to the left of the egg, behind the pig as it runs right, and has 12 frames
  // (0.2 seconds) to catch up and hit.
  bullets->SpawnFromPool("small bullet 1", {at.x - 2.5f, at.y, 0.f}, {}, 1.f, nullptr);
  world.Frames(12);

  EXPECT_FALSE(egg->ActiveSelf());
  engine::GameObject* item = nullptr;
  // Counting over all five tags catches a second item as well as a missing one.
  int items = 0;
  for (const char* tag : {"PotOfGold", "Wings", "MedKit", "Antidote", "StimPack"}) {
    if (engine::GameObject* found = Active(tag)) {
      item = found;
      ++items;
    }
  }
  ASSERT_EQ(items, 1) << "one supply item";
  ASSERT_NE(item, nullptr);
  EXPECT_LT(std::fabs(item->transform->Position().x - at.x), 1.f) << "where the egg was";
  engine::GameObject* upper = Active("BrokenUpperEgg");
  engine::GameObject* lower = Active("BrokenLowerEgg");
  ASSERT_TRUE(upper && lower);
  // Both halves start from the same egg, so they get 0.4 seconds to move apart before their x
  // positions are compared.
  world.Seconds(0.4f);
  EXPECT_LT(upper->transform->Position().x, lower->transform->Position().x) << "thrown to their sides";
  world.Seconds(1.5f);
  EXPECT_TRUE(upper->GetComponent<engine::Animator>()->GetBool(BrokenEggController::IS_FADING))
      << "fading on the ground";
  EXPECT_GT(item->transform->Position().y, GROUND_TOP) << "the item lies on the ground";
  world.Seconds(1.f);
  EXPECT_FALSE(upper->ActiveSelf()) << "gone after its lifetime";

  // A start during a run is ignored, so this one has to finish before the next can bring the egg
  // back.
  RunToTheEnd();
  pig->StartDelivering();
  EXPECT_TRUE(egg->ActiveSelf()) << "the next run brings a new egg";
}

}  // namespace
