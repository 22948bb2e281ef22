/*
 * Lays out the level's on-screen buttons and wires them to the code that reacts to them.
 * AddActionButtons creates the buttons on the canvas and collects them in a LevelControls, then
 * builds the tutorial and the keyboard from that collection, so those two have to come last.
 * ConnectActionButtons is a separate second step, which hands some of the same buttons to the
 * equipment, the guns and the arm. A movement button carries a ButtonController with a direction,
 * the others a FunctionButtonController with a name, and the keyboard is linked to those same
 * components.
 */
#include "content/controls/ActionButtons.h"

#include <string>
#include <utility>

#include "content/controls/ControlPictures.h"
#include "content/controls/PressCatcher.h"
#include "content/controls/TutorialPanel.h"
#include "content/ui/Widgets.h"
#include "controls/ButtonController.h"
#include "controls/FunctionButtonController.h"
#include "controls/KeyboardController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/EquipmentManager.h"
#include "player/GunsManager.h"
#include "player/RightHandController.h"

namespace content {
namespace {

using engine::Color;
using engine::Vector2;
using F = FunctionButtonController;

constexpr Vector2 BOTTOM_LEFT{0.f, 0.f};
constexpr Vector2 BOTTOM_RIGHT{1.f, 0.f};

// Where each control sits (its corner at the anchor's corner, canvas units) and how big it is. The
// buttons stand in one row along the bottom, under the line the field stands on (the level's camera
// keeps that line about 315 units up), so no button covers a zombie, a drop or the egg. The switch
// button shows the gun in hand at the top right, under the pause button.
constexpr Vector2 MOVE_SIZE{190.f, 190.f};
// Counted from the left edge, this button covers 40 to 230 and the next one 260 to 450, a gap of
// 30. Their tops reach 250, below the line at about 315.
constexpr Vector2 MOVE_LEFT_POS{40.f, 60.f};
constexpr Vector2 MOVE_RIGHT_POS{260.f, 60.f};
// From here the row grows leftwards from the right edge: this button covers 370 to 530, the mine
// 560 to 710, and so on to the power button, which ends at 1430. Together with the 450 taken on
// the left, the canvas has to be wider than 1880 units, or the two groups overlap.
constexpr Vector2 RELOAD_POS{-370.f, 60.f};
constexpr Vector2 RELOAD_SIZE{160.f, 160.f};
constexpr Vector2 TOP_RIGHT{1.f, 1.f};
// Reaches from 200 to 340 below the top edge and from 40 to 320 in from the right.
constexpr Vector2 SWITCH_POS{-40.f, -200.f};
constexpr Vector2 SWITCH_SIZE{280.f, 140.f};
constexpr Vector2 ABILITY_SIZE{150.f, 150.f};
constexpr Vector2 MINE_POS{-560.f, 70.f};
constexpr Vector2 GRENADE_POS{-730.f, 70.f};
constexpr Vector2 SUV_POS{-900.f, 70.f};
constexpr Vector2 POWER_SIZE{160.f, 160.f};
constexpr Vector2 TRANSFORM_POS{-1090.f, 60.f};
constexpr Vector2 POWER_POS{-1270.f, 60.f};
constexpr float MP_FONT_SIZE = 30.f;
const Color COOL_DOWN_COLOR = Color::Bytes(0, 0, 0, 165);

// White leaves the picture's own colours untinted.
engine::Image* Face(engine::Scene& scene, const char* name, engine::Transform* canvas, Vector2 anchor,
                    Vector2 position, Vector2 size, engine::PictureRef picture) {
  engine::Image* face = MakeImage(scene, name, canvas, anchor, position, size, Color::White());
  face->picture = std::move(picture);
  return face;
}

// The direction does two jobs: it picks the picture and tells the ButtonController which way to
// move. A text other than right gets the left face.
engine::Button* MoveButton(engine::Scene& scene, const char* name, engine::Transform* canvas,
                           Vector2 position, const char* direction) {
  engine::Image* face = Face(scene, name, canvas, BOTTOM_LEFT, position, MOVE_SIZE,
                             ControlPictures::MoveFace(std::string(direction) == "right"));
  auto* button = face->gameObject->AddComponent<engine::Button>();
  face->gameObject->AddComponent<ButtonController>()->direction = direction;
  return button;
}

// The name serves both as the object's name and as buttonName, so callers pass one of the
// FunctionButtonController constants. The anchor is the bottom right corner unless given; position
// is counted from it, so x is negative.
engine::Button* ActionButton(engine::Scene& scene, const char* name, engine::Transform* canvas,
                             Vector2 position, Vector2 size, engine::PictureRef picture,
                             Vector2 anchor = BOTTOM_RIGHT) {
  engine::Image* face = Face(scene, name, canvas, anchor, position, size, std::move(picture));
  auto* button = face->gameObject->AddComponent<engine::Button>();
  face->gameObject->AddComponent<F>()->buttonName = name;
  return button;
}

// The pie over a button that empties as its cool-down runs, and takes the presses meanwhile.
void CoolDownOverlay(engine::Scene& scene, engine::Button* button, bool shown) {
  engine::Image* overlay = MakeFullPanel(scene, "Img-CoolDown", button->transform, COOL_DOWN_COLOR,
                                         ControlPictures::CoolDownDisc());
  overlay->fillMethod = engine::FillMethod::RADIAL_360;
  overlay->fillOrigin = engine::FillOrigin::TOP;
  // Starts as a full disc, so an overlay that is shown from the beginning covers its whole button.
  overlay->SetFillAmount(1.f);
  // The overlay is a child lying over the button, and while it is active this component keeps
  // presses from getting through. Hiding the overlay therefore also frees the button.
  overlay->gameObject->AddComponent<PressCatcher>();
  overlay->gameObject->SetActive(shown);
}

engine::Button* AbilityButton(engine::Scene& scene, const char* name, engine::Transform* canvas,
                              Vector2 position, engine::PictureRef picture) {
  engine::Button* button = ActionButton(scene, name, canvas, position, ABILITY_SIZE, std::move(picture));
  // The cost just under the button; the controller writes it at its start.
  engine::RectTransform* label = engine::RectTransform::Create(scene, "Text-MP", button->transform);
  // Anchored to the middle of the button's bottom edge and lowered by 44, a little more than its
  // own height of 40.
  label->Place({0.5f, 0.f}, {0.f, -44.f}, {220.f, 40.f});
  auto* text = label->gameObject->AddComponent<engine::Text>(engine::TextFormat::Format(F::MP_FORMAT, 0),
                                                             MP_FONT_SIZE);
  text->outline = true;
  // Abilities start without a cool-down, unlike the transform and power buttons, whose overlays
  // are shown at once.
  CoolDownOverlay(scene, button, false);
  return button;
}

// Links the keyboard to the same controllers the on-screen buttons carry, so it needs no copy of
// the buttons' actions. Every button in controls is dereferenced, so all nine must exist before
// this is called.
KeyboardController* BuildKeyboard(engine::Scene& scene, const LevelControls& controls) {
  auto* keys = scene.CreateObject("KeyboardController")->AddComponent<KeyboardController>();
  // Works for buttons made by ActionButton. The two movement buttons carry a ButtonController
  // instead and are looked up separately.
  auto action = [](engine::Button* button) { return button->gameObject->GetComponent<F>(); };
  keys->btnMoveLeft = controls.btnMoveLeft->gameObject->GetComponent<ButtonController>();
  keys->btnMoveRight = controls.btnMoveRight->gameObject->GetComponent<ButtonController>();
  keys->btnReload = action(controls.btnReload);
  keys->btnSwitchGun = action(controls.btnSwitchGun);
  keys->btnMine = action(controls.btnMine);
  keys->btnGrenade = action(controls.btnGrenade);
  keys->btnSUV = action(controls.btnSUV);
  keys->btnTransform = action(controls.btnTransform);
  keys->btnPower = action(controls.btnPower);
  return keys;
}

}  // namespace

LevelControls AddActionButtons(engine::Scene& scene, engine::Transform* canvas,
                               const engine::RectTransform* aimJoystick) {
  LevelControls controls;
  controls.btnMoveLeft = MoveButton(scene, "Btn-MoveLeft", canvas, MOVE_LEFT_POS, "left");
  controls.btnMoveRight = MoveButton(scene, "Btn-MoveRight", canvas, MOVE_RIGHT_POS, "right");

  controls.btnReload =
      ActionButton(scene, F::RELOAD, canvas, RELOAD_POS, RELOAD_SIZE, ControlPictures::ReloadFace());
  controls.btnSwitchGun = ActionButton(scene, F::SWITCH_GUN, canvas, SWITCH_POS, SWITCH_SIZE,
                                       ControlPictures::SwitchGunFace(), TOP_RIGHT);
  // Lets the face stretch to the full 280 by 140 of the button, whatever the picture's own
  // proportions.
  controls.btnSwitchGun->gameObject->GetComponent<engine::Image>()->preserveAspect = false;
  // Insets the gun by 60 at each side and 20 above and below: 160 by 100 units inside the 280 by
  // 140 button. These offsets depend on SWITCH_SIZE, so the margins stay even when the button is
  // resized.
  controls.imgCurrentGun =
      MakeImage(scene, "Img-CurrentGun", canvas, TOP_RIGHT, SWITCH_POS + Vector2{-60.f, -20.f},
                SWITCH_SIZE - Vector2{120.f, 40.f}, Color::White());
  // The gun image is a sibling lying over the switch button, not its child. As a raycast target it
  // would catch the presses meant for the button.
  controls.imgCurrentGun->raycastTarget = false;

  controls.btnMine = AbilityButton(scene, F::MINE, canvas, MINE_POS, ControlPictures::MineFace());
  controls.btnGrenade = AbilityButton(scene, F::GRENADE, canvas, GRENADE_POS, ControlPictures::GrenadeFace());
  controls.btnSUV = AbilityButton(scene, F::SUV, canvas, SUV_POS, ControlPictures::SUVFace());

  controls.btnTransform =
      ActionButton(scene, F::TRANSFORM, canvas, TRANSFORM_POS, POWER_SIZE, ControlPictures::TransformFace());
  CoolDownOverlay(scene, controls.btnTransform, true);
  controls.btnPower =
      ActionButton(scene, F::POWER, canvas, POWER_POS, POWER_SIZE, ControlPictures::PowerFace());
  CoolDownOverlay(scene, controls.btnPower, true);

  // Gets controls with all the buttons set, but with its tutorial and keyboard fields not yet
  // filled in.
  controls.tutorial = BuildLevelTutorial(scene, canvas, controls, aimJoystick);
  controls.keyboard = BuildKeyboard(scene, controls);
  return controls;
}

// Takes the result of AddActionButtons. Any of the three receivers may be null and is then
// skipped, so a scene without guns, for example, still gets its equipment buttons. The movement,
// transform and power buttons are not handed on here.
void ConnectActionButtons(const LevelControls& controls, EquipmentManager* equipment, GunsManager* guns,
                          RightHandController* arm) {
  if (equipment) {
    equipment->btnMine = controls.btnMine;
    equipment->btnGrenade = controls.btnGrenade;
    equipment->btnSUV = controls.btnSUV;
  }
  if (guns) {
    guns->btnSwitchGun = controls.btnSwitchGun;
    guns->imgCurrentGun = controls.imgCurrentGun;
  }
  if (arm) arm->btnReload = controls.btnReload;
}

}  // namespace content
