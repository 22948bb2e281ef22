#pragma once
// Firing rhythm, clip, reload, critical share and pool tags of each gun and of the SUV's gun.

#include <string_view>

#include "tables/ConstantMap.h"

class GunConstant {
 public:
  // Seconds from one shot to the next while firing. 0.267 and 0.133 are those decimals, not 4/15 and 2/15.
  static constexpr auto SHOOT_DURATION = MakeConstantMap<float>(
      {{"gun1", 0.3f}, {"gun2", 0.3f}, {"gun3", 0.267f}, {"gun4", 0.267f}, {"gun5", 0.2f}, {"suv", 0.133f}});
  // Extra pause after a shot before firing may start again.
  static constexpr auto COOLDOWN_DURATION = MakeConstantMap<float>(
      {{"gun1", 0.f}, {"gun2", 0.f}, {"gun3", 0.f}, {"gun4", 0.8f}, {"gun5", 0.f}, {"suv", 0.f}});
  // Seconds to refill the clip.
  static constexpr auto RELOAD_DURATION = MakeConstantMap<float>(
      {{"gun1", 1.f}, {"gun2", 1.f}, {"gun3", 1.5f}, {"gun4", 2.5f}, {"gun5", 1.2f}, {"suv", 3.f}});
  // Bullets per clip.
  static constexpr auto CLIP_COUNT = MakeConstantMap<int>(
      {{"gun1", 15}, {"gun2", 20}, {"gun3", 20}, {"gun4", 8}, {"gun5", 25}, {"suv", 50}});
  // Only "suv" is read: a gun's own damage comes from its item boost.
  static constexpr auto BASIC_DAMAGE = MakeConstantMap<float>(
      {{"gun1", 5.f}, {"gun2", 8.f}, {"gun3", 12.f}, {"gun4", 22.f}, {"gun5", 16.f}, {"suv", 6.f}});
  // Share of the damage added on a critical hit.
  static constexpr auto CRITICAL_DAMAGE_PERCENT = MakeConstantMap<float>(
      {{"gun1", 0.15f}, {"gun2", 0.15f}, {"gun3", 0.15f}, {"gun4", 0.2f}, {"gun5", 0.15f}, {"suv", 0.15f}});
  // Pool tags of the bullet and of the ejected shell.
  static constexpr auto BULLET_TYPE = MakeConstantMap<std::string_view>({
      {"gun1", "small bullet 1"},
      {"gun2", "small bullet 1"},
      {"gun3", "medium bullet 1"},
      {"gun4", "shotgun bullet"},
      {"gun5", "small bullet 2"},
      {"suv", "medium bullet 2"},
  });
  static constexpr auto SHELL_TYPE = MakeConstantMap<std::string_view>({
      {"gun1", "small shell"},
      {"gun2", "small shell"},
      {"gun3", "medium shell 1"},
      {"gun4", "medium shell 1"},
      {"gun5", "small shell"},
      {"suv", "medium shell 2"},
  });
};
