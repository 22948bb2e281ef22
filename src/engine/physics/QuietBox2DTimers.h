#pragma once
// Box2D times each island of each step for its profile (b2World::GetProfile), reading the clock
// twice an island; the engine never reads that profile. The game puts its own b2Timer in front of
// the shared library's (a shared library's calls to its exported functions go through the dynamic
// linker, which looks in the program first), so those timers cost nothing and the profile reads 0.

namespace engine {

class QuietBox2DTimers {
 public:
  // Whether Box2D's own calls to its timer land in the quiet one (the dynamic linker resolves the
  // timer's symbols to this program rather than to the library).
  static bool Active();
};

}  // namespace engine
