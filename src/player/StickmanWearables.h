#pragma once
// What the stickman wears: the helmet, armour and backpack of the equipped items, each one child
// of its holder, named after its item.

#include "state/ITEM_TYPE.h"

namespace engine {
class GameObject;
}  // namespace engine

class StickmanController;

class StickmanWearables {
 public:
  explicit StickmanWearables(StickmanController& controller) : controller_(controller) {}

  void LoadHelmet();
  void LoadArmor();
  void LoadBackpack();

 private:
  // Shows the one wearable of the equipped item of that kind (none when nothing is equipped).
  void LoadWearable(engine::GameObject* holder, engine::GameObject* backHolder, ITEM_TYPE itemType);

  StickmanController& controller_;
};
