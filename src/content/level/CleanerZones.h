#pragma once
// The invisible zones at the field's edges that put away the shots and grenades leaving the view, so
// nothing the player cannot see is hit.

namespace engine {
class Scene;
}

namespace content {

// What the camera can show of the field: its centre ranges over [cameraXMin, cameraXMax] and it
// shows halfWidth to either side and up to top.
struct FieldView {
  float cameraXMin = 0.f;
  float cameraXMax = 0.f;
  float halfWidth = 0.f;
  float top = 0.f;
};

// A zone beyond the left and right edges of what the view can show, and one above it.
void BuildCleanerZones(engine::Scene& scene, const FieldView& view);

}  // namespace content
