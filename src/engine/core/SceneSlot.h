#pragma once
// A scene-wide pointer to something a component of the scene offers through an interface: filled
// when the component registers (from its Awake), emptied when that component's scene unloads; a
// later registration replaces the earlier one. The interface's owner keeps the slot, so whoever
// reads it needs no header of the component.

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace engine {

template <class T>
class SceneSlot {
 public:
  T* Get() const { return value_; }
  void Fill(T* value, const Component& owner) {
    value_ = value;
    owner.GetScene().OnUnload([this, value] {
      if (value_ == value) value_ = nullptr;
    });
  }

 private:
  T* value_ = nullptr;
};

}  // namespace engine
