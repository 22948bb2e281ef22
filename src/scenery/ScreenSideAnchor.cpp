/*
 * Turns a distance from one side of the screen into a world x through the main camera each frame,
 * and moves nothing without a camera or a screen size.
 */
#include "scenery/ScreenSideAnchor.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

void ScreenSideAnchor::LateUpdate() {
  const engine::Camera* camera = engine::Camera::Main(GetEngine());
  const engine::Vector2 screen = GetEngine().input.ScreenSize();
  if (!camera || screen.x <= 0.f || screen.y <= 0.f) return;
  // A 1280×1080 window gives the smaller of 0.667 and 1, so an inset of 150 becomes 100 pixels.
  const float canvasScale = std::min(screen.x / DESIGN_WIDTH, screen.y / DESIGN_HEIGHT);
  const float pixel = fromRight ? screen.x - inset * canvasScale : inset * canvasScale;
  const engine::Vector3 at = transform->Position();
  transform->SetPosition({camera->ScreenToWorldPoint({pixel, 0.f}, screen).x, at.y, at.z});
}
