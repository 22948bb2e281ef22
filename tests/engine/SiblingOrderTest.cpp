// Moving an object among its siblings: the later sibling draws above the earlier ones.

#include <gtest/gtest.h>

#include "TestWorld.h"

// First starts at index 0 of three and must end at 2, which moves Second to 0 and Third to 1. Its
// own child is created last in the scene, yet must not count, as an index is relative to one
// parent.
TEST(SiblingOrder, LastSiblingIsLastAmongThoseOfItsParentWhateverItsOwnChildren) {
  TestWorld world;
  engine::Scene& scene = world.Load(1, [](engine::Scene& s) {
    engine::GameObject* parent = s.CreateObject("Parent");
    engine::GameObject* first = s.CreateObject("First", parent->transform);
    s.CreateObject("Second", parent->transform);
    s.CreateObject("Third", parent->transform);
    s.CreateObject("Own child", first->transform);
  });
  engine::Transform* first = scene.Find("First")->transform;
  first->SetAsLastSibling();
  EXPECT_EQ(first->SiblingIndex(), 2);
  EXPECT_EQ(first->Parent()->GetChild(2), first);
  EXPECT_EQ(first->Parent()->GetChild(0)->gameObject->name, "Second");
}
