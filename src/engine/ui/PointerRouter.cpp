/*
 * Turns the touches of a frame into down, up, click and drag calls on the components of interface
 * objects. Route flips the touch coordinates and, by phase, hands each finger to Press, Move or
 * Release, which share the list of held pointers. Press raycasts once and stores the receivers
 * found by climbing from the hit object; later moves and the release go to those stored objects,
 * whatever lies under the finger by then. Send makes the calls on every live handler of an object.
 * DropInactiveReceivers and ForgetScene clear stored receivers between events, so no later event
 * reaches them.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

// The result points into pointers_, so it holds only until an entry is added or erased; Route
// looks the id up again after a Press.
PointerRouter::Pointer* PointerRouter::Find(int id) {
  for (Pointer& p : pointers_) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

// Climbs from the hit object through its parents, so a press on a label can reach the button
// around it. A null from skips the loop and gives nullptr.
GameObject* PointerRouter::FindReceiver(GameObject* from, unsigned kind) {
  for (Transform* t = from ? from->transform : nullptr; t; t = t->Parent()) {
    for (const auto& component : t->gameObject->Components()) {
      // A disabled component does not end the climb: a live one beside it or further up may still
      // take the event.
      if (!component->IsActiveAndEnabled()) continue;
      const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
      if (handler && (handler->HandledEvents() & kind)) return t->gameObject;
    }
  }
  return nullptr;
}

// A single live drag handler that opts out removes the threshold for the whole object. The target
// must not be null; Press checks that first.
bool PointerRouter::UsesDragThreshold(GameObject* target) {
  for (const auto& component : target->Components()) {
    const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
    if (handler && component->IsActiveAndEnabled() && (handler->HandledEvents() & PointerHandler::DRAG) &&
        !handler->UseDragThreshold()) {
      return false;
    }
  }
  return true;
}

// Filters components the same way as Send, so Move can skip a raycast whose result nobody would
// read.
bool PointerRouter::ReadsHoveredWhileMoving(GameObject* target, unsigned kinds) {
  if (!target) return false;
  for (const auto& component : target->Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
    if (handler && (handler->HandledEvents() & kinds) && handler->ReadsHoveredWhileMoving()) return true;
  }
  return false;
}

// The count rises once per call with a target, not once per component, and also when no component
// takes the event.
void PointerRouter::Send(GameObject* target, unsigned kind, const PointerEvent& event) {
  if (!target) return;
  ++eventsSent_;
  // By index: a receiver may add components to its object.
  for (std::size_t i = 0; i < target->Components().size(); ++i) {
    Component* component = target->Components()[i].get();
    // Checked at each component's turn, so one that an earlier receiver of this event has disabled
    // is passed over.
    if (!component->IsActiveAndEnabled()) continue;
    auto* handler = dynamic_cast<PointerHandler*>(component);
    if (!handler || !(handler->HandledEvents() & kind)) continue;
    // Here kind must be a single event; a mask of several would match no case.
    switch (kind) {
      case PointerHandler::POINTER_DOWN:
        handler->OnPointerDown(event);
        break;
      case PointerHandler::POINTER_UP:
        handler->OnPointerUp(event);
        break;
      case PointerHandler::POINTER_CLICK:
        handler->OnPointerClick(event);
        break;
      case PointerHandler::BEGIN_DRAG:
        handler->OnBeginDrag(event);
        break;
      case PointerHandler::DRAG:
        handler->OnDrag(event);
        break;
      case PointerHandler::END_DRAG:
        handler->OnEndDrag(event);
        break;
      default:
        break;
    }
  }
}

PointerEvent PointerRouter::MakeEvent(const Pointer& pointer, Vector2 delta, GameObject* hovered) const {
  PointerEvent event;
  event.pointerId = pointer.id;
  event.position = pointer.position;
  event.delta = delta;
  event.pressPosition = pointer.pressPosition;
  event.hovered = hovered;
  // The up target stands in when nothing took the down event. Once Move has cleared both, the rest
  // of the drag reports no pressed object.
  event.pressed = pointer.downTarget ? pointer.downTarget : pointer.upTarget;
  event.dragging = pointer.dragging;
  return event;
}

void PointerRouter::Route(const Input& input, float screenHeight, const Raycaster& raycast) {
  // Collects the ids reported this frame; the last loop cancels held pointers that are not among
  // them.
  seen_.clear();
  for (const Touch& touch : input.Touches()) {
    seen_.push_back(touch.fingerId);
    // With a screen height of 600, a touch at y 100 becomes 500, and a delta of 5 down becomes -5.
    const Vector2 point{touch.position.x, screenHeight - touch.position.y};
    const Vector2 delta{touch.deltaPosition.x, -touch.deltaPosition.y};
    Pointer* pointer = Find(touch.fingerId);
    switch (touch.phase) {
      case TouchPhase::BEGAN:
        // A finger that begins again while still held is let go as cancelled first, without a
        // click. Otherwise two entries would share an id and Find would return only the older.
        if (pointer) Release(*pointer, true, raycast);
        // The finger may already have moved within the frame it went down in.
        Press(touch.fingerId, point - delta, raycast);
        if (!(delta == Vector2{})) Move(*Find(touch.fingerId), point, raycast);
        break;
      case TouchPhase::MOVED:
      case TouchPhase::STATIONARY:
        // A finger that went down before we were watching is not ours.
        if (pointer && !(pointer->position == point)) Move(*pointer, point, raycast);
        break;
      case TouchPhase::ENDED:
      case TouchPhase::CANCELED: {
        const bool cancelled = touch.phase == TouchPhase::CANCELED;
        if (!pointer && !cancelled) {
          // Down and up within one frame: a quick tap.
          Press(touch.fingerId, point - delta, raycast);
          pointer = Find(touch.fingerId);
        }
        // Only a cancelled touch of a finger that was not held gets here with null; it has nothing
        // to let go.
        if (!pointer) break;
        // The last stretch is sent as a move first, so a drag gets its final delta before the up
        // event.
        if (!(pointer->position == point)) Move(*pointer, point, raycast);
        Release(*Find(touch.fingerId), cancelled, raycast);
        break;
      }
    }
  }
  // Fingers gone without a release of their own.
  for (std::size_t i = 0; i < pointers_.size();) {
    // Release erases the entry, which brings the next one to index i, so i stays put. With ids 1,
    // 2, 3 and 2 gone, 3 moves to index 1 and is checked next.
    if (std::find(seen_.begin(), seen_.end(), pointers_[i].id) == seen_.end()) {
      Release(pointers_[i], true, raycast);
    } else {
      ++i;
    }
  }
}

void PointerRouter::Press(int id, Vector2 point, const Raycaster& raycast) {
  GameObject* hovered = raycast(point);
  Pointer pointer;
  pointer.id = id;
  pointer.position = point;
  pointer.pressPosition = point;
  pointer.downTarget = FindReceiver(hovered, PointerHandler::POINTER_DOWN);
  pointer.upTarget = FindReceiver(hovered, PointerHandler::POINTER_UP);
  pointer.clickTarget = FindReceiver(hovered, PointerHandler::POINTER_CLICK);
  pointer.dragTarget = FindReceiver(hovered, PointerHandler::DRAG);
  // Without a drag target the flag has no effect, since Move returns before reading it.
  pointer.useDragThreshold = !pointer.dragTarget || UsesDragThreshold(pointer.dragTarget);
  // Runs before the down event is sent. One object that takes several kinds is reported once for
  // each.
  if (onReceiverFound) {
    for (GameObject* target :
         {pointer.downTarget, pointer.upTarget, pointer.clickTarget, pointer.dragTarget}) {
      if (target) onReceiverFound(target);
    }
  }
  // Listed before sending, so that a receiver that deactivates objects can have them dropped from
  // this pointer too. The event itself is built from the local copy.
  pointers_.push_back(pointer);
  Send(pointer.downTarget, PointerHandler::POINTER_DOWN, MakeEvent(pointer, {}, hovered));
}

void PointerRouter::Move(Pointer& pointer, Vector2 point, const Raycaster& raycast) {
  const Vector2 delta = point - pointer.position;
  pointer.position = point;
  // Without a drag target only the position is kept; the press can still click however far it
  // wanders, and Release decides.
  if (!pointer.dragTarget) return;
  // What is under the pointer, for the receivers of this move that read it, before any of them acts.
  bool readsHovered =
      ReadsHoveredWhileMoving(pointer.dragTarget, PointerHandler::BEGIN_DRAG | PointerHandler::DRAG);
  // The up target hears of this move only if it starts a drag on another object.
  if (!pointer.dragging && pointer.upTarget && pointer.upTarget != pointer.dragTarget) {
    readsHovered = readsHovered || ReadsHoveredWhileMoving(pointer.upTarget, PointerHandler::POINTER_UP);
  }
  GameObject* hovered = readsHovered ? raycast(point) : nullptr;
  if (!pointer.dragging) {
    const float threshold = pointer.useDragThreshold ? dragThreshold : 0.f;
    const Vector2 moved = point - pointer.pressPosition;
    // Squares are compared to save a root. With a threshold of 10, a move of (6, 7) gives 85 < 100
    // and waits, while (6, 8) gives 100 and begins. The second test keeps a zero threshold from
    // starting a drag at the press point itself.
    if (moved.SqrMagnitude() < threshold * threshold || moved == Vector2{}) return;
    // The press becomes a drag: it will not click, and a pressed control that is not the one
    // dragged lets go now (a button inside a scroll view).
    pointer.eligibleForClick = false;
    if (pointer.upTarget && pointer.upTarget != pointer.dragTarget) {
      Send(pointer.upTarget, PointerHandler::POINTER_UP, MakeEvent(pointer, delta, hovered));
      // Cleared so that Release does not send a second up event.
      pointer.upTarget = nullptr;
      pointer.downTarget = nullptr;
    }
    // Set before BEGIN_DRAG, so that event already reports dragging, while the up event above does
    // not.
    pointer.dragging = true;
    Send(pointer.dragTarget, PointerHandler::BEGIN_DRAG, MakeEvent(pointer, delta, hovered));
  }
  // The move that starts the drag sends both BEGIN_DRAG and DRAG, with the same delta.
  Send(pointer.dragTarget, PointerHandler::DRAG, MakeEvent(pointer, delta, hovered));
}

void PointerRouter::Release(Pointer& released, bool cancelled, const Raycaster& raycast) {
  // Out of the list first: receivers may press or release other pointers' controls.
  const Pointer pointer = released;
  // The index comes from the reference's address in the vector. After the erase that reference no
  // longer means this pointer, hence the copy above.
  pointers_.erase(pointers_.begin() + (&released - pointers_.data()));
  GameObject* hovered = raycast(pointer.position);
  const PointerEvent event = MakeEvent(pointer, {}, hovered);
  Send(pointer.upTarget, PointerHandler::POINTER_UP, event);
  // The click needs the object under the release to lead to the same click target as the press.
  // Sliding off and back still clicks; a cancelled pointer gets only its up and end-drag events.
  if (!cancelled && pointer.eligibleForClick && pointer.clickTarget &&
      FindReceiver(hovered, PointerHandler::POINTER_CLICK) == pointer.clickTarget) {
    Send(pointer.clickTarget, PointerHandler::POINTER_CLICK, event);
  }
  if (pointer.dragging) Send(pointer.dragTarget, PointerHandler::END_DRAG, event);
}

// The pointer stays listed with its receivers cleared, so its finger is still tracked and Send
// ignores the null targets.
void PointerRouter::DropInactiveReceivers() {
  for (Pointer& p : pointers_) {
    for (GameObject** target : {&p.downTarget, &p.upTarget, &p.clickTarget, &p.dragTarget}) {
      if (*target && !(*target)->ActiveInHierarchy()) *target = nullptr;
    }
    // A drag without a target is over, and later events must not report it as running.
    if (!p.dragTarget) p.dragging = false;
  }
}

// Reads each receiver to learn its scene, so it has to run while those objects still exist.
void PointerRouter::ForgetScene(const Scene& scene) {
  for (Pointer& p : pointers_) {
    for (GameObject** target : {&p.downTarget, &p.upTarget, &p.clickTarget, &p.dragTarget}) {
      if (*target && (*target)->GetScene() == &scene) *target = nullptr;
    }
    if (!p.dragTarget) p.dragging = false;
  }
}

}  // namespace engine
