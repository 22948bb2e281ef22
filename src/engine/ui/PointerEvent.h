#pragma once
// What a pointer receiver is told about a finger (or the mouse) pressing, moving or letting go.
//
// Positions are in the interface's screen space: pixels from the bottom-left corner of the window,
// y upwards. That is the space screen canvases place their objects in, so dividing a delta by the
// canvas's ScaleFactor() gives a move of an anchored position.

#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct PointerEvent {
  int pointerId = 0;        // the finger id; the mouse is Input::MOUSE_FINGER
  Vector2 position{};       // where the pointer is now
  Vector2 delta{};          // movement since this pointer's previous event
  Vector2 pressPosition{};  // where it went down
  // The top-most raycast target under the pointer now, if any; while the pointer moves, only for
  // receivers that read it (PointerHandler::ReadsHoveredWhileMoving).
  GameObject* hovered = nullptr;
  GameObject* pressed = nullptr;  // the receiver of the press, if any
  bool dragging = false;          // a drag has begun for this pointer
};

}  // namespace engine
