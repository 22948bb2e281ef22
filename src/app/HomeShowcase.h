#pragma once
// Stages the home scene's panels for a picture: fills the inventory with one of each catalogue item,
// opens the asked panel, and for a drag holds a finger on an item over a free or a taken cell. For
// --home-view with --screenshot; the record is filled in memory only.

#include <string>
#include <string_view>

namespace engine {
class Engine;
}  // namespace engine

class HomeShowcase {
 public:
  static constexpr const char* VIEWS =
      "inventory, skill, ability, item-detail, shop, shop-detail, drag-green, drag-red";

  static bool IsView(std::string_view view);
  // Runs the home scene's first frames, then stages view; false with the reason when it cannot.
  static bool Stage(engine::Engine& engine, std::string_view view, std::string& error);
};
