/*
 * Sets up a small playable scene: a figure that walks by a joystick, a button that drops crates
 * and a slider for the speed. AddDemoControls puts an Animator and a DemoWalker on the figure,
 * then builds the canvas and wires the widgets to the walker. From then on the walker polls the
 * joystick in Update, while the button and the slider act through callbacks. The isWalking flag
 * links the walker to the states made in WalkerController, so its name has to be the same in both.
 */
#include "content/demo/DemoControls.h"

#include <cmath>
#include <memory>

#include "content/ui/Widgets.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorCondition.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace content {
namespace {

// Walks the figure by the joystick's horizontal value and keeps its walk cycle in step.
class DemoWalker final : public engine::Behaviour {
 public:
  // May be null, which counts as a centred stick; animator has no such check and must be set
  // before the first Update.
  engine::Joystick* joystick = nullptr;
  engine::Animator* animator = nullptr;
  float speed = 3.f;  // world units per second at full tilt

  void Update() override {
    const float h = joystick ? joystick->Horizontal() : 0.f;
    const bool walking = std::fabs(h) > 0.1f;
    // Set before the early return, so that letting go of the stick also clears the flag and the
    // figure goes back to Idle.
    animator->SetBool("isWalking", walking);
    if (!walking) return;
    engine::Vector3 p = transform->Position();
    // The step scales with the tilt: h = 0.5 at speed 3 over a 0.02 s frame moves 0.03 units. The
    // clamp keeps x within 7.5 units of the origin.
    p.x = engine::Clamp(p.x + h * speed * GetTime().DeltaTime(), -7.5f, 7.5f);
    transform->SetPosition(p);
    const engine::Vector3 s = transform->LocalScale();
    // The sign is applied to the magnitude, so a scaled figure keeps its size and walking left for
    // many frames does not flip it back and forth.
    transform->SetLocalScale({h < 0.f ? -std::fabs(s.x) : std::fabs(s.x), s.y, s.z});
  }
};

// Idle and Walk key the same four limbs, so a blend has an angle from both sides for each. The
// clip paths name the figure's children and must match its hierarchy.
engine::AnimatorControllerRef WalkerController() {
  auto idle = std::make_shared<engine::AnimationClip>("Idle");
  // The figure's rest pose: legs apart, arms out a little, breathing.
  idle->AddRotation("Body/ArmLeft", {{0.f, -25.f}, {1.f, -19.f}, {2.f, -25.f}});
  idle->AddRotation("Body/ArmRight", {{0.f, 30.f}, {1.f, 24.f}, {2.f, 30.f}});
  idle->AddRotation("LegLeft", {{0.f, -18.f}});
  idle->AddRotation("LegRight", {{0.f, 18.f}});
  auto walk = std::make_shared<engine::AnimationClip>("Walk");
  // A stride takes 0.6 s. The legs swing against each other, and each arm against the leg on its
  // side (left leg 30, left arm -35 at the start). First and last keys agree, so a repeat has no
  // jump.
  walk->AddRotation("LegLeft", {{0.f, 30.f}, {0.3f, -30.f}, {0.6f, 30.f}});
  walk->AddRotation("LegRight", {{0.f, -30.f}, {0.3f, 30.f}, {0.6f, -30.f}});
  walk->AddRotation("Body/ArmLeft", {{0.f, -35.f}, {0.3f, 35.f}, {0.6f, -35.f}});
  walk->AddRotation("Body/ArmRight", {{0.f, 35.f}, {0.3f, -35.f}, {0.6f, 35.f}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddBool("isWalking");
  controller->AddState("Idle", idle);
  controller->AddState("Walk", walk);
  controller->SetDefaultState("Idle");
  controller->AddTransition("Idle", "Walk").When(engine::AnimatorCondition::If("isWalking")).Duration(0.1f);
  controller->AddTransition("Walk", "Idle")
      .When(engine::AnimatorCondition::IfNot("isWalking"))
      .Duration(0.15f);
  return controller;
}

// The crate starts at y = 5 whatever the figure's height; the caller chooses only x.
void DropCrate(engine::Scene& scene, float x) {
  engine::GameObject* crate = scene.CreateObject("Crate");
  crate->transform->SetPosition({x, 5.f, 0.f});
  crate->AddComponent<engine::Rigidbody2D>();
  crate->AddComponent<engine::BoxCollider2D>(engine::Vector2{0.5f, 0.5f});
}

}  // namespace

// The callbacks hold a reference to the scene and a raw pointer to the walker, so both must live
// as long as the button and slider can fire. stickFigure must not be null.
void AddDemoControls(engine::Scene& scene, engine::GameObject* stickFigure) {
  auto* animator = stickFigure->AddComponent<engine::Animator>(WalkerController());
  auto* walker = stickFigure->AddComponent<DemoWalker>();
  walker->animator = animator;

  engine::Canvas* canvas = MakeScreenCanvas(scene, "DemoCanvas");
  engine::Image* pad = MakeImage(scene, "Joystick", canvas->transform, {0.f, 0.f}, {220.f, 220.f},
                                 {300.f, 300.f}, engine::Color::Bytes(255, 255, 255, 70), 150.f);
  engine::Image* knob = MakeImage(scene, "Handle", pad->transform, {0.5f, 0.5f}, {0.f, 0.f}, {130.f, 130.f},
                                  engine::Color::Bytes(255, 255, 255, 170), 65.f);
  auto* joystick = pad->gameObject->AddComponent<engine::Joystick>();
  joystick->handle = knob->GetRectTransform();
  walker->joystick = joystick;

  MakeButton(scene, "BtnCrate", canvas->transform, {1.f, 0.f}, {-220.f, 160.f}, {300.f, 120.f}, "CRATE",
             engine::Color::Bytes(70, 130, 200), [&scene, walker] {
               // Placed now, woken at the next phase: scenes build objects between phases.
               DropCrate(scene, walker->transform->Position().x);
             });

  engine::Image* track = MakeImage(scene, "SpeedSlider", canvas->transform, {0.5f, 1.f}, {0.f, -80.f},
                                   {600.f, 24.f}, engine::Color::Bytes(40, 40, 50, 160), 12.f);
  engine::Image* fill = MakeImage(scene, "Fill", track->transform, {0.f, 0.5f}, {0.f, 0.f}, {0.f, 24.f},
                                  engine::Color::Bytes(236, 37, 53), 12.f);
  fill->GetRectTransform()->Stretch();
  engine::Image* handle = MakeImage(scene, "Handle", track->transform, {0.f, 0.5f}, {0.f, 0.f}, {48.f, 48.f},
                                    engine::Color::White(), 24.f);
  auto* slider = track->gameObject->AddComponent<engine::Slider>();
  slider->fillRect = fill->GetRectTransform();
  slider->handleRect = handle->GetRectTransform();
  // Half way matches the walker's starting speed, 1 + 4 * 0.5 = 3, so the slider shows the true
  // speed before it is first moved.
  slider->SetValueWithoutNotify(0.5f);
  slider->onValueChanged.AddListener([walker](float value) { walker->speed = 1.f + 4.f * value; });
  MakeText(scene, "SpeedLabel", track->transform, {0.5f, 1.f}, {0.f, 34.f}, {600.f, 40.f}, "WALKING SPEED",
           30.f);
}

}  // namespace content
