/*
 * Creates the two objects a level stands in, the main camera and a solid ground box, both placed
 * from the LevelGround constants so that the picture and the physics agree on the ground line.
 */
#include "content/level/LevelGround.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "tables/Tags.h"

namespace content {

namespace {
constexpr float GROUND_THICKNESS = 1.f;
}

void BuildLevelCamera(engine::Scene& scene) {
  engine::GameObject* camera = scene.CreateObject("Main Camera");
  camera->tag = engine::Camera::MAIN_CAMERA_TAG;
  camera->transform->SetPosition({0.f, LevelGround::VIEW_CENTER_Y, -10.f});
  camera->AddComponent<engine::Camera>(LevelGround::VIEW_HALF_HEIGHT)->backgroundColor =
      engine::Color::Bytes(150, 200, 240);
}

void BuildLevelGround(engine::Scene& scene) {
  engine::GameObject* ground = scene.CreateObject("Ground");
  ground->tag = Tags::TRAIN_GROUND;
  // The position is the box's centre, so it goes half the thickness below the line: -0.88 - 0.5 =
  // -1.38.
  ground->transform->SetPosition({0.f, LevelGround::TOP - GROUND_THICKNESS * 0.5f, 0.f});
  ground->AddComponent<engine::BoxCollider2D>(engine::Vector2{LevelGround::WIDTH, GROUND_THICKNESS});
}

}  // namespace content
