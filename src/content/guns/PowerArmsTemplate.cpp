/*
 * Builds a pair of arms that share one shoulder point and one picture, the back arm being the same
 * drawing turned by 180 degrees. BuildArm returns each arm's muzzle, which goes to the
 * PowerArmsController, and a single looping clip on the parent rocks both arms. Since the muzzles
 * are children of the arms, their aim sways with them.
 */
#include "content/guns/PowerArmsTemplate.h"

#include <memory>

#include "content/templates/TemplateJson.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "player/PowerArmsController.h"

namespace content {
namespace {

using engine::Color;
using engine::Vector2;

// An arm along +x from the shoulder: a bulging upper arm, a forearm and a glowing fist.
engine::PictureRef Arm(const PowerArmsDef& d) {
  auto p = std::make_shared<engine::Picture>("PowerArm");
  const float r = d.reach;
  const float t = d.thickness;
  const Color dark = Color::Lerp(d.skinColor, Color::Black(), 0.3f);
  p->Polygon({{0.f, -t * 0.5f},
              {r * 0.25f, -t * 0.75f},
              {r * 0.5f, -t * 0.45f},
              {r * 0.5f, t * 0.45f},
              {r * 0.25f, t * 0.85f},
              {0.f, t * 0.5f}},
             d.skinColor);
  // Starts at 0.45 of the reach, before the upper arm ends at 0.5, so no gap shows at the elbow.
  p->Polygon({{r * 0.45f, -t * 0.4f},
              {r * 0.75f, -t * 0.55f},
              {r * 0.88f, -t * 0.4f},
              {r * 0.88f, t * 0.4f},
              {r * 0.75f, t * 0.6f},
              {r * 0.45f, t * 0.4f}},
             dark);
  p->Circle({r * 0.25f, t * 0.15f}, t * 0.35f, Color::Lerp(d.skinColor, Color::White(), 0.2f));
  // The glow comes first and the smaller fist over it. With reach 1 and thickness 0.2 the glow
  // reaches 0.22 above and below the axis and the fist 0.12, which leaves a bright rim.
  p->Circle({r, 0.f}, t * 1.1f, d.glowColor);
  p->RoundedRect({r * 0.93f, 0.f}, {t * 1.1f, t * 1.2f}, t * 0.3f, dark);
  return p;
}

// The arms flex a little, so the volleys fan out.
engine::AnimatorControllerRef Flex() {
  auto clip = std::make_shared<engine::AnimationClip>("Flex", true);
  // The names must match those BuildPowerArms gives the arms. First and last keys are equal, so
  // the loop closes without a jump.
  clip->AddRotation("Front Arm", {{0.f, -4.f}, {0.3f, 5.f}, {0.6f, -4.f}});
  // Keyed around 180 because the clip sets the angle itself, not an offset from the built one. At
  // 185 this arm dips just as the front one does at -4, so both dip and rise together.
  clip->AddRotation("Back Arm", {{0.f, 185.f}, {0.3f, 175.f}, {0.6f, 185.f}});
  auto c = std::make_shared<engine::AnimatorController>();
  c->AddState("Flex", clip);
  return c;
}

engine::Transform* BuildArm(engine::Scene& scene, const char* name, engine::Transform* parent, float angle,
                            const PowerArmsDef& d, int order, engine::PictureRef picture) {
  engine::GameObject* arm = scene.CreateObject(name, parent);
  arm->transform->SetLocalPosition(d.shoulder);
  arm->transform->SetLocalEulerAngles({0.f, 0.f, angle});
  arm->AddComponent<engine::SpriteRenderer>(std::move(picture), order);
  engine::GameObject* muzzle = scene.CreateObject("ShootPos", arm->transform);
  // The picture's fist end, in the arm's own axes, so it stays at the fist at whatever angle the
  // arm has.
  muzzle->transform->SetLocalPosition({d.reach, 0.f, 0.f});
  return muzzle->transform;
}

}  // namespace

PowerArmsDef PowerArmsDef::FromJson(const TemplateJson& v) {
  PowerArmsDef d;
  d.shoulder = v.Vec2("shoulder", d.shoulder);
  d.reach = v.Float("reach", d.reach);
  d.thickness = v.Float("thickness", d.thickness);
  d.skinColor = v.Color("skinColor", d.skinColor);
  d.glowColor = v.Color("glowColor", d.glowColor);
  d.sortingOrder = v.Int("sortingOrder", d.sortingOrder);
  return d;
}

engine::GameObject* BuildPowerArms(engine::Scene& scene, engine::Transform* holder, const PowerArmsDef& d) {
  engine::GameObject* arms = scene.CreateObject("Power Arms", holder);
  const engine::PictureRef picture = Arm(d);
  auto* controller = arms->AddComponent<PowerArmsController>();
  // The forward arm is the left one: its muzzle looks ahead. The right one reaches back, its muzzle
  // turned like the forward one's, so its shots go out turned by 180 degrees.
  controller->leftGunShootPos =
      BuildArm(scene, "Front Arm", arms->transform, 0.f, d, d.sortingOrder, picture);
  // This is the arm's muzzle, not the arm. The lower order draws the arm behind the front one.
  engine::Transform* back =
      BuildArm(scene, "Back Arm", arms->transform, 180.f, d, d.sortingOrder - 20, picture);
  // Added to the arm's own 180 this makes 360, so the muzzle faces as the front one does while
  // sitting behind the shoulder. With the arm flexed to 175 it comes to 355, or 5 degrees below
  // straight ahead.
  back->SetLocalEulerAngles({0.f, 0.f, 180.f});
  controller->rightGunShootPos = back;
  arms->AddComponent<engine::Animator>(Flex());
  return arms;
}

}  // namespace content
