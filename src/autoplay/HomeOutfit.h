#pragma once
// The home bot at the inventory tab of the home panel (opened on it), one pass of a few steps:
//   1. looks at the body: which slots hold an item, and the gun in hand's damage and level (its
//      detail card says "DAMAGE +N" and "LVL : L/10");
//   2. sorts the grid, item by item: a gun that does more damage than the one in hand is dragged onto
//      the front gun slot (the one in hand comes off into the grid); any other item is picked up, and
//      the body slot that lights up for it tells where it goes: onto it when that slot is empty, else
//      it is put back and sold, as is every weaker gun (the grid is left empty);
//   3. upgrades the gun in hand while its upgrade button takes a tap (coins and brains allow);
//   4. closes the panel.
// What it saw (the damage in hand, its level, the empty slots) is kept for the shop.

#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}  // namespace engine

class HomeTaps;

class HomeOutfit {
 public:
  // Game seconds between two presses of an upgrade: its bar runs a second.
  static constexpr float UPGRADE_GAP = 1.1f;
  // The body slots of one-cell items, by the kind's name ("Helmet" is "SlotHelmet").
  static constexpr const char* SLOT_KINDS[] = {"Helmet", "Armor", "Ring", "Necklace", "Boot", "Backpack"};

  // A new pass from the first step.
  void Begin();
  // One look with the home panel shown; true once the pass is over and the panel closed.
  bool Play(HomeTaps& taps);

  // The damage of the gun in hand as its card showed it; -1 before the first look.
  int HandDamage() const { return handDamage_; }
  int HandLevel() const { return handLevel_; }
  // The kinds whose body slot showed empty at the last look.
  const std::vector<std::string>& EmptySlots() const { return emptySlots_; }
  // Items sold and dragged onto the body in this pass.
  int Sold() const { return sold_; }
  int Equipped() const { return equipped_; }

 private:
  enum class Step { SLOTS, READ_HAND, SORT, UPGRADE, CLOSE, DONE };
  // What is done with the grid item under way.
  enum class Sorting { NONE, READ, TO_GUN_SLOT, PROBE, TO_SLOT, PUT_BACK, SELL };

  bool ReadCard(HomeTaps& taps, const engine::GameObject* view, int& damage, int& level);
  void PlaySort(HomeTaps& taps);
  void PlaySell(HomeTaps& taps);
  void PlayUpgrade(HomeTaps& taps);
  // The item view held by a slot or cell (the child carrying a level label); nullptr when empty.
  static const engine::GameObject* ViewIn(const engine::GameObject* place);
  // The first item view lying in the grid, other than those given up on.
  const engine::GameObject* FirstGridView(const HomeTaps& taps) const;
  // The body slot of a one-cell kind lit up for the item being dragged; nullptr when none.
  static const engine::GameObject* LitSlot(const HomeTaps& taps);

  Step step_ = Step::SLOTS;
  Sorting sorting_ = Sorting::NONE;
  int handDamage_ = -1;
  int handLevel_ = 0;
  std::vector<std::string> emptySlots_;
  std::string view_;  // the grid item under way, by its name on the screen
  engine::Vector2 viewAt_{};
  engine::Vector2 slotAt_{};
  std::set<std::string> givenUp_;
  bool cardAsked_ = false;
  int sellPresses_ = 0;
  int upgradePresses_ = 0;
  float lastPress_ = -1000.f;
  int sold_ = 0;
  int equipped_ = 0;
};
