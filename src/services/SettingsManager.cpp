#include "services/SettingsManager.h"

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "services/SettingsFile.h"
#include "state/GameInfoManager.h"

void SettingsManager::Awake() {
  RegisterInstance(this);
  settings_ = SettingsFile(GetEngine().platform.DataDirectory(), GetLog()).Load();
}

void SettingsManager::Start() { Apply(); }

void SettingsManager::Update() {
  const bool fullscreen = GetEngine().display.fullscreen;
  if (fullscreen != settings_.fullscreen) SetFullscreen(fullscreen);
}

void SettingsManager::Apply() {
  engine::DisplaySettings& display = GetEngine().display;
  display.fullscreen = settings_.fullscreen;
  display.windowWidth = settings_.window.width;
  display.windowHeight = settings_.window.height;
  display.vSyncCount = settings_.vsync ? 1 : 0;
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
  const auto& sizes = GameSettings::WINDOW_SIZES;
  WindowSize next = sizes.front();
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    if (sizes[i].width * sizes[i].height > settings_.window.width * settings_.window.height) {
      next = sizes[i];
      break;
    }
  }
  SetWindowSize(next);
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
  static const KeyBindings DEFAULTS;
  return Instance ? Instance->Settings().keys : DEFAULTS;
}

void SettingsManager::Quit(bool saveRecord) {
  if (saveRecord && GameInfoManager::Instance) GameInfoManager::Instance->SaveGame();
  GetEngine().display.quitRequested = true;
}
