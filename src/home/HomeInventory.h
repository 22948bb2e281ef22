#pragma once
// The Inventory tab's grid and slots: loads them from the record by the packing rule, answers the
// shop whether one more item fits, switches the two gun slots, sells rows 6 to 10, and puts the
// colours back after a drag.

#include <array>
#include <string>
#include <vector>

#include "inventory/InventoryPacker.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

class EquipmentSlot;
class HomeManager;

class HomeInventory {
 public:
  explicit HomeInventory(HomeManager& home) : home_(home) {}

  void LoadInventory();
  void InitItemsPool();
  bool IsItemSlotAvailable(int requiredSpace) const;
  void SwitchGunEquipmentSlot();
  void OpenUnlockRowPanel(int rowNumber);
  void BuyRow();
  void ResetCellColors(const std::vector<engine::Image*>& cells);
  void ResetLinkedCellColors(const std::vector<engine::Image*>& cells);
  void ResetAllCellsColor();
  void ResetEquipmentCellsColor();

  // The nine slots in the order the loader empties them: gun 1, gun 2, pet, helmet, armour, boot,
  // backpack, ring, necklace; nullptr for a slot the scene lacks.
  static std::array<EquipmentSlot*, 9> Slots();

 private:
  // The view named id among the items pool's children, or nullptr.
  engine::Transform* PooledView(const std::string& id) const;
  void Place(engine::Transform* view, engine::Transform* parent, int siblingIndex, const Item& item);
  void PutGunSlotInFront(int index);
  void ShowRowLock(int rowIndex, bool locked);

  HomeManager& home_;
  InventoryPacker packer_;
  mutable InventoryPacker testPacker_;
};
