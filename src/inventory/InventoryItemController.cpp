/*
 * Lets the player drag an item's view between the grid and the equipment slots, and writes the
 * outcome to GameInfoManager's record. OnBeginDrag lifts the view onto the canvas, OnDrag moves it
 * and keeps two lists of the cells and slots beneath it, and OnEndDrag hands it to the front entry
 * of each list that isn't empty. cellParent is the view's home throughout: an accepted drop
 * changes it, a refused one leaves it, and OnEndDrag then puts the view there. Init has to run
 * first, as it caches the components and the home.
 */
#include "inventory/InventoryItemController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TextFormat.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DropTarget.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "inventory/ArmorEquipmentSlot.h"
#include "inventory/BackpackEquipmentSlot.h"
#include "inventory/BootEquipmentSlot.h"
#include "inventory/CanvasUI.h"
#include "inventory/EquipmentSlot.h"
#include "inventory/GunEquipmentSlot.h"
#include "inventory/GunEquipmentSlot2.h"
#include "inventory/HelmetEquipmentSlot.h"
#include "inventory/InventoryContent.h"
#include "inventory/InventoryPanel.h"
#include "inventory/InventoryTags.h"
#include "inventory/ItemSlot.h"
#include "inventory/NecklaceEquipmentSlot.h"
#include "inventory/PetEquipmentSlot.h"
#include "inventory/RemovedItemsPool.h"
#include "inventory/RingEquipmentSlot.h"
#include "services/SoundConstant.h"
#include "services/SoundManager.h"
#include "state/GameInfoManager.h"
#include "tables/InventoryConstant.h"

namespace {

using engine::Image;
using engine::Transform;

constexpr float DRAGGED_OPACITY = 0.6f;
// Space reserved up front so that tracking seldom allocates during a drag; it is not a limit, as
// the lists can still grow.
constexpr std::size_t TRACKED_CAPACITY = 16;

// Paints the one slot registered for Kind; a scene without that slot is skipped.
template <class Kind>
void Colour(engine::Color colour) {
  if (Kind::Instance) {
    if (auto* image = Kind::Instance->gameObject->template GetComponent<Image>()) image->color = colour;
  }
}

bool Contains(const std::vector<Image*>& list, Image* image) {
  return std::find(list.begin(), list.end(), image) != list.end();
}

// Insertion sort, nearest first, in place. It compares squared distances, which order the same as
// real ones without a square root, and ignores z. Squared distances 9, 1, 4 end up as 1, 4, 9. The
// list is sorted again on each move, so it is usually almost in order already and little is
// shifted.
void SortByDistance(std::vector<Image*>& list, engine::Vector3 point) {
  for (std::size_t i = 1; i < list.size(); ++i) {
    Image* moving = list[i];
    const engine::Vector3 m = moving->transform->Position();
    const float d = (m.x - point.x) * (m.x - point.x) + (m.y - point.y) * (m.y - point.y);
    std::size_t j = i;
    while (j > 0) {
      const engine::Vector3 p = list[j - 1]->transform->Position();
      // Stopping on equal distances keeps ties in their old order, so the chosen cell does not
      // flicker between two equally near ones.
      if ((p.x - point.x) * (p.x - point.x) + (p.y - point.y) * (p.y - point.y) <= d) break;
      list[j] = list[j - 1];
      --j;
    }
    list[j] = moving;
  }
}

void PlayDrop() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffect(SoundConstant::SFX_DROP_ITEM);
}

// The cell of a joint's row named "Cell" and digit.
Image* SiblingCell(const Transform& joint, char digit) {
  const Transform* row = joint.Parent();
  if (!row) return nullptr;
  for (const Transform* sibling : row->Children()) {
    const std::string& name = sibling->gameObject->name;
    // The length test keeps out joints such as "Cell1-2", which begin with "Cell1" too.
    if (name.size() == 5 && name.starts_with("Cell") && name[4] == digit)
      return sibling->gameObject->GetComponent<Image>();
  }
  return nullptr;
}

}  // namespace

