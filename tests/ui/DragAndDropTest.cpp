// What drag and drop needs of the interface: a dragged element that moves with the finger and lets
// the pointer through, drop targets found under it (only where they show), and a scroll view moved
// by code while a drag is held near its edge.

#include <algorithm>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DropTarget.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::Vector2;

// Moves its element with the drag and lets pointers through it meanwhile; notes the targets of kind
// 1 under it after each movement, nearest first.
class Dragged final : public engine::Component, public engine::PointerHandler {
 public:
  unsigned HandledEvents() const override { return BEGIN_DRAG | DRAG | END_DRAG; }
  void OnBeginDrag(const engine::PointerEvent&) override {
    gameObject->GetComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  }
  void OnDrag(const engine::PointerEvent& e) override {
    auto* rect = gameObject->GetComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(rect->AnchoredPosition() + e.delta);
    under.clear();
    engine::DropTarget::Overlapping(rect->ScreenRect(), 1, under);
    engine::DropTarget::SortByDistance(under, transform->Position());
    hovered = e.hovered;
  }
  void OnEndDrag(const engine::PointerEvent&) override {
    gameObject->GetComponent<engine::CanvasGroup>()->blocksRaycasts = true;
  }
  std::vector<engine::DropTarget*> under;
  engine::GameObject* hovered = nullptr;
};

class DragAndDropTest : public UiFixture {
 protected:
  engine::DropTarget* Target(const char* name, engine::Transform* parent, Vector2 centre, int kind = 1) {
    engine::Image* box = Box(name, parent, centre, {100.f, 100.f});
    return box->gameObject->AddComponent<engine::DropTarget>(kind);
  }
  Dragged* Piece(Vector2 centre) {
    engine::Image* box = Box("Piece", nullptr, centre, {80.f, 80.f});
    box->gameObject->AddComponent<engine::CanvasGroup>();
    return box->gameObject->AddComponent<Dragged>();
  }
  // Canvas point to pixel at the reference size.
  static Vector2 Pixel(Vector2 canvas) { return {960.f + canvas.x, 540.f - canvas.y}; }
};

TEST_F(DragAndDropTest, TheTargetsUnderADraggedElementComeNearestFirstAndOnlyOfTheirKind) {
  engine::DropTarget* left = Target("Left", nullptr, {-60.f, 0.f});
  engine::DropTarget* right = Target("Right", nullptr, {60.f, 0.f});
  engine::DropTarget* other = Target("Other", nullptr, {0.f, 0.f}, 2);
  Dragged* piece = Piece({0.f, 300.f});
  Ready();
  Down(0, Pixel({0.f, 300.f}));
  MoveTo(0, Pixel({0.f, 200.f}));
  EXPECT_TRUE(piece->under.empty());
  MoveTo(0, Pixel({20.f, 10.f}));
  ASSERT_EQ(piece->under.size(), 2u);
  EXPECT_EQ(piece->under[0], right);
  EXPECT_EQ(piece->under[1], left);
  // The dragged element lets the pointer through to what lies under it (the top-most there).
  EXPECT_EQ(piece->hovered, other->gameObject);
  Up(0, Pixel({20.f, 10.f}));
  // A switched-off target is under nothing.
  left->SetEnabled(false);
  const auto& live = engine::DropTarget::Live();
  EXPECT_EQ(std::find(live.begin(), live.end(), left), live.end());
}

TEST_F(DragAndDropTest, ATargetScrolledOutOfItsViewIsNotUnderAnything) {
  engine::Image* view = Box("View", nullptr, {0.f, 0.f}, {200.f, 200.f});
  auto* scroll = view->gameObject->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  engine::RectTransform* content = engine::RectTransform::Create(Scene(), "Content", view->transform);
  content->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
  content->SetPivot({0.5f, 1.f});
  content->SetSizeDelta({200.f, 600.f});
  scroll->SetContent(content);
  engine::DropTarget* low =
      Target("Low", content->transform, {0.f, -250.f});  // 250 below the content's middle
  Ready();
  Draw();
  engine::Rect shown;
  EXPECT_FALSE(low->VisibleScreenRect(shown));
  // Moved by code, as a drag held at the edge would: the limits hold.
  EXPECT_FLOAT_EQ(scroll->ScrollBy({0.f, 300.f}).y, 300.f);
  EXPECT_FLOAT_EQ(scroll->ScrollBy({0.f, 300.f}).y, 100.f);
  EXPECT_FLOAT_EQ(scroll->ScrollBy({0.f, 50.f}).y, 0.f);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.f);
  EXPECT_TRUE(low->VisibleScreenRect(shown));
  EXPECT_FLOAT_EQ(shown.height, 100.f);
  EXPECT_FLOAT_EQ(scroll->ScrollBy({0.f, -1000.f}).y, -400.f);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.f);
}

}  // namespace
