/*
 * Builds the options panel and the gear button that opens it. The panel's left half holds volumes
 * and window settings, its right half one row for each entry of KEY_ACTIONS. Controls pass presses
 * to the OptionsPanelController, while the sliders report to the SoundManager. The builders store
 * the sliders and the value texts in the controller, and those texts start empty. The gear button
 * looks the controller up when pressed, so the two can be built in either order.
 */
#include "content/ui/OptionsPanel.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "services/OptionsPanelController.h"
#include "services/SoundManager.h"

namespace content {
namespace {

using engine::Color;
using engine::Vector2;

// Everything on the card is anchored at its middle, so the coordinates below count from there: x
// from -840 to 840 and y from -490 to 490 on a card of 1680 by 980.
constexpr Vector2 CENTER{0.5f, 0.5f};
const Color BACKDROP = Color::Bytes(8, 10, 20, 200);
const Color CARD = Color::Bytes(30, 34, 52);  // opaque: nothing behind shows through
const Color CONTROL = Color::Bytes(70, 130, 200);
const Color KEY = Color::Bytes(60, 64, 86);
const Color GOLD = Color::Bytes(250, 200, 50);
// These are the centres of the boxes, not their left edges. A key label 300 wide at 190 covers 40
// to 340, its button 370 to 630 and the fixed keys 645 to 815, just inside the card's edge at 840.
// Widening one column means checking its neighbours.
constexpr float LEFT_LABEL_X = -560.f;
constexpr float LEFT_CONTROL_X = -170.f;
constexpr float RIGHT_LABEL_X = 190.f;
constexpr float RIGHT_KEY_X = 500.f;
constexpr float RIGHT_FIXED_X = 730.f;  // the fixed keys, beside the key buttons (which end at 630)

// The box is centred on the given point but the text starts at its left edge, so labels of equal
// width line up: at -560 with a width of 420 they begin at -770.
engine::Text* Label(engine::Scene& scene, engine::Transform* card, const std::string& name, Vector2 at,
                    float width, const std::string& text, float size) {
  engine::Text* label = MakeText(scene, name, card, CENTER, at, {width, 60.f}, text, size);
  label->alignment = engine::TextAlign::MIDDLE_LEFT;
  return label;
}

// A volume track with a fill from the left and a round handle.
engine::Slider* VolumeSlider(engine::Scene& scene, engine::Transform* card, const char* name, Vector2 at) {
  // A corner radius of 20 is half the track's height of 40, which makes the ends half circles; the
  // fill uses the same radius to match.
  engine::Image* track = MakeImage(scene, name, card, CENTER, at, {420.f, 40.f}, KEY, 20.f);
  auto* slider = track->gameObject->AddComponent<engine::Slider>();
  engine::RectTransform* fill = engine::RectTransform::Create(scene, "Fill", track->transform);
  fill->Stretch();
  engine::Image* fillImage = fill->gameObject->AddComponent<engine::Image>(Color::Bytes(90, 180, 90));
  fillImage->cornerRadius = 20.f;
  // The fill and the knob let the finger through to the track, which carries the slider.
  fillImage->raycastTarget = false;
  engine::RectTransform* handle = engine::RectTransform::Create(scene, "Handle", track->transform);
  handle->SetSizeDelta({44.f, 20.f});
  engine::Image* knob = handle->gameObject->AddComponent<engine::Image>(Color::White());
  knob->cornerRadius = 22.f;
  knob->raycastTarget = false;
  // The slider is given both rectangles so that it can lay them out to show its value.
  slider->fillRect = fill;
  slider->handleRect = handle;
  return slider;
}

// A labelled row whose button shows the setting's value and changes it when pressed.
engine::Text* SettingRow(engine::Scene& scene, engine::Transform* card, const std::string& name, float y,
                         const std::string& label, std::function<void()> onPress) {
  Label(scene, card, name + "Label", {LEFT_LABEL_X, y}, 420.f, label, 40.f);
  // The button starts without a label; its text is returned so that the caller can hand it to the
  // controller as the place for the value.
  engine::Button* button = MakeButton(scene, "btn" + name, card, CENTER, {LEFT_CONTROL_X, y}, {300.f, 76.f},
                                      "", CONTROL, std::move(onPress));
  return button->Label();
}

// Joins the keys that are set with ", " and skips the empty places, so a gap leaves no stray
// comma. An action with no fixed keys gives an empty string.
std::string FixedKeys(const KeyActionDef& def) {
  std::string text;
  for (const auto& key : def.fixedKeys) {
    if (!key) continue;
    if (!text.empty()) text += ", ";
    text += engine::KeyName(*key);
  }
  return text;
}

void BuildGeneral(engine::Scene& scene, engine::Transform* card, OptionsPanelController& options) {
  Label(scene, card, "MusicLabel", {LEFT_LABEL_X, 300.f}, 420.f, "MUSIC", 40.f);
  engine::Slider* music = VolumeSlider(scene, card, "OptionsSliderMusic", {LEFT_CONTROL_X, 300.f});
  Label(scene, card, "EffectsLabel", {LEFT_LABEL_X, 190.f}, 420.f, "EFFECTS", 40.f);
  engine::Slider* effects = VolumeSlider(scene, card, "OptionsSliderSFX", {LEFT_CONTROL_X, 190.f});
  // The sound manager's own sliders may be elsewhere (the pause panel): these tell it as they do.
  music->onValueChanged.AddListener([music](float) {
    // The manager is looked up at each change, so a scene without one leaves the slider movable
    // and does nothing more. The handler gets the slider itself, not the number the event carries.
    if (SoundManager::Instance) SoundManager::Instance->OnSliderMusicChange(*music);
  });
  effects->onValueChanged.AddListener([effects](float) {
    if (SoundManager::Instance) SoundManager::Instance->OnSliderSFXChange(*effects);
  });
  options.sliderMusic = music;
  options.sliderSFX = effects;
  // The lambdas refer to the controller, not to this function's parameter, so they stay valid
  // after the return for as long as the controller lives. Rows are 120 apart with buttons 76 high;
  // the last one ends at y = -328, right above the hint, whose box begins at -330.
  options.textFullscreen = SettingRow(scene, card, "Fullscreen", 70.f, "FULL SCREEN",
                                      [&options] { options.OnFullscreenPressed(); });
  options.textWindowSize = SettingRow(scene, card, "WindowSize", -50.f, "WINDOW SIZE",
                                      [&options] { options.OnWindowSizePressed(); });
  options.textVsync =
      SettingRow(scene, card, "Vsync", -170.f, "VSYNC", [&options] { options.OnVsyncPressed(); });
  options.textMouseAim = SettingRow(scene, card, "MouseAim", -290.f, "AIM WITH THE MOUSE",
                                    [&options] { options.OnMouseAimPressed(); });
}

void BuildKeys(engine::Scene& scene, engine::Transform* card, OptionsPanelController& options) {
  MakeText(scene, "KeysTitle", card, CENTER, {450.f, 320.f}, {700.f, 60.f}, "KEYS", 44.f, GOLD);
  MakeText(scene, "AlsoTitle", card, CENTER, {RIGHT_FIXED_X, 320.f}, {170.f, 40.f}, "ALSO", 28.f, GOLD);
  // Rows go down from 255 in steps of 58, which leaves 8 between buttons 50 high. An eleventh row
  // would sit at -325 and end at -350, still above the reset button's top at -385; a twelfth, at
  // -383, would run into it.
  float y = 255.f;
  for (const KeyActionDef& def : KEY_ACTIONS) {
    const std::string id(def.id);
    Label(scene, card, id + "Label", {RIGHT_LABEL_X, y}, 300.f, std::string(def.label), 32.f);
    // Copied into the lambda, so each button keeps the action of its own row.
    const KeyAction action = def.action;
    engine::Button* key = MakeButton(scene, "btnKey_" + id, card, CENTER, {RIGHT_KEY_X, y}, {260.f, 50.f}, "",
                                     KEY, [&options, action] { options.OnKeyPressed(action); });
    // Stored by the action's value rather than by row, so reordering KEY_ACTIONS moves the rows
    // without mixing up the texts. Each action's value must lie within textKeys.
    options.textKeys[static_cast<std::size_t>(def.action)] = key->Label();
    MakeText(scene, id + "Fixed", card, CENTER, {RIGHT_FIXED_X, y}, {170.f, 50.f}, FixedKeys(def), 28.f);
    y -= 58.f;
  }
  MakeButton(scene, "btnResetKeys", card, CENTER, {RIGHT_KEY_X, -425.f}, {360.f, 80.f}, "RESET KEYS",
             Color::Bytes(200, 60, 60), [&options] { options.OnResetKeysPressed(); });
}

// A gear of eight teeth on a ring, in a box of 2 × 2.
engine::PictureRef GearPicture() {
  auto p = std::make_shared<engine::Picture>("OptionsGear");
  for (int tooth = 0; tooth < 8; ++tooth) {
    // The teeth stand 45 degrees apart. d points outwards along the tooth and n across it, so each
    // is a rectangle from radius 0.55 to 0.92 and 0.34 wide. Tooth 2 points straight up, with
    // corners at x = 0.17 and -0.17 and y = 0.55 and 0.92. The far corners lie about 0.94 from the
    // middle, inside the box.
    const float a = static_cast<float>(tooth) * engine::PI / 4.f;
    const Vector2 d{std::cos(a), std::sin(a)};
    const Vector2 n{-d.y, d.x};
    const float w = 0.17f;
    p->Polygon({{d.x * 0.55f - n.x * w, d.y * 0.55f - n.y * w},
                {d.x * 0.92f - n.x * w, d.y * 0.92f - n.y * w},
                {d.x * 0.92f + n.x * w, d.y * 0.92f + n.y * w},
                {d.x * 0.55f + n.x * w, d.y * 0.55f + n.y * w}},
               Color::White());
  }
  p->Ring({0.f, 0.f}, 0.5f, 0.26f, Color::White());
  return p;
}

}  // namespace

engine::Button* BuildOptionsButton(engine::Scene& scene, engine::Transform* slot) {
  engine::RectTransform* face = engine::RectTransform::Create(scene, "btnOptions", slot);
  face->Stretch();
  auto* image = face->gameObject->AddComponent<engine::Image>(Color::Bytes(40, 40, 60, 210));
  image->cornerRadius = 30.f;
  auto* button = face->gameObject->AddComponent<engine::Button>();
  button->onClick.AddListener([] {
    // Without a controller in the scene a press does nothing.
    if (OptionsPanelController::Instance) OptionsPanelController::Instance->Open();
  });
  engine::RectTransform* sign = engine::RectTransform::Create(scene, "Sign", face->transform);
  // Keeps the gear 18 units inside the face on all four sides.
  sign->Stretch({18.f, 18.f}, {-18.f, -18.f});
  auto* gear = sign->gameObject->AddComponent<engine::Image>(Color::White(), GearPicture());
  // The gear covers most of the face, so it must let presses through to the button beneath.
  gear->raycastTarget = false;
  return button;
}

OptionsPanelController* BuildOptionsPanel(engine::Scene& scene, engine::Transform* canvas) {
  // The backdrop covers the screen and takes every press, so nothing behind the panel acts.
  engine::Image* panel = MakeFullPanel(scene, "OptionsPanel", canvas, BACKDROP);
  // The controller stays awake while the panel is hidden (the pause key asks it whether it is open).
  auto* options = scene.CreateObject("Options")->AddComponent<OptionsPanelController>();
  // The controller sits on an object of its own, so it needs this link to reach the panel.
  options->panel = panel;
  engine::Image* card = MakeImage(scene, "Card", panel->transform, CENTER, {}, {1680.f, 980.f}, CARD, 40.f);
  MakeText(scene, "Title", card->transform, CENTER, {0.f, 420.f}, {900.f, 110.f}, "OPTIONS", 84.f);
  BuildGeneral(scene, card->transform, *options);
  BuildKeys(scene, card->transform, *options);
  MakeText(scene, "Hint", card->transform, CENTER, {-370.f, -350.f}, {820.f, 40.f},
           "F11 SWITCHES FULL SCREEN", 28.f);
  MakeButton(scene, "btnOptionsBack", card->transform, CENTER, {-370.f, -425.f}, {360.f, 80.f}, "BACK",
             Color::Bytes(70, 170, 80), [options] { options->Close(); });
  // Turns off the backdrop together with the card and all the controls built under it, so the
  // scene starts with the options closed.
  panel->gameObject->SetActive(false);
  return options;
}

}  // namespace content