void InventoryItemController::Init() {
  rectTransform = gameObject->GetComponent<engine::RectTransform>();
  canvasGroup = gameObject->GetComponent<engine::CanvasGroup>();
  // The canvas and the content are found through their Instance, so both must have registered
  // before this runs. If either is absent its pointer stays null, and dragging works without
  // scaling or scrolling.
  canvas = CanvasUI::Instance ? CanvasUI::Instance->gameObject->GetComponent<engine::Canvas>() : nullptr;
  inventoryContent = InventoryContent::Instance ? InventoryContent::Instance->transform : nullptr;
  scrollView =
      inventoryContent ? inventoryContent->gameObject->GetComponentInParent<engine::ScrollRect>() : nullptr;
  // The view must already sit in its cell or slot here, because this parent becomes its home.
  cellParent = transform->Parent();
  isClicked = false;
  isDragged = false;
  scrollUpperPosY = 290.f;
  scrollLowerPosY = -400.f;
  speed = 5.f;
  currentEnterdCells.clear();
  currentEnterdCells.reserve(TRACKED_CAPACITY);
  currentEnterdEquipmentCells.reserve(TRACKED_CAPACITY);
  overlapScratch_.reserve(TRACKED_CAPACITY * 4);
}

// Only a possible click so far: OnBeginDrag clears the flag, so releasing a dragged item does not
// open the upgrade and sell panel.
void InventoryItemController::OnPointerDown(const engine::PointerEvent& /*event*/) { isClicked = true; }

void InventoryItemController::OnPointerUp(const engine::PointerEvent& /*event*/) {
  if (!isClicked) return;
  isClicked = false;
  if (InventoryPanel::Current) InventoryPanel::Current->OpenUpgradeSellPanel(gameObject, item);
}

void InventoryItemController::OnBeginDrag(const engine::PointerEvent& /*event*/) {
  isClicked = false;
  isDragged = true;
  // The lists start with the place the item comes from, so TrackOverlaps treats it like any other
  // cell and restores its colour once the view has left it.
  currentEnterdCells.clear();
  currentEnterdEquipmentCells.clear();
  if (cellParent && cellParent->gameObject->CompareTag(inventory_tags::ITEM_SLOT)) {
    const std::string& name = cellParent->gameObject->name;
    // A two-cell item hangs on a joint named after its cells: "Cell1-2" has '1' at index 4 and '2'
    // at index 6, which gives Cell1 and Cell2 of the same row. The size test keeps both indexes in
    // range.
    if (name.find('-') != std::string::npos && name.size() >= 7) {
      for (const char digit : {name[4], name[6]}) {
        if (Image* cell = SiblingCell(*cellParent, digit)) currentEnterdCells.push_back(cell);
      }
    } else if (auto* image = cellParent->gameObject->GetComponent<Image>()) {
      currentEnterdCells.push_back(image);
    }
  }
  if (cellParent && cellParent->gameObject->CompareTag(inventory_tags::EQUIPMENT_SLOT)) {
    if (auto* image = cellParent->gameObject->GetComponent<Image>())
      currentEnterdEquipmentCells.push_back(image);
  }
  // Above every panel while it moves.
  if (CanvasUI::Instance) {
    // cellParent is not touched, so it still tells where the item came from.
    transform->SetParent(CanvasUI::Instance->transform, true);
    transform->SetAsLastSibling();
  }
  if (canvasGroup) {
    canvasGroup->blocksRaycasts = false;
    canvasGroup->alpha = DRAGGED_OPACITY;
  }
}

void InventoryItemController::OnDrag(const engine::PointerEvent& event) {
  if (!isDragged || !rectTransform) return;
  const float scale = canvas ? canvas->ScaleFactor() : 1.f;
  // The pointer's movement is divided by the canvas scale so the view keeps pace with the pointer:
  // at scale 2, a delta of 10 moves it by 5. A scale of zero or less is taken as 1 to avoid a bad
  // division.
  rectTransform->SetAnchoredPosition(rectTransform->AnchoredPosition() +
                                     event.delta / (scale > 0.f ? scale : 1.f));
  // Tracking comes after the move and before the colouring, which picks the nearest entry from the
  // lists tracking has just updated.
  TrackOverlaps();
  ColourCells();
}

