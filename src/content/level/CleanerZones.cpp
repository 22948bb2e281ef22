#include "content/level/CleanerZones.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "scenery/CleanerManager.h"
#include "tables/PhysicsLayers.h"

namespace content {
namespace {

// Deep enough that no shot crosses one in a single physics step, tall enough for any aim.
constexpr float DEPTH = 20.f;
constexpr float HEIGHT = 80.f;
constexpr float BOTTOM = -10.f;

void Zone(engine::Scene& scene, const char* name, float centerX, float centerY, float width, float height) {
  engine::GameObject* zone = scene.CreateObject(name);
  zone->layer = PhysicsLayers::CLEANERS;
  zone->transform->SetPosition({centerX, centerY, 0.f});
  zone->AddComponent<engine::BoxCollider2D>(engine::Vector2{width, height})->SetTrigger(true);
  zone->AddComponent<CleanerManager>();
}

}  // namespace

void BuildCleanerZones(engine::Scene& scene, const FieldView& view) {
  // The zones wait for the shots and the abilities; everything else passes without a contact.
  for (int layer : {PhysicsLayers::PLAYER, PhysicsLayers::ZOMBIES, PhysicsLayers::DROPS,
                    PhysicsLayers::PICK_UPS, PhysicsLayers::ZOMBIE_HITS, PhysicsLayers::CLEANERS}) {
    scene.Physics().SetLayerCollision(PhysicsLayers::CLEANERS, layer, false);
  }
  const float left = view.cameraXMin - view.halfWidth;
  const float right = view.cameraXMax + view.halfWidth;
  Zone(scene, "CleanerLeft", left - DEPTH * 0.5f, BOTTOM + HEIGHT * 0.5f, DEPTH, HEIGHT);
  Zone(scene, "CleanerRight", right + DEPTH * 0.5f, BOTTOM + HEIGHT * 0.5f, DEPTH, HEIGHT);
  Zone(scene, "CleanerTop", (left + right) * 0.5f, view.top + DEPTH * 0.5f, right - left, DEPTH);
}

}  // namespace content
