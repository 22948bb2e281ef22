#pragma once
// The desktop settings of the scene: loaded from the settings file when the scene wakes, handed to
// the window (full screen, size, vertical sync) once the scene has started, and written back at once
// whenever the options panel changes one. One per scene, reached through Instance.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"
#include "services/GameSettings.h"

class SettingsManager final : public engine::Behaviour, public engine::SceneInstance<SettingsManager> {
 public:
  // After every other Start of the scene's first frame, so the player's vertical sync wins over the
  // start-up's frame settings.
  static constexpr int EXECUTION_ORDER = 10000;
  int ExecutionOrder() const override { return EXECUTION_ORDER; }

  const GameSettings& Settings() const { return settings_; }
  // The scene's key bindings (the defaults in a scene without settings).
  static const KeyBindings& CurrentKeys();

  void SetFullscreen(bool fullscreen);
  void SetWindowSize(WindowSize size);
  // The next size of GameSettings::WINDOW_SIZES after the current one (the first after the last).
  void NextWindowSize();
  void SetVsync(bool vsync);
  void SetMouseAim(bool mouseAim);
  void Rebind(KeyAction action, engine::Key key);
  void ResetKeys();
  // Ends the game: saves the record first when asked (at home, as closing its panels does) and asks
  // the loop to stop after this frame.
  void Quit(bool saveRecord);

  void Awake() override;
  void Start() override;
  // Keeps a full-screen switch made with F11 (the window's own key).
  void Update() override;

 private:
  void Apply();
  void Changed();

  GameSettings settings_;
};
