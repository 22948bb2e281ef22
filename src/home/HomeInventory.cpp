/*
 * Fills the inventory grid and the equipment slots from the record, reusing one set of item views
 * that wait, inactive, under home_.itemsPool. LoadInventory runs the whole path: it empties cells
 * and slots, creates the views that are lacking, lets the packer choose a cell for each item, and
 * last moves equipped items into their slots. A view is looked up by its item's id among the
 * pool's children, so taking it out of the pool also marks it as used. Row purchases and the fit
 * test read the same record, and the fit test works on a packer of its own.
 */
#include "home/HomeInventory.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/TextFormat.h"
#include "engine/ui/DropTarget.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "home/HomeManager.h"
#include "home/HomeUi.h"
#include "inventory/ArmorEquipmentSlot.h"
#include "inventory/BackpackEquipmentSlot.h"
#include "inventory/BootEquipmentSlot.h"
#include "inventory/EquipmentSlot.h"
#include "inventory/GunEquipmentSlot.h"
#include "inventory/GunEquipmentSlot2.h"
#include "inventory/HelmetEquipmentSlot.h"
#include "inventory/InventoryItemController.h"
#include "inventory/ItemSlot.h"
#include "inventory/NecklaceEquipmentSlot.h"
#include "inventory/PetEquipmentSlot.h"
#include "inventory/RingEquipmentSlot.h"
#include "services/SoundConstant.h"
#include "state/GameInfoManager.h"
#include "tables/InventoryConstant.h"

using engine::TextFormat;

namespace {

// The Kind singleton only serves to find the object; what is returned is the EquipmentSlot
// component on it. The template keyword is needed because the type of gameObject depends on Kind.
template <class Kind>
EquipmentSlot* SlotOf() {
  return Kind::Instance ? Kind::Instance->gameObject->template GetComponent<EquipmentSlot>() : nullptr;
}

// The row index of a record key "Row6" ... "Row10", or -1.
int RowIndex(const std::string& key) {
  // The number starts after three letters and must run to the end: "Row10" gives 10 and so index
  // 9, while "Row" and "Row6x" give -1. The letters themselves are not compared.
  if (key.size() < 4) return -1;
  int number = 0;
  const auto [end, error] = std::from_chars(key.data() + 3, key.data() + key.size(), number);
  if (error != std::errc() || end != key.data() + key.size()) return -1;
  return number - 1;
}

// Without a pool the view is only hidden and keeps its parent.
void ToPool(engine::Transform* view, engine::Transform* pool) {
  view->gameObject->SetActive(false);
  if (pool) view->SetParent(pool, false);
}

}  // namespace

std::array<EquipmentSlot*, 9> HomeInventory::Slots() {
  return {SlotOf<GunEquipmentSlot>(),      SlotOf<GunEquipmentSlot2>(),  SlotOf<PetEquipmentSlot>(),
          SlotOf<HelmetEquipmentSlot>(),   SlotOf<ArmorEquipmentSlot>(), SlotOf<BootEquipmentSlot>(),
          SlotOf<BackpackEquipmentSlot>(), SlotOf<RingEquipmentSlot>(),  SlotOf<NecklaceEquipmentSlot>()};
}

// Searches direct children only, so a view already moved to a cell or slot is not found again.
engine::Transform* HomeInventory::PooledView(const std::string& id) const {
  if (!home_.itemsPool) return nullptr;
  for (engine::Transform* child : home_.itemsPool->transform->Children()) {
    if (child->gameObject->name == id) return child;
  }
  return nullptr;
}

void HomeInventory::ShowRowLock(int rowIndex, bool locked) {
  // Also absorbs the -1 that RowIndex returns for an unreadable key.
  if (rowIndex < 0 || rowIndex >= static_cast<int>(home_.cells.size())) return;
  RowCells& row = home_.cells[static_cast<std::size_t>(rowIndex)];
  home_panel::Show(row.imgRowLocked, locked);
  for (engine::Image* cell : row.cells) {
    // The first child of each cell follows the lock, so it must stay at index 0.
    if (cell && cell->transform->ChildCount() > 0)
      cell->transform->GetChild(0)->gameObject->SetActive(locked);
  }
}

