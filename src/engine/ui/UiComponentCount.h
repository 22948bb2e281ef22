#pragma once
// Counts the interface components made and freed so far in the program: rect transforms, fade
// groups, graphics and pointer receivers (buttons, sliders, joysticks, scroll views and the application's
// own). What the interface keeps about which of these an object has stays true while the count
// stands still: an object's components are only ever added, and an object freed with another made at
// its address moves the count on unless neither has any such component.

#include <cstdint>

namespace engine {

class UiComponentCount {
 public:
  static std::uint64_t Now() { return count_; }
  // Called by the constructors and destructors of those components.
  static void Note() { ++count_; }

 private:
  static inline std::uint64_t count_ = 0;
};

}  // namespace engine
