#pragma once
// The interface of a component that receives pointer events. Events go to the top-most raycast
// target under the pointer and then up its parents to the first object with a live component that
// takes that kind of event; every such component of that object receives it.
//
// Sequence for one pointer: a tap is down → up → click; a drag is down → begin drag → drag… → up →
// end drag. A drag begins once the pointer has moved past the drag threshold, and a press that became
// a drag never clicks; if the pressed receiver is not the dragged one (a button in a scroll view), it
// gets its up when the drag begins. The receivers found at the press stay until the release.
// Handlers may change the interface (hide panels, load scenes); they run in the input phase.

#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiComponentCount.h"

namespace engine {

class PointerHandler {
 public:
  static constexpr unsigned POINTER_DOWN = 1u << 0;
  static constexpr unsigned POINTER_UP = 1u << 1;
  static constexpr unsigned POINTER_CLICK = 1u << 2;
  static constexpr unsigned BEGIN_DRAG = 1u << 3;
  static constexpr unsigned DRAG = 1u << 4;
  static constexpr unsigned END_DRAG = 1u << 5;
  static constexpr unsigned ALL_POINTER_EVENTS = (1u << 6) - 1u;

  PointerHandler() { UiComponentCount::Note(); }
  PointerHandler(const PointerHandler&) = delete;
  PointerHandler& operator=(const PointerHandler&) = delete;
  virtual ~PointerHandler() { UiComponentCount::Note(); }

  // The kinds of event this receiver takes; the others go on to receivers further up.
  virtual unsigned HandledEvents() const { return ALL_POINTER_EVENTS; }
  // False to begin a drag at the first movement (joysticks and sliders follow the finger at once).
  virtual bool UseDragThreshold() const { return true; }
  // False for a receiver that never reads PointerEvent::hovered in the events of a moving pointer
  // (begin drag, drag, and the up of a press that turns into a drag): when no receiver of such an
  // event reads it, it is nullptr there, and the pointer's move costs no ray cast. Joysticks,
  // sliders and scroll views follow the finger, not what is under it.
  virtual bool ReadsHoveredWhileMoving() const { return true; }

  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  // To the receiver of the press, wherever the pointer is let go.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  // Let go over the receiver it pressed, without dragging.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

}  // namespace engine
