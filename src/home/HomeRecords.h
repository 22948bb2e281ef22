#pragma once
// The small records the home panel's lists hold, filled when the scene is built: one per grid row,
// one per skill cell, one per ability cell.

#include <string>
#include <vector>

namespace engine {
class Image;
}  // namespace engine

struct RowCells {
  std::string rowName;                // not read by the logic
  std::vector<engine::Image*> cells;  // the row's five cells, left to right
  engine::Image* imgRowLocked = nullptr;  // the row's lock overlay; none for rows 1 to 5
};

// A skill's cell: child 1 is its level badge (an image whose first child is a text), child 2 its lock.
struct SkillBackground {
  std::string name;  // the skill's key
  engine::Image* background = nullptr;
};

// An ability's cell, with the same children as a skill's.
struct AbilityBackground {
  std::string name;  // the ability's key
  engine::Image* background = nullptr;
};
