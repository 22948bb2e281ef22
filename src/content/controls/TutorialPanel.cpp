#include "content/controls/TutorialPanel.h"

#include <memory>
#include <string>

#include "content/controls/ActionButtons.h"
#include "content/controls/ControlPictures.h"
#include "content/ui/Widgets.h"
#include "controls/TutorialManager.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {
namespace {

using engine::Color;
using engine::Vector2;

constexpr Vector2 CENTER{0.5f, 0.5f};
// Over the field, between the arrows above the row of buttons and the wave label under the counters;
// its close control lies inside its top right corner, clear of the pause button.
constexpr Vector2 PANEL_POS{0.f, 40.f};
constexpr Vector2 PANEL_SIZE{1300.f, 220.f};
constexpr float INSTRUCTION_FONT_SIZE = 34.f;
constexpr Vector2 ARROW_SIZE{90.f, 120.f};
constexpr float ARROW_GAP = 16.f;  // between an arrow's tip and its control
constexpr float ARROW_BOB = 24.f;  // canvas units the arrows bob
// Where the aiming joystick usually is (its lower-right corner at the canvas's), without one given.
constexpr Vector2 JOYSTICK_POS{-50.f, 20.f};
constexpr Vector2 JOYSTICK_SIZE{275.f, 275.f};
const Color PANEL_COLOR = Color::Bytes(18, 20, 26);
// As dark as the options panel's: the level under the card reads as stopped.
const Color BACKDROP_COLOR = Color::Bytes(8, 10, 20, 200);
// The backdrop's edges beyond the panel's: far past the screen's on every side, so it covers a
// window of any shape (a 4:3 one shows more canvas above and below the 1920×1080 design).
constexpr float BACKDROP_REACH = 4000.f;
constexpr Vector2 BACKDROP_MIN{-BACKDROP_REACH, -BACKDROP_REACH};
constexpr Vector2 BACKDROP_MAX{BACKDROP_REACH, BACKDROP_REACH};
const Color NEXT_COLOR = Color::Bytes(60, 150, 70, 230);

// A point of a rectangle given as fractions of it (0.5, 1: the middle of its top edge), relative to
// its anchor.
Vector2 PointOf(const engine::RectTransform& target, Vector2 fraction) {
  const Vector2 size = target.SizeDelta();
  const Vector2 pivot = target.Pivot();
  return target.AnchoredPosition() +
         Vector2{(fraction.x - pivot.x) * size.x, (fraction.y - pivot.y) * size.y};
}
constexpr Vector2 TOP_MIDDLE{0.5f, 1.f};
constexpr Vector2 LEFT_MIDDLE{0.f, 0.5f};
// Turns of an arrow: pointing down at a control's top, or right at its left side.
constexpr float POINT_DOWN = 0.f;
constexpr float POINT_RIGHT = 90.f;

// The bob shared by every arrow: its picture moves up and down under its holder.
engine::AnimatorControllerRef ArrowBob() {
  auto clip = std::make_shared<engine::AnimationClip>("TutorialArrowBob", true);
  clip->AddCurve("Arrow", engine::AnimatedProperty::POSITION_Y,
                 {{0.f, 0.f}, {0.35f, ARROW_BOB}, {0.7f, 0.f}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Bob", clip);
  return controller;
}

// An arrow pointing at a point of a control: a clear holder (what the tutorial shows and hides) at
// the control's anchor, its pivot at the arrow's tip, and the bobbing arrow picture in it.
engine::Image* ArrowAt(engine::Scene& scene, const char* name, engine::Transform* parent, Vector2 anchor,
                       Vector2 target, float turn, const engine::AnimatorControllerRef& bob) {
  engine::RectTransform* holder = engine::RectTransform::Create(scene, name, parent);
  holder->SetAnchors(anchor, anchor);
  holder->SetPivot({0.5f, 0.f});
  holder->SetSizeDelta(ARROW_SIZE);
  const Vector2 gap = turn == POINT_RIGHT ? Vector2{-ARROW_GAP, 0.f} : Vector2{0.f, ARROW_GAP};
  holder->SetAnchoredPosition(target + gap);
  holder->transform->SetLocalEulerAngles({0.f, 0.f, turn});
  auto* image = holder->gameObject->AddComponent<engine::Image>(Color::Clear());
  image->raycastTarget = false;
  engine::Image* arrow =
      MakeFullPanel(scene, "Arrow", holder->transform, Color::White(), ControlPictures::TutorialArrow());
  arrow->preserveAspect = true;
  arrow->raycastTarget = false;
  holder->gameObject->AddComponent<engine::Animator>(bob);
  holder->gameObject->SetActive(false);
  return image;
}

engine::Image* ArrowOver(engine::Scene& scene, const char* name, engine::Transform* parent,
                         engine::Button* target, const engine::AnimatorControllerRef& bob) {
  const engine::RectTransform* rect = target->gameObject->GetComponent<engine::RectTransform>();
  return ArrowAt(scene, name, parent, rect->AnchorMin(), PointOf(*rect, TOP_MIDDLE), POINT_DOWN, bob);
}

}  // namespace

TutorialManager* BuildLevelTutorial(engine::Scene& scene, engine::Transform* canvas,
                                    const LevelControls& controls, const engine::RectTransform* aimJoystick) {
  auto* manager = scene.CreateObject("TutorialManager")->AddComponent<TutorialManager>();
  const engine::AnimatorControllerRef bob = ArrowBob();

  // The panel is modal: a dimmed backdrop over the whole screen takes every press, and the card
  // on it is opaque. Both are drawn by the panel's children, so showing the panel shows them.
  engine::Image* panel =
      MakeImage(scene, "Img-Tutorial", canvas, CENTER, PANEL_POS, PANEL_SIZE, Color::Clear());
  manager->imgTutorial = panel;
  engine::Transform* p = panel->transform;
  engine::RectTransform* backdrop = engine::RectTransform::Create(scene, "Backdrop", p);
  backdrop->Stretch(BACKDROP_MIN, BACKDROP_MAX);
  backdrop->gameObject->AddComponent<engine::Image>(BACKDROP_COLOR);
  engine::RectTransform* card = engine::RectTransform::Create(scene, "Card", p);
  card->Stretch();
  card->gameObject->AddComponent<engine::Image>(PANEL_COLOR)->cornerRadius = 36.f;
  manager->textInstruction =
      MakeText(scene, "Text-Instruction", p, CENTER, {0.f, 50.f}, {1080.f, 100.f}, "", INSTRUCTION_FONT_SIZE);
  manager->textInstruction->wrap = true;  // the longest message takes two lines
  // The pig stands in the panel's lower left corner, under the instruction.
  manager->imgPig = MakeImage(scene, "Img-Pig", p, {0.f, 0.f}, {40.f, 10.f}, {150.f, 110.f}, Color::White());
  manager->imgPig->picture = ControlPictures::Pig();
  manager->imgPig->raycastTarget = false;
  manager->imgPig->gameObject->SetActive(false);

  manager->btnNext = MakeButton(scene, "Btn-Next", p, {1.f, 0.f}, {-30.f, 20.f}, {240.f, 80.f}, "NEXT",
                                NEXT_COLOR, [manager] { manager->ShowMessage(); });
  manager->textNext = manager->btnNext->Label();
  engine::Image* closeFace =
      MakeImage(scene, "Btn-Close", p, {1.f, 1.f}, {-18.f, -18.f}, {72.f, 72.f}, Color::White());
  closeFace->picture = ControlPictures::CloseFace();
  closeFace->gameObject->AddComponent<engine::Button>()->onClick.AddListener(
      [manager] { manager->CloseTutorial(); });
  panel->gameObject->SetActive(false);

  // The arrows lie over the backdrop: the controls they point at are dimmed, they are not.
  manager->imgArrowBtnMoveLeft = ArrowOver(scene, "Img-ArrowBtnMoveLeft", canvas, controls.btnMoveLeft, bob);
  manager->imgArrowBtnMoveRight =
      ArrowOver(scene, "Img-ArrowBtnMoveRight", canvas, controls.btnMoveRight, bob);
  if (aimJoystick) {
    manager->imgArrowBtnShoot = ArrowAt(scene, "Img-ArrowBtnShoot", canvas, aimJoystick->AnchorMin(),
                                        PointOf(*aimJoystick, TOP_MIDDLE), POINT_DOWN, bob);
  } else {
    const Vector2 top = JOYSTICK_POS + Vector2{-JOYSTICK_SIZE.x * 0.5f, JOYSTICK_SIZE.y};
    manager->imgArrowBtnShoot = ArrowAt(scene, "Img-ArrowBtnShoot", canvas, {1.f, 0.f}, top, POINT_DOWN, bob);
  }
  manager->imgArrowBtnPowerShoot = ArrowOver(scene, "Img-ArrowBtnPowerShoot", canvas, controls.btnPower, bob);
  manager->imgArrowBtnReload = ArrowOver(scene, "Img-ArrowBtnReload", canvas, controls.btnReload, bob);
  // The switch button sits under the pause button: this arrow points at its side.
  const auto* switchRect = controls.btnSwitchGun->gameObject->GetComponent<engine::RectTransform>();
  manager->imgArrowBtnSwitch = ArrowAt(scene, "Img-ArrowBtnSwitch", canvas, switchRect->AnchorMin(),
                                       PointOf(*switchRect, LEFT_MIDDLE), POINT_RIGHT, bob);
  manager->imgArrowBtnTransform =
      ArrowOver(scene, "Img-ArrowBtnTransform", canvas, controls.btnTransform, bob);

  manager->btnTransform = controls.btnTransform;
  manager->btnPower = controls.btnPower;
  return manager;
}

}  // namespace content
