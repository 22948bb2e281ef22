#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

Scene& Component::GetScene() const { return *gameObject->GetScene(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  UpdateLiveness();
}

void Component::UpdateLiveness() {
  // Not on an object yet: it has never been live, and has nothing to leave.
  if (gameObject == nullptr) return;
  const bool shouldLive = enabled_ && gameObject->ActiveInHierarchy() && awake_;
  if (shouldLive == live_) return;
  live_ = shouldLive;
  if (live_) {
    OnBecameLive();
  } else {
    OnBecameDead();
  }
}

}  // namespace engine
