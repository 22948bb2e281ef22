#pragma once
// A scene object: a name, a tag, a layer, an active switch, a transform and its components.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/FramePhases.h"
#include "engine/core/Transform.h"

namespace engine {

class Behaviour;
class Scene;

class GameObject {
 public:
  GameObject(Scene* scene, std::string objectName);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  Transform* const transform;

  // Adds a component. On an object that is already live it wakes at once; on an object still being
  // built it wakes when its scene finishes building.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    if constexpr (std::is_base_of_v<Behaviour, T>) raw->phases_ = PhasesOf<T>();
    Attach(std::move(component));
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = As<T>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_) {
      if (auto* t = As<T>(c.get())) out.push_back(t);
    }
  }
  // This object, then its parents.
  template <class T>
  T* GetComponentInParent() const {
    for (Transform* t = transform; t; t = t->Parent()) {
      if (T* found = t->gameObject->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  // This object, then its children depth first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (Transform* c : transform->Children()) {
      if (T* found = c->gameObject->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    GetComponents(out);
    for (Transform* c : transform->Children()) c->gameObject->GetComponentsInChildren(out, includeInactive);
  }

  void SetActive(bool active);
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  bool CompareTag(std::string_view t) const { return tag == t; }
  Scene* GetScene() const { return scene_; }
  // Its place among its scene's objects: an object made (or moved in) later has a larger one.
  std::uint64_t SceneOrder() const { return sceneOrder_; }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // A direct child by name (or a '/' path); nullptr when absent.
  GameObject* FindChild(std::string_view path) const;

 private:
  friend class Scene;
  friend class Transform;
  void Attach(std::unique_ptr<Component> component);
  // Recomputes active-in-hierarchy here and below and wakes, enables or disables components.
  void RefreshActive();
  void OnParentChanged() { RefreshActive(); }
  void WakeComponents();
  // The component as a T, or nullptr. A final class is found by its exact type, which costs a
  // comparison where a cast walks the class tree (the interface asks up the hierarchy every look).
  template <class T>
  static T* As(Component* component) {
    if constexpr (std::is_final_v<T>) {
      return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
    } else {
      return dynamic_cast<T*>(component);
    }
  }

  Scene* scene_;
  std::uint64_t sceneOrder_ = 0;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool building_ = true;  // created and not yet woken by its scene
  bool destroyed_ = false;
};

}  // namespace engine
