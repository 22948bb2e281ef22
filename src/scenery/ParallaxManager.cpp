#include "scenery/ParallaxManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

void ParallaxManager::Awake() {
  if (const engine::Camera* camera = engine::Camera::Main(GetEngine())) cam = camera->transform;
}

void ParallaxManager::Start() {
  // A camera that woke after this manager is found now.
  if (!cam) Awake();
  if (cam) previousCamPos = cam->Position();
  parallaxScales.clear();
  for (const engine::Transform* background : backgrounds) {
    parallaxScales.push_back(background ? -background->Position().z : 0.f);
  }
}

void ParallaxManager::LateUpdate() {
  if (!cam) return;
  const engine::Vector3 camPos = cam->Position();
  // A camera standing still moves no layer: leave them be rather than set them where they are.
  if (camPos.x == previousCamPos.x) {
    previousCamPos = camPos;
    return;
  }
  const float share = engine::Clamp01(smoothing * GetTime().deltaTime);
  for (std::size_t i = 0; i < backgrounds.size() && i < parallaxScales.size(); ++i) {
    engine::Transform* background = backgrounds[i];
    if (!background) continue;
    const float parallax = (previousCamPos.x - camPos.x) * parallaxScales[i];
    const engine::Vector3 from = background->Position();
    const engine::Vector3 to{from.x + parallax, from.y, from.z};
    background->SetPosition(engine::Vector3::Lerp(from, to, share));
  }
  previousCamPos = camPos;
}
