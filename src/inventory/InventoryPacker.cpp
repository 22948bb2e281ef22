/*
 * Hands out unequipped items one at a time with their grid places. Reset fills two piles, then
 * Take and Place must alternate, since Place moves the cursor by the width Take noted.
 */
#include "inventory/InventoryPacker.h"

#include <algorithm>

namespace {

bool NameBefore(const Item* a, const Item* b) { return a->name < b->name; }

}  // namespace

void InventoryPacker::Reset(const std::vector<Item>& items) {
  ones_.clear();
  guns_.clear();
  row_ = 0;
  column_ = 0;
  takenSpace_ = 0;
  for (const Item& item : items) {
    if (item.isEquipped) continue;
    // The piles keep pointers into items, so the list must stay unchanged until packing ends.
    if (item.requiredSpace == 1) ones_.push_back(&item);
    if (item.requiredSpace == 2) guns_.push_back(&item);
  }
  std::stable_sort(ones_.begin(), ones_.end(), NameBefore);
  std::stable_sort(guns_.begin(), guns_.end(), NameBefore);
}

void InventoryPacker::AddFirst(const Item* item) {
  if (item->requiredSpace == 2) {
    guns_.push_back(item);
  } else {
    ones_.push_back(item);
  }
}

bool InventoryPacker::Take(Step& step) {
  std::vector<const Item*>* pile = nullptr;
  if (!ones_.empty()) {
    pile = (column_ > 3 || guns_.empty()) ? &ones_ : &guns_;
  } else if (!guns_.empty()) {
    pile = &guns_;
  } else {
    return false;
  }
  step.item = pile->back();
  pile->pop_back();
  step.row = row_;
  step.column = column_;
  takenSpace_ = pile == &guns_ ? 2 : 1;
  return true;
}

void InventoryPacker::Place(bool placed) {
  if (!placed) return;
  column_ += takenSpace_;
  // Two guns bring column_ to 4; without a one-cell item left, the next gun would start there and
  // overhang the row.
  const bool gunEndsRow = takenSpace_ == 2 && column_ >= 4 && ones_.empty();
  if (column_ > 4 || gunEndsRow) {
    ++row_;
    column_ = 0;
  }
}
