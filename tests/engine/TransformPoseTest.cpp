// A transform's pose as its readers see it, however its local rotation was last set, and the marking
// of what lies below a moved transform.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Transform.h"

namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }
bool SameBits(const Quaternion& a, const Quaternion& b) {
  return Bits(a.x) == Bits(b.x) && Bits(a.y) == Bits(b.y) && Bits(a.z) == Bits(b.z) && Bits(a.w) == Bits(b.w);
}
bool SameBits(const Vector3& a, const Vector3& b) {
  return Bits(a.x) == Bits(b.x) && Bits(a.y) == Bits(b.y) && Bits(a.z) == Bits(b.z);
}

struct TurnCase {
  const char* name;
  std::vector<Vector3> turns;  // set one after another, nobody reading in between
};

class TransformTurns : public ::testing::TestWithParam<TurnCase> {};

// Whatever the turns before it, a transform reads as one given only the last turn, to the bit.
TEST_P(TransformTurns, ReadAsTheLastTurnGivenAlone) {
  TestWorld world;
  engine::Scene& s = world.Load(2, [](engine::Scene&) {});
  engine::GameObject* root = s.CreateObject("Root");
  root->transform->SetPosition({3.f, 1.f, 0.f});
  engine::GameObject* limb = s.CreateObject("Limb", root->transform);
  engine::GameObject* hand = s.CreateObject("Hand", limb->transform);
  hand->transform->SetLocalPosition({0.f, -1.f, 0.f});
  engine::GameObject* alone = s.CreateObject("Alone", root->transform);
  engine::GameObject* aloneHand = s.CreateObject("AloneHand", alone->transform);
  aloneHand->transform->SetLocalPosition({0.f, -1.f, 0.f});

  (void)hand->transform->Position();  // read once, so the turns below must be seen
  for (const Vector3& turn : GetParam().turns) limb->transform->SetLocalEulerAngles(turn);
  alone->transform->SetLocalEulerAngles(GetParam().turns.back());

  EXPECT_TRUE(SameBits(limb->transform->Rotation(), alone->transform->Rotation()));
  EXPECT_TRUE(SameBits(hand->transform->Position(), aloneHand->transform->Position()));
  EXPECT_TRUE(SameBits(hand->transform->Right(), aloneHand->transform->Right()));
  EXPECT_TRUE(SameBits(limb->transform->LocalEulerAngles(), GetParam().turns.back()));
  EXPECT_EQ(limb->transform->WorldAngleZ(), alone->transform->WorldAngleZ());
}

INSTANTIATE_TEST_SUITE_P(
    Turns, TransformTurns,
    ::testing::Values(TurnCase{"OneTurnAboutZ", {{0.f, 0.f, 37.f}}},
                      TurnCase{"ManyTurnsAboutZ", {{0.f, 0.f, 10.f}, {0.f, 0.f, -80.f}, {0.f, 0.f, 212.f}}},
                      TurnCase{"TurnsAboutEveryAxis", {{0.f, 0.f, 5.f}, {20.f, 30.f, 40.f}}},
                      TurnCase{"BackToNoTurn", {{15.f, 0.f, 45.f}, {0.f, 0.f, 0.f}}}),
    [](const ::testing::TestParamInfo<TurnCase>& turn) { return turn.param.name; });

// A rotation given as a quaternion is kept as given, even just after Euler angles were set: it is not
// made again from the angles it is read back as.
TEST(TransformTurn, ARotationSetAfterEulerAnglesIsKeptAsGiven) {
  TestWorld world;
  engine::Scene& s = world.Load(2, [](engine::Scene&) {});
  engine::GameObject* limb = s.CreateObject("Limb");
  const Quaternion given = Quaternion::Euler({0.f, 0.f, 33.3f}) * Quaternion::Euler({0.f, 0.f, 0.7f});
  limb->transform->SetLocalEulerAngles({0.f, 0.f, 90.f});
  limb->transform->SetRotation(given);
  EXPECT_TRUE(SameBits(limb->transform->Rotation(), given));
}

// Moving the root reaches every transform below it, a long chain's far end too, and each one's stamp
// moves, so the physics step sees them all.
TEST(TransformMarking, MovingTheRootReachesEveryTransformBelowItHoweverDeep) {
  TestWorld world;
  engine::Scene& s = world.Load(2, [](engine::Scene&) {});
  constexpr int DEPTH = 70;
  std::vector<Transform*> below;
  engine::GameObject* root = s.CreateObject("Root");
  Transform* parent = root->transform;
  for (int i = 0; i < DEPTH; ++i) {
    Transform* link = s.CreateObject("Link", parent)->transform;
    link->SetLocalPosition({0.f, 1.f, 0.f});
    Transform* side = s.CreateObject("Side", link)->transform;
    side->SetLocalPosition({1.f, 0.f, 0.f});
    below.push_back(link);
    below.push_back(side);
    parent = link;
  }
  std::vector<Vector3> before;
  std::vector<std::uint64_t> stamps;
  for (Transform* t : below) {
    before.push_back(t->Position());
    stamps.push_back(t->ChangeStamp());
  }
  root->transform->SetPosition({5.f, 0.f, 0.f});
  for (std::size_t i = 0; i < below.size(); ++i) {
    EXPECT_EQ(below[i]->Position().x, before[i].x + 5.f) << "transform " << i << " below the root";
    EXPECT_NE(below[i]->ChangeStamp(), stamps[i]);
  }
}

}  // namespace