// Needs rectTransform, which OnDrag has checked. The same steps serve both lists: drop the entries
// no longer covered, then add the new ones.
void InventoryItemController::TrackOverlaps() {
  const engine::Rect covered = rectTransform->ScreenRect();
  const auto track = [&](int kind, std::vector<Image*>& list, bool gunLeaving) {
    overlapScratch_.clear();
    engine::DropTarget::Overlapping(covered, kind, overlapScratch_);
    // Gone: leaves the list and loses its colour.
    for (std::size_t i = 0; i < list.size();) {
      const bool still =
          std::any_of(overlapScratch_.begin(), overlapScratch_.end(),
                      [&](const engine::DropTarget* t) { return t->gameObject == list[i]->gameObject; });
      // The index moves on only when an entry stays. Erasing entry 0 of A, B, C puts B at 0, and
      // stepping on would skip it.
      if (still) {
        ++i;
        continue;
      }
      Image* left = list[i];
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      auto* slot = gunLeaving ? left->gameObject->GetComponent<ItemSlot>() : nullptr;
      if (slot) {
        slot->ResetColor();
      } else {
        left->color = InventoryConstant::COLOR_ITEM_SLOT_NORMAL;
      }
    }
    for (engine::DropTarget* target : overlapScratch_) {
      auto* image = target->gameObject->GetComponent<Image>();
      // Cells already listed are not added again, so each image appears once.
      if (image && !Contains(list, image)) list.push_back(image);
    }
  };
  track(inventory_tags::CELL_TARGET, currentEnterdCells, item.type == ITEM_TYPE::GUN);
  track(inventory_tags::EQUIPMENT_TARGET, currentEnterdEquipmentCells, false);
}

// Shows what a drop would do at this moment. The emptiness and last-gun tests mirror those in
// DropOnCells, so change them together. The sorting here also matters to the drop itself, which
// takes the front of each list.
void InventoryItemController::ColourCells() {
  InventoryPanel* home = InventoryPanel::Current;
  const engine::Vector3 at = transform->Position();
  if (!currentEnterdCells.empty() && home) {
    if (item.requiredSpace == 1) {
      // Colours are reset on every move because the nearest cell may differ from the one painted
      // last time.
      home->ResetCellColors(currentEnterdCells);
      SortByDistance(currentEnterdCells, at);
      Image* nearest = currentEnterdCells.front();
      const auto* slot = nearest->gameObject->GetComponent<ItemSlot>();
      nearest->color = slot && slot->IsEmpty() ? InventoryConstant::COLOR_ITEM_SLOT_DROPPABLE
                                               : InventoryConstant::COLOR_ITEM_SLOT_UNDROPPABLE;
    } else {
      home->ResetLinkedCellColors(currentEnterdCells);
      SortByDistance(currentEnterdCells, at);
      Image* nearest = currentEnterdCells.front();
      const auto* slot = nearest->gameObject->GetComponent<ItemSlot>();
      // A larger item needs two cells: the nearest one and the neighbour closest to the view. Both
      // get the same colour, since they are accepted or refused as a pair.
      Image* neighbour = slot ? slot->GetClosestNeighbourCell(*transform) : nullptr;
      const auto* neighbourSlot = neighbour ? neighbour->gameObject->GetComponent<ItemSlot>() : nullptr;
      const bool free = slot && slot->IsEmpty() && neighbourSlot && neighbourSlot->IsEmpty() && !IsLastGun();
      const engine::Color colour = free ? InventoryConstant::COLOR_ITEM_SLOT_DROPPABLE
                                        : InventoryConstant::COLOR_ITEM_SLOT_UNDROPPABLE;
      nearest->color = colour;
      if (neighbour) neighbour->color = colour;
    }
  }
  // Done even with no equipment slot beneath, so the player sees from the start where the item
  // fits.
  SetMatchedEquipmentSlotColor();
  if (!currentEnterdEquipmentCells.empty() && home) {
    // The order decides which colour wins: the reset first, then the matching slots again, and
    // last the nearest slot, painted over either.
    home->ResetEquipmentCellsColor();
    SetMatchedEquipmentSlotColor();
    SortByDistance(currentEnterdEquipmentCells, at);
    Image* nearest = currentEnterdEquipmentCells.front();
    const auto* slot = nearest->gameObject->GetComponent<EquipmentSlot>();
    nearest->color = slot && slot->itemType == item.type ? InventoryConstant::COLOR_ITEM_SLOT_DROPPABLE
                                                         : InventoryConstant::COLOR_ITEM_SLOT_UNDROPPABLE;
  }
}

