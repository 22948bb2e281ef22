#pragma once
// Edits of scene parts that a scene may leave out (the home has no machine, a test builds a bare
// stickman): each does nothing when the part is missing.

#include <string>
#include <string_view>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace null_safe {

inline void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

inline void SetBool(engine::Animator* animator, std::string_view name, bool value) {
  if (animator) animator->SetBool(name, value);
}

inline void SetFill(engine::Image* image, float fill) {
  if (image) image->SetFillAmount(fill);
}

inline void SetText(engine::Text* text, std::string value) {
  if (text) text->text = std::move(value);
}

inline void SetSortingOrder(engine::GameObject* object, int order) {
  if (!object) return;
  if (auto* sprite = object->GetComponent<engine::SpriteRenderer>()) sprite->sortingOrder = order;
}

}  // namespace null_safe
