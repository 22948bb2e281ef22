#pragma once
// The physics layers of the game, each numbered once; the builders set up which of them meet. The
// template files name them ("layer": "Player"), and their loaders read them here by name.

#include <array>
#include <optional>
#include <string>
#include <string_view>

struct PhysicsLayers {
  static constexpr int DEFAULT = 0;  // the ground, the shots and the egg they break
  static constexpr int PLAYER = 1;   // the stickman alone, so abilities and enemies pass through him
  static constexpr int ABILITIES =
      8;                             // grenades, mines, the SUV: the ground and the enemies, not one another
  static constexpr int ZOMBIES = 9;  // the enemies' feet and loose parts: the ground, not one another
  static constexpr int DROPS = 10;   // falling drops: the ground only
  static constexpr int PICK_UPS = 11;  // the drops' pick-up triggers: the stickman only
  static constexpr int ZOMBIE_HITS =
      12;                              // the enemies' hit boxes and strikes: not one another, not their feet
  static constexpr int CLEANERS = 13;  // the zones past the view's edges: the shots and abilities only

  struct Named {
    std::string_view name;
    int layer;
  };
  static constexpr std::array<Named, 8> NAMES = {{{"Default", DEFAULT},
                                                  {"Player", PLAYER},
                                                  {"Abilities", ABILITIES},
                                                  {"Zombies", ZOMBIES},
                                                  {"Drops", DROPS},
                                                  {"PickUps", PICK_UPS},
                                                  {"ZombieHits", ZOMBIE_HITS},
                                                  {"Cleaners", CLEANERS}}};

  // The layer called name, or nothing.
  static std::optional<int> FromName(std::string_view name) {
    for (const Named& n : NAMES) {
      if (n.name == name) return n.layer;
    }
    return std::nullopt;
  }
  // "Default, Player, ..." for messages.
  static std::string NameList() {
    std::string list;
    for (const Named& n : NAMES) list.append(list.empty() ? "" : ", ").append(n.name);
    return list;
  }
};