void HomeInventory::Place(engine::Transform* view, engine::Transform* parent, int siblingIndex,
                          const Item& item) {
  // The parent comes first because a sibling index counts within the new parent; a negative index
  // leaves the order alone. The position is then zeroed to sit on the parent's anchor, and the
  // controller gets its item before Init runs.
  view->SetParent(parent, false);
  if (siblingIndex >= 0) view->SetSiblingIndex(siblingIndex);
  if (auto* rect = view->gameObject->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({});
  view->gameObject->SetActive(true);
  if (auto* controller = view->gameObject->GetComponent<InventoryItemController>()) {
    controller->SetItem(item);
    controller->Init();
  }
}

void HomeInventory::LoadInventory() {
  GameInfoManager* record = GameInfoManager::Instance;
  if (!record) return;
  for (const auto& [key, bought] : record->inventoryRowsUnlocked) ShowRowLock(RowIndex(key), !bought);
  // Everything is emptied before anything is placed, so that views from an earlier load do not
  // stay behind in cells the new layout uses differently.
  for (RowCells& row : home_.cells) {
    for (engine::Image* cell : row.cells) {
      if (auto* slot = cell ? cell->gameObject->GetComponent<ItemSlot>() : nullptr) slot->EmptyCell();
    }
  }
  const std::array<EquipmentSlot*, 9> slots = Slots();
  for (EquipmentSlot* slot : slots) {
    if (engine::Transform* held = slot ? slot->HeldView() : nullptr)
      ToPool(held, home_.itemsPool ? home_.itemsPool->transform : nullptr);
  }
  // Has to follow the emptying: views back in the pool are found by id and not created a second
  // time.
  InitItemsPool();

  packer_.Reset(record->inventoryItems);
  for (InventoryPacker::Step step; packer_.Take(step);) {
    engine::Transform* view = PooledView(step.item->id);
    // The packer is told whether the item really has a view, before the loop moves on; an item
    // without one is skipped.
    packer_.Place(view != nullptr);
    if (!view) continue;
    engine::Transform* parent = nullptr;
    if (step.row < static_cast<int>(home_.cells.size())) {
      const RowCells& row = home_.cells[static_cast<std::size_t>(step.row)];
      const std::size_t column = static_cast<std::size_t>(step.column);
      // An item of two spaces hangs under the nextJointCell of its cell and may start in columns 0
      // to 3; other items go straight into the cell, in columns 0 to 4. If no parent results, the
      // view stays in the pool.
      if (step.item->requiredSpace == 2 && step.column <= 3 && column < row.cells.size()) {
        if (auto* slot = row.cells[column]->gameObject->GetComponent<ItemSlot>())
          parent = slot->nextJointCell;
      } else if (step.item->requiredSpace != 2 && step.column <= 4 && column < row.cells.size()) {
        parent = row.cells[column]->transform;
      }
    }
    if (parent) {
      Place(view, parent, -1, *step.item);
    } else if (auto* controller = view->gameObject->GetComponent<InventoryItemController>()) {
      // Past the last row (a record the grid cannot hold): it stays in the pool.
      controller->SetItem(*step.item);
      controller->Init();
    }
  }

  home_.currentGunIndex = 0;
  home_panel::SetText(home_.textGunIndex, "1");
  PutGunSlotInFront(0);

  // Holds the first matching item for each slot. The pointers lead into record->inventoryItems, so
  // that list must not change before the placing loop below is done.
  const Item* equipped[9] = {};
  for (const Item& item : record->inventoryItems) {
    if (!item.isEquipped) continue;
    if (item.type == ITEM_TYPE::GUN) {
      // Guns are matched by id against the two recorded entries, since their type alone does not
      // tell which slot they belong to.
      if (!equipped[0] && item.id == record->equippedGuns[0]) equipped[0] = &item;
      if (!equipped[1] && item.id == record->equippedGuns[1]) equipped[1] = &item;
      continue;
    }
    // Slot order of Slots(): pet 2, helmet 3, armour 4, boot 5, backpack 6, ring 7, necklace 8.
    int index = -1;
    switch (item.type) {
      case ITEM_TYPE::PET:
        index = 2;
        break;
      case ITEM_TYPE::HELMET:
        index = 3;
        break;
      case ITEM_TYPE::ARMOR:
        index = 4;
        break;
      case ITEM_TYPE::BOOT:
        index = 5;
        break;
      case ITEM_TYPE::BACKPACK:
        index = 6;
        break;
      case ITEM_TYPE::RING:
        index = 7;
        break;
      case ITEM_TYPE::NECKLACE:
        index = 8;
        break;
      default:
        break;
    }
    if (index >= 0 && !equipped[index]) equipped[index] = &item;
  }
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (!equipped[i] || !slots[i]) continue;
    // Sibling index 1 puts the view behind the slot's first child in order, which keeps index 0.
    // If the pool has no view for the item, the slot is left empty.
    if (engine::Transform* view = PooledView(equipped[i]->id))
      Place(view, slots[i]->transform, 1, *equipped[i]);
  }
}

