/*
 * Keeps an object's components and its place in the active hierarchy in step. Attach links a new
 * component to the object and wakes it at once, or leaves it for a later WakeComponents. SetActive
 * changes the object's own switch, and RefreshActive combines that with the parent's state and
 * carries a change down to the children.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene* scene, std::string objectName)
    : name(std::move(objectName)), transform(new Transform()), scene_(scene) {
  // components_ owns the transform, and the public pointer only borrows it. It does not pass
  // through Attach, so its links are set here.
  components_.emplace_back(transform);
  transform->gameObject = this;
  transform->transform = transform;
  transform->engine_ = &scene->GetEngine();
}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->gameObject = this;
  c->transform = transform;
  c->engine_ = &scene_->GetEngine();
  components_.push_back(std::move(component));
  if (auto* b = c->AsBehaviour()) scene_->RegisterBehaviour(b);
  if (!building_ && activeInHierarchy_) {
    c->awake_ = true;
    c->OnAwake();
    c->UpdateLiveness();
  }
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
}

void GameObject::WakeComponents() {
  // Index loop: Awake may add components to its own object.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->awake_) {
      // Set before the call, so a component wakes once even if OnAwake leads back here.
      c->awake_ = true;
      c->OnAwake();
    }
  }
}

void GameObject::RefreshActive() {
  Transform* parent = transform->Parent();
  const bool now = activeSelf_ && !destroyed_ && (!parent || parent->gameObject->activeInHierarchy_);
  const bool changed = now != activeInHierarchy_;
  activeInHierarchy_ = now;
  if (changed && !building_) {
    if (now) WakeComponents();
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->UpdateLiveness();
  }
  // Children depend only on this object's result, so an unchanged one ends the walk: a
  // switched-off child stops it when its parent is switched on.
  if (changed) {
    // Copy: callbacks above may reparent children.
    for (std::size_t i = 0; i < transform->Children().size(); ++i) {
      transform->Children()[i]->gameObject->RefreshActive();
    }
  }
}

GameObject* GameObject::FindChild(std::string_view path) const {
  Transform* t = transform->Find(path);
  return t ? t->gameObject : nullptr;
}

}  // namespace engine
