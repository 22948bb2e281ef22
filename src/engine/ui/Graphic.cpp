/*
 * Looks up the rectangle component beside a graphic; a graphic without an object gets nullptr.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const {
  return gameObject ? gameObject->GetComponent<RectTransform>() : nullptr;
}

}  // namespace engine
