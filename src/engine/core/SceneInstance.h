#pragma once
// The scene-wide `Instance` of a manager or singular actor: set when its object wakes, cleared when
// its scene unloads; a later object of the same class replaces the earlier one.

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace engine {

template <class T>
class SceneInstance {
 public:
  static inline T* Instance = nullptr;

 protected:
  // Call from Awake.
  static void RegisterInstance(T* self) {
    Instance = self;
    static_cast<Component*>(self)->GetScene().OnUnload([self] {
      if (Instance == self) Instance = nullptr;
    });
  }
};

}  // namespace engine
