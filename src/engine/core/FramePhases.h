#pragma once
// The per-frame phases a behaviour class has work in, read from the class itself: a method the class
// leaves as Behaviour's own empty one is found in Behaviour by name lookup. The scene then lists the
// behaviour only in the phases it has work in, and never calls the others.

#include <type_traits>

namespace engine {

class Behaviour;

// Bits of a set of phases.
struct FramePhase {
  static constexpr unsigned char FIXED_UPDATE = 1;
  static constexpr unsigned char UPDATE = 2;
  static constexpr unsigned char LATE_UPDATE = 4;
};

template <class T>
constexpr unsigned char PhasesOf() {
  using Inherited = void (Behaviour::*)();
  unsigned char phases = 0;
  if (!std::is_same_v<decltype(&T::FixedUpdate), Inherited>) phases |= FramePhase::FIXED_UPDATE;
  if (!std::is_same_v<decltype(&T::Update), Inherited>) phases |= FramePhase::UPDATE;
  if (!std::is_same_v<decltype(&T::LateUpdate), Inherited>) phases |= FramePhase::LATE_UPDATE;
  return phases;
}

}  // namespace engine
