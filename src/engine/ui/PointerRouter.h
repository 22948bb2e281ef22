#pragma once
// Turns each frame's touches into pointer events for the interface, one pointer per finger (the
// mouse is one more finger). A pointer keeps the receivers of its press, click and drag from the
// moment it goes down until it is let go, so several fingers act on several controls at once.

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class GameObject;
class Input;
class Scene;

class PointerRouter {
 public:
  // Finds the top-most raycast target under a point of the interface's screen space (y up).
  using Raycaster = std::function<GameObject*(Vector2 point)>;

  // Room for ten fingers at once: a new finger allocates nothing.
  PointerRouter() {
    pointers_.reserve(FINGERS);
    seen_.reserve(FINGERS);
  }

  // Pixels a pointer must move from where it went down before a drag begins.
  float dragThreshold = 10.f;

  // Sends the events of this frame's touches; screenHeight turns pixels (y down) into points (y up).
  void Route(const Input& input, float screenHeight, const Raycaster& raycast);
  // Forgets receivers that are no longer active (they may be freed at the end of the frame).
  void DropInactiveReceivers();
  // Forgets every receiver that belongs to the scene (it is unloading).
  void ForgetScene(const Scene& scene);
  // Pointers held now.
  int PointerCount() const { return static_cast<int>(pointers_.size()); }
  // Counts the events sent so far: what is under a pointer may change after each.
  unsigned long long EventsSent() const { return eventsSent_; }
  // Called with every receiver a press found, so the owner can watch its scene.
  std::function<void(GameObject*)> onReceiverFound;

  // The first object from `from` upwards with a live receiver of kind; nullptr when none.
  static GameObject* FindReceiver(GameObject* from, unsigned kind);

 private:
  struct Pointer {
    int id = 0;
    Vector2 position{};
    Vector2 pressPosition{};
    GameObject* downTarget = nullptr;
    GameObject* upTarget = nullptr;
    GameObject* clickTarget = nullptr;
    GameObject* dragTarget = nullptr;
    bool dragging = false;
    bool eligibleForClick = true;
    bool useDragThreshold = true;
  };
  Pointer* Find(int id);
  void Press(int id, Vector2 point, const Raycaster& raycast);
  void Move(Pointer& pointer, Vector2 point, const Raycaster& raycast);
  void Release(Pointer& pointer, bool cancelled, const Raycaster& raycast);
  PointerEvent MakeEvent(const Pointer& pointer, Vector2 delta, GameObject* hovered) const;
  void Send(GameObject* target, unsigned kind, const PointerEvent& event);
  static bool UsesDragThreshold(GameObject* target);
  // Whether a live receiver of one of kinds on target reads the hovered object of a moving pointer.
  static bool ReadsHoveredWhileMoving(GameObject* target, unsigned kinds);

  static constexpr std::size_t FINGERS = 10;
  std::vector<Pointer> pointers_;
  std::vector<int> seen_;
  unsigned long long eventsSent_ = 0;
};

}  // namespace engine
