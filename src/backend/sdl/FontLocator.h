#pragma once
// Finds the game's font file: beside the executable (assets/fonts, as the build lays it out), in
// the build tree it came from, then the system's copy.

#include <string>

namespace engine::sdl {

class FontLocator {
 public:
  static constexpr const char* FONT_FILE = "DejaVuSans-Bold.ttf";
  // The first existing candidate; empty when there is none.
  static std::string Find();
  // Every place looked at, in order (for the message when none exists).
  static std::string Candidates();
};

}  // namespace engine::sdl
