#pragma once
// An orthographic view of the world from its object's position: what the screen shows of it, and
// the colour behind everything. Behaviours move the camera's object to follow a target.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2.h"
#include "engine/render/DrawList.h"

namespace engine {

class Engine;
class Scene;

class Camera final : public Component {
 public:
  // The tag that makes a camera the main one when a scene has several.
  static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

  Camera() = default;
  explicit Camera(float halfHeight) : orthographicSize(halfHeight) {}
  ~Camera() override;

  float orthographicSize = 5.f;  // half the view's height, in world units
  Color backgroundColor = Color::Bytes(49, 77, 121);

  // World units to pixels for a screen of screenSize (origin top left, y down).
  Affine2 WorldToScreen(Vector2 screenSize) const;
  float PixelsPerUnit(Vector2 screenSize) const;
  Vector2 WorldToScreenPoint(Vector2 world, Vector2 screenSize) const;
  Vector2 ScreenToWorldPoint(Vector2 screen, Vector2 screenSize) const;
  // The same, for the engine's current screen size.
  Vector2 WorldToScreenPoint(Vector2 world) const;
  Vector2 ScreenToWorldPoint(Vector2 screen) const;
  // The world rectangle the screen shows: bottom-left and top-right corners.
  Vector2 ViewMin(Vector2 screenSize) const;
  Vector2 ViewMax(Vector2 screenSize) const;

  // The live camera tagged MainCamera, else the first live camera; nullptr when there is none.
  // "First" is in the order of the scene's objects, and an object counts only with its first camera.
  // Costs a look at the live cameras of the program, not at the scene's objects, unless the scene has
  // several live cameras and not exactly one of them is tagged.
  static Camera* Main(const Scene& scene);
  // The active scene's main camera, else the persistent scene's.
  static Camera* Main(Engine& engine);

 protected:
  void OnBecameLive() override;
  void OnBecameDead() override;

 private:
  Vector2 Center() const;
  // Main(scene) the long way: every object of the scene in order.
  static Camera* SearchObjects(const Scene& scene);

  bool firstOnObject_ = false;  // the first camera among its object's components (set when it goes live)
};

}  // namespace engine
