#pragma once
// An item's view on the inventory tab: a tap opens its upgrade and sale panel; a drag carries it
// over the grid's cells and the equipment slots, colours the one under it green where it may be let
// go and red where not, scrolls the grid near its top and bottom, and on release places the item
// (equipping, unequipping or swapping) or sends it back where it came from.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandler.h"
#include "state/Item.h"

namespace engine {
class Canvas;
class CanvasGroup;
class DropTarget;
class Image;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

class InventoryItemController final : public engine::Behaviour, public engine::PointerHandler {
 public:
  // Runs on creation and whenever the grid's loader has placed the view.
  void Init();
  void Awake() override { Init(); }
  void Update() override;

  unsigned HandledEvents() const override { return POINTER_DOWN | POINTER_UP | BEGIN_DRAG | DRAG | END_DRAG; }
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

  // Colours the slot or slots that take the item's kind.
  void SetMatchedEquipmentSlotColor();
  // Not equipped any more, in the record (not saved).
  void Unequip();
  // "+level" on the view's level label.
  void ShowLevelText();
  // After a sale: to the removed-items pool, hidden, for good.
  void RemoveFromInventory();

  // The view keeps its own copy of the item; changes reach the record through its id.
  void SetItem(const Item& shownItem) { item = shownItem; }
  const Item& GetItem() const { return item; }
  void SetCellParent(engine::Transform* parent) { cellParent = parent; }
  engine::Transform* CellParent() const { return cellParent; }
  bool IsDragged() const { return isDragged; }

  // The cells and slots the view covers during a drag, nearest first after each movement.
  const std::vector<engine::Image*>& EnteredCells() const { return currentEnterdCells; }
  const std::vector<engine::Image*>& EnteredEquipmentCells() const { return currentEnterdEquipmentCells; }

 private:
  // What the view covers now, compared with the lists: new ones join, gone ones leave and lose
  // their colour.
  void TrackOverlaps();
  void ColourCells();
  void DropOnCells();
  void DropOnEquipmentSlot();
  // Whether the record would be left with no equipped gun were this gun taken off its slot.
  bool IsLastGun() const;

  engine::RectTransform* rectTransform = nullptr;
  engine::Canvas* canvas = nullptr;
  engine::CanvasGroup* canvasGroup = nullptr;
  engine::Transform* inventoryContent = nullptr;
  engine::ScrollRect* scrollView = nullptr;
  engine::Transform* cellParent = nullptr;
  Item item;
  bool isClicked = false;
  bool isDragged = false;
  float scrollUpperPosY = 290.f;
  float scrollLowerPosY = -400.f;
  float speed = 5.f;
  std::vector<engine::Image*> currentEnterdCells;
  std::vector<engine::Image*> currentEnterdEquipmentCells;
  std::vector<engine::DropTarget*> overlapScratch_;
};