void HomeInventory::InitItemsPool() {
  const GameInfoManager* record = GameInfoManager::Instance;
  if (!record || !home_.makeItemView) return;
  for (const Item& item : record->inventoryItems) {
    // The check sees the pool alone, so views must be returned there before this runs; an item
    // whose view still sits in a cell would get another one.
    if (PooledView(item.id)) continue;
    if (engine::GameObject* view = home_.makeItemView(item)) {
      view->transform->SetParent(home_.itemsPool ? home_.itemsPool->transform : nullptr, false);
      if (auto* rect = view->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({});
      view->SetActive(false);
    }
  }
}

// A dry run of the packing with a placeholder of the wanted size put in front of the owned items.
// The step that leaves the packer empty is the last item, and its row decides: with no row bought
// it may be at most row index 4, the fifth row, and with two bought at most index 6.
bool HomeInventory::IsItemSlotAvailable(int requiredSpace) const {
  const GameInfoManager* record = GameInfoManager::Instance;
  if (!record) return false;
  int bought = 0;
  for (const auto& [key, open] : record->inventoryRowsUnlocked) bought += open ? 1 : 0;
  const Item placeholder(requiredSpace);
  testPacker_.Reset(record->inventoryItems);
  testPacker_.AddFirst(&placeholder);
  for (InventoryPacker::Step step; testPacker_.Take(step);) {
    if (testPacker_.Empty()) return step.row <= bought + 4;
    testPacker_.Place(true);
  }
  return false;
}

void HomeInventory::PutGunSlotInFront(int index) {
  EquipmentSlot* front = index == 0 ? SlotOf<GunEquipmentSlot>() : SlotOf<GunEquipmentSlot2>();
  EquipmentSlot* back = index == 0 ? SlotOf<GunEquipmentSlot2>() : SlotOf<GunEquipmentSlot>();
  if (front && back && front->transform->Parent() == back->transform->Parent()) {
    // Later siblings draw above and take the pointer first.
    const int backIndex = back->transform->SiblingIndex();
    // Taking over the other's index swaps neighbours: with the front slot at 2 and the back slot
    // at 3, the front moves to 3 and the back slides down to 2.
    if (front->transform->SiblingIndex() < backIndex) front->transform->SetSiblingIndex(backIndex);
  }
  // Only the front slot accepts drops. This is set even when the slots have different parents and
  // no reordering took place.
  for (EquipmentSlot* slot : {front, back}) {
    if (auto* target = slot ? slot->gameObject->GetComponent<engine::DropTarget>() : nullptr) {
      target->SetEnabled(slot == front);
    }
  }
}

void HomeInventory::SwitchGunEquipmentSlot() {
  // Flips between 0 and 1; the label shows the index plus one.
  home_.currentGunIndex = 1 - home_.currentGunIndex;
  home_panel::SetText(home_.textGunIndex, TextFormat::Format("{0}", home_.currentGunIndex + 1));
  PutGunSlotInFront(home_.currentGunIndex);
  home_.LoadStats();
  home_panel::PlaySound(SoundConstant::SFX_BUTTON_CLICK);
}

void HomeInventory::OpenUnlockRowPanel(int rowNumber) {
  const GameInfoManager* record = GameInfoManager::Instance;
  const std::string key = TextFormat::Format("Row{0}", rowNumber);
  if (!record || !InventoryConstant::ROW_PRICES.Contains(key)) return;
  // BuyRow has no parameter and rebuilds its key from this number.
  home_.currentRowNumber = rowNumber;
  home_panel::Show(home_.inventoryBackground, true);
  home_panel::Show(home_.panelUnlockRow, true);
  const int price = InventoryConstant::ROW_PRICES[key];
  home_panel::SetText(home_.textUnlock, TextFormat::Format("UNLOCK THIS ROW FOR {0}", price));
  home_panel::SetUsableKeepingColour(home_.btnUnlockRowYes, home_.textUnlockRowYes,
                                     record->totalCoins >= price);
  home_panel::PlaySound(SoundConstant::SFX_BUTTON_CLICK);
}

void HomeInventory::BuyRow() {
  GameInfoManager* record = GameInfoManager::Instance;
  const std::string key = TextFormat::Format("Row{0}", home_.currentRowNumber);
  if (!record || !InventoryConstant::ROW_PRICES.Contains(key)) return;
  const int price = InventoryConstant::ROW_PRICES[key];
  // Tested again at the moment of buying, so the sale does not rest on the button state set when
  // the panel opened.
  if (record->totalCoins < price) return;
  record->totalCoins -= price;
  record->inventoryRowsUnlocked[key] = true;
  record->SaveGame();
  home_panel::SetText(home_.textTotalCoins, TextFormat::Format("{0}", record->totalCoins));
  // Row numbers count from 1 and cells from 0: row 6 is index 5.
  ShowRowLock(home_.currentRowNumber - 1, false);
  home_panel::Show(home_.inventoryBackground, false);
  home_panel::Show(home_.panelUnlockRow, false);
  home_panel::PlaySound(SoundConstant::SFX_BUTTON_BUY);
}

void HomeInventory::ResetCellColors(const std::vector<engine::Image*>& cells) {
  for (engine::Image* cell : cells) cell->color = InventoryConstant::COLOR_ITEM_SLOT_NORMAL;
}

// Leaves the colour to each ItemSlot, where ResetCellColors paints the normal colour on all cells
// given.
void HomeInventory::ResetLinkedCellColors(const std::vector<engine::Image*>& cells) {
  for (engine::Image* cell : cells) {
    if (auto* slot = cell->gameObject->GetComponent<ItemSlot>()) slot->ResetColor();
  }
}

void HomeInventory::ResetAllCellsColor() {
  for (RowCells& row : home_.cells) ResetCellColors(row.cells);
}

void HomeInventory::ResetEquipmentCellsColor() {
  for (EquipmentSlot* slot : Slots()) {
    if (auto* image = slot ? slot->gameObject->GetComponent<engine::Image>() : nullptr) {
      image->color = InventoryConstant::COLOR_ITEM_SLOT_NORMAL;
    }
  }
}
