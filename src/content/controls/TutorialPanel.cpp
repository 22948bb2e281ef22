#include "content/controls/TutorialPanel.h"

#include <memory>
#include <string>

#include "content/controls/ActionButtons.h"
#include "content/controls/ControlPictures.h"
#include "content/ui/Widgets.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "weapons/TutorialManager.h"

namespace content {
namespace {

using engine::Color;
using engine::Vector2;

constexpr Vector2 CENTER{0.5f, 0.5f};
constexpr Vector2 PANEL_POS{0.f, 140.f};
constexpr Vector2 PANEL_SIZE{1180.f, 380.f};
constexpr Vector2 ARROW_SIZE{90.f, 120.f};
constexpr float ARROW_GAP = 16.f;  // between an arrow's tip and its control
constexpr float ARROW_BOB = 24.f;  // canvas units the arrows bob
// Where the aiming joystick usually is (its lower-right corner at the canvas's), without one given.
constexpr Vector2 JOYSTICK_POS{-80.f, 70.f};
constexpr Vector2 JOYSTICK_SIZE{360.f, 360.f};
const Color PANEL_COLOR = Color::Bytes(18, 20, 26, 215);
const Color NEXT_COLOR = Color::Bytes(60, 150, 70, 230);

// The point above the middle of a rectangle's top edge, relative to its anchor.
Vector2 TopOf(const engine::RectTransform& target) {
  const Vector2 size = target.SizeDelta();
  const Vector2 pivot = target.Pivot();
  return target.AnchoredPosition() + Vector2{(0.5f - pivot.x) * size.x, (1.f - pivot.y) * size.y};
}

// The bob shared by every arrow: its picture moves up and down under its holder.
engine::AnimatorControllerRef ArrowBob() {
  auto clip = std::make_shared<engine::AnimationClip>("TutorialArrowBob", true);
  clip->AddCurve("Arrow", engine::AnimatedProperty::POSITION_Y, {{0.f, 0.f}, {0.35f, ARROW_BOB}, {0.7f, 0.f}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Bob", clip);
  return controller;
}

// An arrow pointing down at a control: a clear holder (what the tutorial shows and hides) at the
// control's anchor, and the bobbing arrow picture in it.
engine::Image* ArrowAt(engine::Scene& scene, const char* name, engine::Transform* parent, Vector2 anchor,
                       Vector2 topOfTarget, const engine::AnimatorControllerRef& bob) {
  engine::RectTransform* holder = engine::RectTransform::Create(scene, name, parent);
  holder->SetAnchors(anchor, anchor);
  holder->SetPivot({0.5f, 0.f});
  holder->SetSizeDelta(ARROW_SIZE);
  holder->SetAnchoredPosition(topOfTarget + Vector2{0.f, ARROW_GAP});
  auto* image = holder->gameObject->AddComponent<engine::Image>(Color::Clear());
  image->raycastTarget = false;
  engine::Image* arrow = MakeFullPanel(scene, "Arrow", holder->transform, Color::White(), ControlPictures::TutorialArrow());
  arrow->preserveAspect = true;
  arrow->raycastTarget = false;
  holder->gameObject->AddComponent<engine::Animator>(bob);
  holder->gameObject->SetActive(false);
  return image;
}

engine::Image* ArrowOver(engine::Scene& scene, const char* name, engine::Transform* parent, engine::Button* target,
                         const engine::AnimatorControllerRef& bob) {
  const engine::RectTransform* rect = target->gameObject->GetComponent<engine::RectTransform>();
  return ArrowAt(scene, name, parent, rect->AnchorMin(), TopOf(*rect), bob);
}

}  // namespace

TutorialManager* BuildLevelTutorial(engine::Scene& scene, engine::Transform* canvas, const LevelControls& controls,
                                    const engine::RectTransform* aimJoystick) {
  auto* manager = scene.CreateObject("TutorialManager")->AddComponent<TutorialManager>();
  const engine::AnimatorControllerRef bob = ArrowBob();

  // Arrows first, so that the panel lies over them where they meet.
  manager->imgArrowBtnMoveLeft = ArrowOver(scene, "Img-ArrowBtnMoveLeft", canvas, controls.btnMoveLeft, bob);
  manager->imgArrowBtnMoveRight = ArrowOver(scene, "Img-ArrowBtnMoveRight", canvas, controls.btnMoveRight, bob);
  if (aimJoystick) {
    manager->imgArrowBtnShoot =
        ArrowAt(scene, "Img-ArrowBtnShoot", canvas, aimJoystick->AnchorMin(), TopOf(*aimJoystick), bob);
  } else {
    const Vector2 top = JOYSTICK_POS + Vector2{-JOYSTICK_SIZE.x * 0.5f, JOYSTICK_SIZE.y};
    manager->imgArrowBtnShoot = ArrowAt(scene, "Img-ArrowBtnShoot", canvas, {1.f, 0.f}, top, bob);
  }
  manager->imgArrowBtnPowerShoot = ArrowOver(scene, "Img-ArrowBtnPowerShoot", canvas, controls.btnPower, bob);
  manager->imgArrowBtnReload = ArrowOver(scene, "Img-ArrowBtnReload", canvas, controls.btnReload, bob);
  manager->imgArrowBtnSwitch = ArrowOver(scene, "Img-ArrowBtnSwitch", canvas, controls.btnSwitchGun, bob);
  manager->imgArrowBtnTransform = ArrowOver(scene, "Img-ArrowBtnTransform", canvas, controls.btnTransform, bob);

  engine::Image* panel = MakeImage(scene, "Img-Tutorial", canvas, CENTER, PANEL_POS, PANEL_SIZE, PANEL_COLOR, 36.f);
  manager->imgTutorial = panel;
  engine::Transform* p = panel->transform;
  manager->textInstruction = MakeText(scene, "Text-Instruction", p, CENTER, {70.f, 40.f}, {860.f, 220.f}, "", 52.f);
  manager->imgPig = MakeImage(scene, "Img-Pig", p, {0.f, 0.5f}, {40.f, 40.f}, {220.f, 170.f}, Color::White());
  manager->imgPig->picture = ControlPictures::Pig();
  manager->imgPig->raycastTarget = false;
  manager->imgPig->gameObject->SetActive(false);

  manager->btnNext = MakeButton(scene, "Btn-Next", p, {1.f, 0.f}, {-40.f, 30.f}, {260.f, 90.f}, "NEXT", NEXT_COLOR,
                                [manager] { manager->ShowMessage(); });
  manager->textNext = manager->btnNext->Label();
  engine::Image* closeFace = MakeImage(scene, "Btn-Close", p, {1.f, 1.f}, {30.f, 30.f}, {90.f, 90.f}, Color::White());
  closeFace->picture = ControlPictures::CloseFace();
  closeFace->gameObject->AddComponent<engine::Button>()->onClick.AddListener([manager] { manager->CloseTutorial(); });
  panel->gameObject->SetActive(false);

  manager->btnTransform = controls.btnTransform;
  manager->btnPower = controls.btnPower;
  return manager;
}

}  // namespace content
