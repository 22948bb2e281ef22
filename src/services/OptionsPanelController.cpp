/*
 * Shows the settings on the panel and passes the player's changes to the SettingsManager. The
 * button handlers follow one path: click sound, change, then Refresh, which rewrites the labels
 * from the stored settings rather than from what was pressed. listening_ splits Update into two
 * modes: waiting for a new key, or watching for the pause key to close the panel.
 */
#include "services/OptionsPanelController.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "services/SettingsManager.h"
#include "services/SoundConstant.h"
#include "services/SoundManager.h"
#include "state/GameInfoManager.h"

namespace {

const char* OnOff(bool on) { return on ? "ON" : "OFF"; }

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->text = value;
}

}  // namespace

bool OptionsPanelController::IsOpen() const { return panel && panel->gameObject->ActiveInHierarchy(); }

bool OptionsPanelController::HoldsKeysThisFrame() const {
  // The closing frame still counts, because code that runs later in that frame sees the same key
  // press and could act on it again.
  return IsOpen() || closedAtFrame_ == GetTime().frameCount;
}

void OptionsPanelController::Click() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffect(SoundConstant::SFX_BUTTON_CLICK);
}

void OptionsPanelController::Open() {
  Click();
  // A wait left over from an earlier visit must not swallow the first key pressed now.
  listening_.reset();
  if (panel) panel->gameObject->SetActive(true);
  Refresh();
}

void OptionsPanelController::Close() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffect(SoundConstant::SFX_BUTTON_CLOSE);
  listening_.reset();
  closedAtFrame_ = GetTime().frameCount;
  if (panel) panel->gameObject->SetActive(false);
}

void OptionsPanelController::Refresh() {
  if (const GameInfoManager* record = GameInfoManager::Instance) {
    // Set without notifying, so that showing the stored volume is not taken for the player moving
    // the slider.
    if (sliderMusic) sliderMusic->SetValueWithoutNotify(record->musicVolume);
    if (sliderSFX) sliderSFX->SetValueWithoutNotify(record->sfxVolume);
  }
  // Stands in when there is no SettingsManager, so the labels show the default values.
  const GameSettings defaults;
  const GameSettings& s = SettingsManager::Instance ? SettingsManager::Instance->Settings() : defaults;
  SetText(textFullscreen, OnOff(s.fullscreen));
  // Kept so that Update can tell when the real size has moved away from the label.
  shownWindow_ = SettingsManager::Instance ? SettingsManager::Instance->ShownWindowSize() : s.window;
  SetText(textWindowSize, std::to_string(shownWindow_.width) + " x " + std::to_string(shownWindow_.height));
  SetText(textVsync, OnOff(s.vsync));
  SetText(textMouseAim, OnOff(s.mouseAim));
  for (const KeyActionDef& def : KEY_ACTIONS) {
    // An empty listening_ equals no action, so at most one button shows the waiting text.
    const bool waiting = listening_ == def.action;
    SetText(textKeys[static_cast<std::size_t>(def.action)],
            waiting ? std::string(WAITING_FOR_KEY) : std::string(engine::KeyName(s.keys.KeyOf(def.action))));
  }
}

void OptionsPanelController::OnFullscreenPressed() {
  Click();
  if (SettingsManager* m = SettingsManager::Instance) m->SetFullscreen(!m->Settings().fullscreen);
  Refresh();
}

void OptionsPanelController::OnWindowSizePressed() {
  Click();
  if (SettingsManager* m = SettingsManager::Instance) m->NextWindowSize();
  Refresh();
}

void OptionsPanelController::OnVsyncPressed() {
  Click();
  if (SettingsManager* m = SettingsManager::Instance) m->SetVsync(!m->Settings().vsync);
  Refresh();
}

void OptionsPanelController::OnMouseAimPressed() {
  Click();
  if (SettingsManager* m = SettingsManager::Instance) m->SetMouseAim(!m->Settings().mouseAim);
  Refresh();
}

void OptionsPanelController::OnKeyPressed(KeyAction action) {
  Click();
  // Pressing another key button while one is waiting moves the wait to the new action.
  listening_ = action;
  Refresh();
}

void OptionsPanelController::OnResetKeysPressed() {
  Click();
  listening_.reset();
  if (SettingsManager* m = SettingsManager::Instance) m->ResetKeys();
  Refresh();
}

void OptionsPanelController::Update() {
  if (!IsOpen()) return;
  if (SettingsManager::Instance && SettingsManager::Instance->ShownWindowSize() != shownWindow_) Refresh();
  const engine::Input& input = GetEngine().input;
  if (!listening_) {
    const GameSettings defaults;
    const GameSettings& s = SettingsManager::Instance ? SettingsManager::Instance->Settings() : defaults;
    // Tested only while no key is awaited, and the branch returns. A key pressed for a rebind,
    // even the pause key itself, therefore does not close the panel in the same Update.
    if (s.keys.Down(input, KeyAction::PAUSE)) Close();
    return;
  }
  const std::optional<engine::Key> key = input.FirstKeyDown();
  // The wait goes on through F11 and through frames without a new key press.
  if (!key || *key == engine::Key::F11) return;  // F11 belongs to the window
  // Esc skips the rebind but still ends the wait below, so the old key stays and Esc cannot be
  // assigned from this panel.
  if (*key != engine::Key::ESCAPE && SettingsManager::Instance)
    SettingsManager::Instance->Rebind(*listening_, *key);
  listening_.reset();
  Refresh();
}