void InventoryItemController::SetMatchedEquipmentSlotColor() {
  const engine::Color matched = InventoryConstant::COLOR_MATCHED_ITEM_TYPE;
  switch (item.type) {
    case ITEM_TYPE::GUN:
      Colour<GunEquipmentSlot>(matched);
      Colour<GunEquipmentSlot2>(matched);
      break;
    case ITEM_TYPE::HELMET:
      Colour<HelmetEquipmentSlot>(matched);
      break;
    case ITEM_TYPE::ARMOR:
      Colour<ArmorEquipmentSlot>(matched);
      break;
    case ITEM_TYPE::RING:
      Colour<RingEquipmentSlot>(matched);
      break;
    case ITEM_TYPE::NECKLACE:
      Colour<NecklaceEquipmentSlot>(matched);
      break;
    case ITEM_TYPE::BOOT:
      Colour<BootEquipmentSlot>(matched);
      break;
    case ITEM_TYPE::BACKPACK:
      Colour<BackpackEquipmentSlot>(matched);
      break;
    case ITEM_TYPE::PET:
      Colour<PetEquipmentSlot>(matched);
      break;
    default:
      break;
  }
}

// Scrolls the grid while an item is held near its upper or lower edge, even if the pointer rests.
// With Init's values, a y of 300 scrolls by -5 per call and a y of -400 by 5; anything between
// -400 and 290 leaves the grid still. With no grid cell beneath the view, nothing scrolls.
void InventoryItemController::Update() {
  if (!isDragged || currentEnterdCells.empty() || !scrollView || !rectTransform) return;
  const float y = rectTransform->AnchoredPosition().y;
  // The view's limits keep the content from running past either end of the grid.
  if (y >= scrollUpperPosY) scrollView->ScrollBy({0.f, -speed});
  if (y <= scrollLowerPosY) scrollView->ScrollBy({0.f, speed});
}

// True only for a gun that comes from an equipment slot while the record holds no other gun. It
// can be asked during a drag because cellParent still names the origin. Guns lying in the grid
// count too, so owning a second one lifts the restriction.
bool InventoryItemController::IsLastGun() const {
  const GameInfoManager* record = GameInfoManager::Instance;
  if (!record || item.type != ITEM_TYPE::GUN) return false;
  if (!cellParent || !cellParent->gameObject->GetComponent<EquipmentSlot>()) return false;
  const auto guns = std::count_if(record->inventoryItems.begin(), record->inventoryItems.end(),
                                  [](const Item& owned) { return owned.type == ITEM_TYPE::GUN; });
  return guns <= 1;
}

// Call only with a cell in the list, since it reads front() unchecked. A one-space item takes the
// cell itself as its new home, a larger one the joint between its two cells. If the cells are
// taken, cellParent stays and the item goes back.
void InventoryItemController::DropOnCells() {
  InventoryPanel* home = InventoryPanel::Current;
  GameInfoManager* record = GameInfoManager::Instance;
  Image* nearest = currentEnterdCells.front();
  auto* slot = nearest->gameObject->GetComponent<ItemSlot>();
  bool dropped = false;
  if (slot && item.requiredSpace == 1) {
    if (slot->IsEmpty()) {
      cellParent = nearest->transform;
      dropped = true;
    }
  } else if (slot) {
    Image* neighbour = slot->GetClosestNeighbourCell(*transform);
    auto* neighbourSlot = neighbour ? neighbour->gameObject->GetComponent<ItemSlot>() : nullptr;
    // The record's only gun stays on the body: a level needs a gun.
    if (slot->IsEmpty() && neighbourSlot && neighbourSlot->IsEmpty() && !IsLastGun()) {
      if (cellParent && cellParent->gameObject->GetComponent<EquipmentSlot>() && record) {
        for (std::string& entry : record->equippedGuns) {
          if (entry == item.id) entry.clear();
        }
      }
      if (Transform* joint = slot->GetClosestJointCell(*transform)) {
        cellParent = joint;
        dropped = true;
      }
    }
  }
  if (dropped) {
    item.isEquipped = false;
    if (record) record->UpdateInventoryItem(item);
    PlayDrop();
  }
  if (home) {
    home->LoadStats();
    home->UpdateUIValue();
  }
}

