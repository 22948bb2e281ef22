#pragma once
// The base of everything attached to a scene object: transforms, behaviours, bodies, renderers.

namespace engine {

class Behaviour;
class GameObject;
class Transform;
class Scene;
class Engine;

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;

  Scene& GetScene() const;
  // Kept when the component is attached: behaviours ask for the clocks and dice every frame.
  Engine& GetEngine() const { return *engine_; }

  // Whether the component takes part (its own switch; Transform is always on).
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool IsActiveAndEnabled() const { return live_; }
  // The component as game logic, or nullptr: cheaper than a cast where every contact asks.
  virtual Behaviour* AsBehaviour() { return nullptr; }

 protected:
  friend class GameObject;
  friend class Scene;
  friend class PhysicsWorld;
  // Engine hooks, called when the component starts or stops taking part in its scene (object active
  // in the hierarchy and component enabled). Subclasses in the engine build on these.
  virtual void OnBecameLive() {}
  virtual void OnBecameDead() {}
  // Called once, when the object first becomes active after being built.
  virtual void OnAwake() {}
  // Called once when its scene finishes building the object, active or not: the children are all
  // there. Work that would otherwise allocate on a pooled object's first spawn belongs here.
  virtual void OnBuilt() {}
  // At the next physics step, for each component of an object whose transform moved while a body or
  // collider on it was live (see Transform::AddPhysicsUser): the bodies and colliders take note.
  virtual void OnTransformMoved() {}

  // Applies a change of liveness; called by the object.
  void UpdateLiveness();

  Engine* engine_ = nullptr;
  bool enabled_ = true;
  bool live_ = false;
  bool awake_ = false;
};

}  // namespace engine
