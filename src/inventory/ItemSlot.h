#pragma once
// A cell of the inventory grid: knows its neighbours in the row and the joints between them (where a
// gun, two cells wide, is placed), and whether it is free.

#include "engine/core/Behaviour.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

class ItemSlot final : public engine::Behaviour {
 public:
  // Scene data: the cells left and right of this one in its row, and the joints on either side;
  // nullptr at a row's ends.
  engine::Image* previousCell = nullptr;
  engine::Image* nextCell = nullptr;
  engine::Transform* previousJointCell = nullptr;
  engine::Transform* nextJointCell = nullptr;

  // The neighbour a gun held at itemTransform would share: the only one at a row's end, otherwise
  // the nearer one, the left one on a tie.
  engine::Image* GetClosestNeighbourCell(const engine::Transform& itemTransform) const;
  // The joint on the side of that neighbour.
  engine::Transform* GetClosestJointCell(const engine::Transform& itemTransform) const;
  // Neither its lock, nor an item, nor a gun on one of its joints shows.
  bool IsEmpty() const;
  // This cell and its neighbours back to the normal colour.
  void ResetColor();
  // Sends the item view placed here (and a gun on either joint) back to the items pool, hidden.
  void EmptyCell();
};
