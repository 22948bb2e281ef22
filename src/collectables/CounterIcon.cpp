/*
 * Converts an icon's position in two steps, from canvas to window pixels and from pixels to the
 * world, so the result holds for the camera as it stands at the call.
 */
#include "collectables/CounterIcon.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

engine::Vector2 CounterIcon::getWorldPosition() {  // NOLINT(readability-identifier-naming)
  const engine::Vector2 own = transform->Position().XY();
  const auto* rect = gameObject->GetComponent<engine::RectTransform>();
  const engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  if (!canvas || canvas->renderMode != engine::RenderMode::SCREEN_SPACE) return own;
  // The cached camera is looked up again once it is inactive or disabled.
  if (!camera_ || !camera_->IsActiveAndEnabled()) camera_ = engine::Camera::Main(GetEngine());
  if (!camera_) return own;
  // A screen canvas's world positions are points of the window (y up).
  const engine::Vector2 pixels = canvas->WorldToPixels().Point(own);
  return camera_->ScreenToWorldPoint(pixels, canvas->ScreenSize());
}
