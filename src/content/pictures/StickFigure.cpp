/*
 * Builds a jointed figure out of line and circle pictures, with its size taken from the
 * definition's height. Build creates a root at the feet, hangs the legs and the body from it at
 * the hip, then hangs the head and arms from the body. Each picture is drawn from its own joint at
 * the origin, so turning a part's transform swings it about that joint.
 */
#include "content/pictures/StickFigure.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"

namespace content {
namespace {

// Proportions as fractions of the figure's height.
constexpr float LEG = 0.46f;
constexpr float TORSO = 0.32f;
constexpr float ARM = 0.3f;
constexpr float HEAD_RADIUS = 0.11f;
constexpr float NECK = 0.03f;
constexpr float SHOULDER_BELOW_NECK = 0.03f;

// The position and the turn are relative to parent, which has to exist before its parts.
engine::GameObject* Part(engine::Scene& scene, const char* name, engine::Transform* parent,
                         engine::Vector3 at, float degrees, engine::PictureRef picture, int order) {
  engine::GameObject* part = scene.CreateObject(name, parent);
  part->transform->SetLocalPosition(at);
  part->transform->SetLocalEulerAngles({0.f, 0.f, degrees});
  part->AddComponent<engine::SpriteRenderer>(std::move(picture), order);
  return part;
}

}  // namespace

engine::PictureRef StickFigure::Head(const StickFigureDef& def) {
  auto p = std::make_shared<engine::Picture>("StickHead");
  // The centre lies one radius above the origin, so the head tilts about its lowest point.
  p->Circle({0.f, def.height * HEAD_RADIUS}, def.height * HEAD_RADIUS, def.color);
  return p;
}

engine::PictureRef StickFigure::Torso(const StickFigureDef& def) {
  auto p = std::make_shared<engine::Picture>("StickTorso");
  p->Line({0.f, 0.f}, {0.f, def.height * TORSO}, def.lineWidth, def.color);
  return p;
}

engine::PictureRef StickFigure::Arm(const StickFigureDef& def) {
  auto p = std::make_shared<engine::Picture>("StickArm");
  // A slight bend at the elbow.
  p->Polyline({{0.f, 0.f}, {0.02f * def.height, -0.5f * ARM * def.height}, {0.f, -ARM * def.height}},
              def.lineWidth, def.color);
  return p;
}

engine::PictureRef StickFigure::Leg(const StickFigureDef& def) {
  auto p = std::make_shared<engine::Picture>("StickLeg");
  p->Line({0.f, 0.f}, {0.f, -LEG * def.height}, def.lineWidth, def.color);
  return p;
}

engine::GameObject* StickFigure::Build(engine::Scene& scene, std::string name, engine::Vector3 feet,
                                       const StickFigureDef& def) {
  const float h = def.height;
  // Raises the hip by half a line: with the default figure it stands at 0.46 * 1.8 + 0.05 = 0.878
  // above the feet.
  const float inset = def.lineWidth * 0.5f;  // round caps reach past the ends
  engine::GameObject* root = scene.CreateObject(std::move(name));
  root->transform->SetPosition(feet);
  const int order = def.sortingOrder;

  engine::Transform* rootTransform = root->transform;
  // The legs belong to the root, not to the body, so leaning the body leaves them standing.
  // Opposite turns spread them.
  Part(scene, "LegLeft", rootTransform, {0.f, LEG * h + inset, 0.f}, -18.f, Leg(def), order - 1);
  Part(scene, "LegRight", rootTransform, {0.f, LEG * h + inset, 0.f}, 18.f, Leg(def), order);
  engine::GameObject* body =
      Part(scene, "Body", rootTransform, {0.f, LEG * h + inset, 0.f}, 0.f, Torso(def), order);
  engine::Transform* bodyTransform = body->transform;
  Part(scene, "Head", bodyTransform, {0.f, (TORSO + NECK) * h, 0.f}, 0.f, Head(def), order);
  // Measured from the hip, since the body is the parent: 0.29 * 1.8 = 0.522 for the default
  // height.
  const engine::Vector3 shoulder{0.f, (TORSO - SHOULDER_BELOW_NECK) * h, 0.f};
  Part(scene, "ArmLeft", bodyTransform, shoulder, -25.f, Arm(def), order - 1);
  Part(scene, "ArmRight", bodyTransform, shoulder, 30.f, Arm(def), order);
  return root;
}

}  // namespace content
