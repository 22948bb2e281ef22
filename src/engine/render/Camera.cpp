/*
 * Maps between world units and screen pixels and finds the main camera of a scene. Cameras enter a
 * program-wide list when they go live and leave it when they go dead, so Main normally checks that
 * short list. Only when the list cannot settle the choice does it walk the scene's objects, since
 * the list is in the order of going live, not scene order.
 */
#include "engine/render/Camera.h"

#include <typeinfo>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Every live camera of the program, in the order they went live.
std::vector<Camera*>& LiveCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

}  // namespace

// Covers a camera destroyed while still listed, which would leave a dangling pointer; erasing one
// that is not listed does nothing.
Camera::~Camera() { std::erase(LiveCameras(), this); }

void Camera::OnBecameLive() {
  // Components are only ever added to an object, so the first camera on it stays the first.
  firstOnObject_ = false;
  for (const auto& component : gameObject->Components()) {
    const Component& held = *component;
    if (typeid(held) != typeid(Camera)) continue;
    firstOnObject_ = component.get() == this;
    break;
  }
  LiveCameras().push_back(this);
}

void Camera::OnBecameDead() { std::erase(LiveCameras(), this); }

Vector2 Camera::Center() const { return transform ? transform->Position().XY() : Vector2{}; }

float Camera::PixelsPerUnit(Vector2 screenSize) const {
  // The floor keeps a zero or negative size from dividing by zero or flipping the view.
  const float halfHeight = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
  return screenSize.y / (2.f * halfHeight);
}

Affine2 Camera::WorldToScreen(Vector2 screenSize) const {
  const float ppu = PixelsPerUnit(screenSize);
  const Vector2 c = Center();
  // The y scale is negative because world y grows upwards and screen y downwards. With size 5 on a
  // 1280 by 720 screen, ppu is 72, so for a camera at the origin world (1, 1) lands on pixel (712,
  // 288).
  return {{ppu, 0.f}, {0.f, -ppu}, {screenSize.x * 0.5f - c.x * ppu, screenSize.y * 0.5f + c.y * ppu}};
}

Vector2 Camera::WorldToScreenPoint(Vector2 world, Vector2 screenSize) const {
  return WorldToScreen(screenSize).Point(world);
}

Vector2 Camera::ScreenToWorldPoint(Vector2 screen, Vector2 screenSize) const {
  const float ppu = PixelsPerUnit(screenSize);
  const Vector2 c = Center();
  // WorldToScreen solved for the world point; the two must change together.
  return {c.x + (screen.x - screenSize.x * 0.5f) / ppu, c.y - (screen.y - screenSize.y * 0.5f) / ppu};
}

Vector2 Camera::WorldToScreenPoint(Vector2 world) const {
  return WorldToScreenPoint(world, GetEngine().input.ScreenSize());
}

Vector2 Camera::ScreenToWorldPoint(Vector2 screen) const {
  return ScreenToWorldPoint(screen, GetEngine().input.ScreenSize());
}

Vector2 Camera::ViewMin(Vector2 screenSize) const {
  // The lowest world y is at the bottom of the screen, where pixel y is largest.
  return ScreenToWorldPoint({0.f, screenSize.y}, screenSize);
}

Vector2 Camera::ViewMax(Vector2 screenSize) const {
  return ScreenToWorldPoint({screenSize.x, 0.f}, screenSize);
}

Camera* Camera::Main(const Scene& scene) {
  Camera* tagged = nullptr;
  Camera* any = nullptr;
  int taggedCount = 0;
  int count = 0;
  for (Camera* camera : LiveCameras()) {
    if (!camera->firstOnObject_ || camera->gameObject->GetScene() != &scene) continue;
    ++count;
    any = camera;
    if (camera->gameObject->CompareTag(MAIN_CAMERA_TAG)) {
      ++taggedCount;
      tagged = camera;
    }
  }
  // A single tagged camera wins whatever the order. With none tagged, or several, order matters as
  // soon as there are two candidates.
  if (taggedCount == 1) return tagged;
  if (count <= 1) return any;
  // Several candidates: which comes first depends on the order of the scene's objects.
  return SearchObjects(scene);
}

Camera* Camera::SearchObjects(const Scene& scene) {
  Camera* first = nullptr;
  for (const auto& object : scene.Objects()) {
    if (!object->ActiveInHierarchy()) continue;
    Camera* camera = object->GetComponent<Camera>();
    if (!camera || !camera->IsActiveAndEnabled()) continue;
    // A tagged camera ends the search at once; an untagged one is only remembered, as a tagged one
    // may still follow.
    if (object->CompareTag(MAIN_CAMERA_TAG)) return camera;
    if (!first) first = camera;
  }
  return first;
}

Camera* Camera::Main(Engine& engine) {
  if (Scene* scene = engine.ActiveScene()) {
    if (Camera* camera = Main(*scene)) return camera;
  }
  return Main(engine.sceneManager.PersistentScene());
}

}  // namespace engine
