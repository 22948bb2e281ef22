/*
 * Holds the player's choices in settings_ and copies them into the engine's display settings,
 * which the window follows. Each setter changes one choice and ends in Changed, which applies
 * everything and then saves it. Fitting to the display is worked out afresh whenever a size is
 * needed and is not written back into settings_ by Apply.
 */
#include "services/SettingsManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "services/SettingsFile.h"
#include "services/WindowFit.h"
#include "state/GameInfoManager.h"

void SettingsManager::Awake() {
  RegisterInstance(this);
  settings_ = SettingsFile(GetEngine().platform.DataDirectory(), GetLog()).Load();
}

void SettingsManager::Start() { Apply(); }

void SettingsManager::Update() {
  const bool fullscreen = GetEngine().display.fullscreen;
  // Must come before the Apply below, which copies settings_.fullscreen over the display's flag
  // and would undo the switch. Afterwards the two flags agree, so one switch is saved once.
  if (fullscreen != settings_.fullscreen) SetFullscreen(fullscreen);
  if (GetEngine().platform.UsableDisplay() != display_) Apply();
}

WindowSize SettingsManager::ShownWindowSize() const {
  return WindowFit(GetEngine().platform.UsableDisplay()).Clamp(settings_.window);
}

void SettingsManager::Apply() {
  display_ = GetEngine().platform.UsableDisplay();
  const WindowSize window = ShownWindowSize();
  engine::DisplaySettings& display = GetEngine().display;
  display.fullscreen = settings_.fullscreen;
  display.windowWidth = window.width;
  display.windowHeight = window.height;
  display.vSyncCount = settings_.vsync ? 1 : 0;
  TellIfClamped();
}

// Relies on display_ being refreshed first, as Apply does. A size that fits leaves toldFor_ alone,
// so going from a small display to a large one and back gives no second warning.
void SettingsManager::TellIfClamped() {
  const WindowSize shown = ShownWindowSize();
  if (shown == settings_.window || toldFor_ == display_) return;
  toldFor_ = display_;
  const auto text = [](int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
  };
  GetLog().Warning(
      "settings: the chosen window size " + text(settings_.window.width, settings_.window.height) +
      " does not fit the display (" + text(display_.width, display_.height) + " usable); the window takes " +
      text(shown.width, shown.height) + " and the settings keep the choice for a larger display");
}

void SettingsManager::Changed() {
  Apply();
  SettingsFile(GetEngine().platform.DataDirectory(), GetLog()).Save(settings_);
}

void SettingsManager::SetFullscreen(bool fullscreen) {
  settings_.fullscreen = fullscreen;
  Changed();
}

void SettingsManager::SetWindowSize(WindowSize size) {
  settings_.window = size;
  Changed();
}

void SettingsManager::NextWindowSize() {
  // Steps from the shown size, not the chosen one, and the result replaces the stored choice.
  SetWindowSize(WindowFit(GetEngine().platform.UsableDisplay()).Next(ShownWindowSize()));
}

void SettingsManager::SetVsync(bool vsync) {
  settings_.vsync = vsync;
  Changed();
}

void SettingsManager::SetMouseAim(bool mouseAim) {
  settings_.mouseAim = mouseAim;
  Changed();
}

void SettingsManager::Rebind(KeyAction action, engine::Key key) {
  settings_.keys.Rebind(action, key);
  Changed();
}

void SettingsManager::ResetKeys() {
  settings_.keys.Reset();
  Changed();
}

const KeyBindings& SettingsManager::CurrentKeys() {
  // Static because a reference to it is returned and must outlive the call.
  static const KeyBindings DEFAULTS;
  return Instance ? Instance->Settings().keys : DEFAULTS;
}

void SettingsManager::Quit(bool saveRecord) {
  if (saveRecord && GameInfoManager::Instance) GameInfoManager::Instance->SaveGame();
  GetEngine().display.quitRequested = true;
}