void InventoryItemController::DropOnEquipmentSlot() {
  InventoryPanel* home = InventoryPanel::Current;
  GameInfoManager* record = GameInfoManager::Instance;
  auto* slot = currentEnterdEquipmentCells.front()->gameObject->GetComponent<EquipmentSlot>();
  // A slot for another kind changes nothing, so the item returns to its home.
  if (!slot || slot->itemType != item.type) return;
  if (Transform* held = slot->HeldView()) {
    // The item there goes where the dragged one came from.
    held->SetParent(cellParent, false);
    if (auto* heldRect = held->gameObject->GetComponent<engine::RectTransform>())
      heldRect->SetAnchoredPosition({});
    if (auto* heldController = held->gameObject->GetComponent<InventoryItemController>()) {
      // The displaced item must learn its new home as well, or its next refused drop would send it
      // back to this slot.
      heldController->SetCellParent(cellParent);
      heldController->Unequip();
    }
  }
  cellParent = slot->transform;
  item.isEquipped = true;
  if (record) {
    record->UpdateInventoryItem(item);
    if (item.type == ITEM_TYPE::GUN && home) {
      // The panel's current gun index picks the entry: with index 1 the id goes into
      // equippedGuns[1].
      record->equippedGuns[static_cast<std::size_t>(home->CurrentGunIndex())] = item.id;
    }
  }
  if (home) {
    home->LoadStats();
    home->UpdateUIValue();
  }
  PlayDrop();
}

void InventoryItemController::OnEndDrag(const engine::PointerEvent& /*event*/) {
  if (!isDragged) return;
  isDragged = false;
  if (canvasGroup) {
    canvasGroup->blocksRaycasts = true;
    canvasGroup->alpha = 1.f;
  }
  if (!currentEnterdCells.empty()) DropOnCells();
  // Runs second, so if a cell and an equipment slot both accept the item, it ends up in the
  // equipment slot.
  if (!currentEnterdEquipmentCells.empty()) DropOnEquipmentSlot();
  if (cellParent) {
    transform->SetParent(cellParent, false);
    // Index 1 puts the view between the frame and the label, where HeldView looks for it.
    if (cellParent->gameObject->GetComponent<EquipmentSlot>()) transform->SetSiblingIndex(1);
  }
  // Anchored positions are relative to the parent, so the offset left over from the drag is
  // cleared after the view has its new one.
  if (rectTransform) rectTransform->SetAnchoredPosition({});
  if (InventoryPanel* home = InventoryPanel::Current) {
    home->ResetAllCellsColor();
    home->ResetEquipmentCellsColor();
  }
}

// Updates the item and the record only; moving the view is left to the caller, as
// DropOnEquipmentSlot does.
void InventoryItemController::Unequip() {
  item.isEquipped = false;
  if (GameInfoManager::Instance) GameInfoManager::Instance->UpdateInventoryItem(item);
}

// Expects the label as the first child. Level 3 reads "+3", and level 0 leaves the text empty.
void InventoryItemController::ShowLevelText() {
  if (transform->ChildCount() == 0) return;
  engine::GameObject* label = transform->GetChild(0)->gameObject;
  label->SetActive(true);
  if (auto* text = label->GetComponent<engine::Text>()) {
    text->text = item.level > 0 ? engine::TextFormat::Format("+{0}", item.level) : std::string();
  }
}

// The view is parked in the pool and switched off, not destroyed, and the record is not changed
// here. Without a pool it stays under its present parent, only hidden.
void InventoryItemController::RemoveFromInventory() {
  if (RemovedItemsPool::Instance) transform->SetParent(RemovedItemsPool::Instance->transform, false);
  gameObject->SetActive(false);
}
