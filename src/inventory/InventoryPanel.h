#pragma once
// What the inventory's item views ask of the panel that holds them: the colour resets of a drag,
// the gun slot in front, the stats after a drop and the item panel on a tap. The home panel answers
// and registers itself while its scene lives.

#include <vector>

namespace engine {
class GameObject;
class Image;
}  // namespace engine

struct Item;

class InventoryPanel {
 public:
  virtual ~InventoryPanel() = default;

  virtual void ResetCellColors(const std::vector<engine::Image*>& cellImages) = 0;
  virtual void ResetLinkedCellColors(const std::vector<engine::Image*>& cellImages) = 0;
  virtual void ResetAllCellsColor() = 0;
  virtual void ResetEquipmentCellsColor() = 0;
  // The gun slot in front: 0 the first, 1 the second.
  virtual int CurrentGunIndex() const = 0;
  virtual void LoadStats() = 0;
  virtual void UpdateUIValue() = 0;
  virtual void OpenUpgradeSellPanel(engine::GameObject* sender, const Item& item) = 0;

  // The panel of the scene now running, or nullptr.
  static inline InventoryPanel* Current = nullptr;
};
