/*
 * Checks that looking up a component by its exact type gives the right answer when many types
 * compete for the same remembered slots. One test fills an object with 24 generated component
 * types and finds each of them through GetComponent, next to a panel holding other types. The
 * other puts ExactType's answers beside a plain typeid comparison. Both repeat their questions, so
 * answers given after types have been remembered are checked as well as the first ones.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Component.h"
#include "engine/core/ExactType.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// More kinds of component than ExactType keeps slots for, so remembered types share slots.
template <int N>
class Part final : public engine::Component {};

// The comma fold runs left to right, so the parts are added in the order of their numbers, which
// the first test relies on.
template <int... N>
void AddParts(engine::GameObject& object, std::integer_sequence<int, N...> /*parts*/) {
  (object.AddComponent<Part<N>>(), ...);
}

// A braced list is evaluated in order, so element i is the result for Part<i>, or null if the
// object has none.
template <int... N>
std::vector<engine::Component*> FoundParts(const engine::GameObject& object,
                                           std::integer_sequence<int, N...> /*parts*/) {
  return {object.GetComponent<Part<N>>()...};
}

using Parts = std::make_integer_sequence<int, 24>;

TEST(ExactTypeTest, FinalComponentsAreFoundByTheirExactTypeAmongManyOthersAskedAgainAndAgain) {
  TestWorld world;
  engine::GameObject* crowded = nullptr;
  engine::GameObject* panel = nullptr;
  world.Load(2, [&](engine::Scene& s) {
    crowded = s.CreateObject("Crowded");
    AddParts(*crowded, Parts{});
    panel = engine::RectTransform::Create(s, "Panel", nullptr)->gameObject;
    panel->AddComponent<engine::Image>();
    panel->AddComponent<engine::CanvasGroup>();
  });
  world.Frames(1);
  for (int round = 0; round < 3; ++round) {
    const std::vector<engine::Component*> found = FoundParts(*crowded, Parts{});
    // The one component left out is the transform. This must stop the test on failure, since the
    // loop below indexes by it.
    ASSERT_EQ(found.size(), crowded->Components().size() - 1);
    for (std::size_t i = 0; i < found.size(); ++i) {
      // The transform comes first, then the parts in the order they were added.
      EXPECT_EQ(found[i], crowded->Components()[i + 1].get()) << "part " << i << ", round " << round;
    }
    // Absent types must give null, even after the lookups above have filled the slots with other
    // types.
    EXPECT_EQ(crowded->GetComponent<engine::CanvasGroup>(), nullptr);
    EXPECT_EQ(crowded->GetComponent<engine::Image>(), nullptr);
    EXPECT_NE(panel->GetComponent<engine::CanvasGroup>(), nullptr);
    EXPECT_NE(panel->GetComponent<engine::Image>(), nullptr);
    EXPECT_NE(panel->GetComponent<engine::RectTransform>(), nullptr);
    EXPECT_EQ(panel->GetComponent<Part<3>>(), nullptr);
  }
}

TEST(ExactTypeTest, ItAgreesWithTheStandardComparisonForEveryPairAskedTwice) {
  // Component is the base of the others, so it shows that a related type does not count as a
  // match.
  const std::vector<const std::type_info*> types = {
      &typeid(Part<0>),           &typeid(Part<1>),
      &typeid(Part<2>),           &typeid(engine::Image),
      &typeid(Part<3>),           &typeid(engine::CanvasGroup),
      &typeid(engine::Component), &typeid(engine::RectTransform)};
  // The second round asks again after the other types have had their turn, when a slot may hold a
  // different type.
  for (int round = 0; round < 2; ++round) {
    for (const std::type_info* type : types) {
      EXPECT_EQ(engine::ExactType<Part<1>>::Of(*type), *type == typeid(Part<1>)) << type->name();
      EXPECT_EQ(engine::ExactType<engine::Image>::Of(*type), *type == typeid(engine::Image)) << type->name();
      EXPECT_EQ(engine::ExactType<engine::CanvasGroup>::Of(*type), *type == typeid(engine::CanvasGroup))
          << type->name();
    }
  }
}

}  // namespace
