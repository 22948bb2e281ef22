#pragma once
// A slot around the stickman's figure that takes one kind of item. It has two fixed children (its
// frame and its level label); an equipped item's view sits between them as child 1.

#include "engine/core/Behaviour.h"
#include "state/ITEM_TYPE.h"

namespace engine {
class Text;
}  // namespace engine

class EquipmentSlot final : public engine::Behaviour {
 public:
  ITEM_TYPE itemType = ITEM_TYPE::NONE;  // the kind the slot takes
  engine::Text* textLevel = nullptr;

  // "+3" for an item of level 3; empty at level 0.
  void SetItemLevel(int level);
  // The view of the item equipped here, or nullptr.
  engine::Transform* HeldView() const;
};
