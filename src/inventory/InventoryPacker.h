#pragma once
// The grid's packing rule: in which row and column each unequipped item goes. Rows fill from the
// top; while guns last a row holds two guns (columns 0-1 and 2-3) and a one-cell item in column 4;
// then one-cell items fill rows five at a time; left-over guns go two to a row. The grid's loader
// and the shop's room test share it, so what the shop lets in always fits.
//
//   InventoryPacker packer;
//   packer.Reset(record.inventoryItems);
//   for (InventoryPacker::Step step; packer.Take(step);) { ...; packer.Place(placed); }

#include <vector>

#include "state/Item.h"

class InventoryPacker {
 public:
  static constexpr int COLUMNS = 5;

  struct Step {
    const Item* item = nullptr;
    int row = 0;
    int column = 0;  // a gun covers this column and the next
  };

  // The unequipped items of the list as two piles (one cell, two cells), each in ascending name
  // order and handed out from its end, so the greatest name comes first. Keeps its storage.
  void Reset(const std::vector<Item>& items);
  // Adds an item at the end of its pile, so it is taken first (the shop's "one more" test).
  void AddFirst(const Item* item);
  // The next item and its place; false when both piles are empty.
  bool Take(Step& step);
  // The item just taken took its place; with false it was left out and takes no room.
  void Place(bool placed);
  bool Empty() const { return ones_.empty() && guns_.empty(); }

 private:
  std::vector<const Item*> ones_;
  std::vector<const Item*> guns_;
  int row_ = 0;
  int column_ = 0;
  int takenSpace_ = 0;
};
