#pragma once
// The desktop settings of the scene: loaded from the settings file when the scene wakes, handed to
// the window (full screen, size, vertical sync) once the scene has started, and written back at once
// whenever the options panel changes one. One per scene, reached through Instance.
//
// The window takes the chosen size only when it fits on the display (WindowFit); otherwise it takes
// the largest size that does, while the file keeps the player's choice for a larger display, until
// the player picks another size.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"
#include "engine/platform/Platform.h"
#include "services/GameSettings.h"

class SettingsManager final : public engine::Behaviour, public engine::SceneInstance<SettingsManager> {
 public:
  // After every other Start of the scene's first frame, so the player's vertical sync wins over the
  // start-up's frame settings.
  static constexpr int EXECUTION_ORDER = 10000;
  int ExecutionOrder() const override { return EXECUTION_ORDER; }

  // What the player chose (and the file holds).
  const GameSettings& Settings() const { return settings_; }
  // The size the window takes out of full screen: the chosen one, fitted to the display.
  WindowSize ShownWindowSize() const;
  // The scene's key bindings (the defaults in a scene without settings).
  static const KeyBindings& CurrentKeys();

  void SetFullscreen(bool fullscreen);
  void SetWindowSize(WindowSize size);
  // The next size the display takes after the shown one (the first after the last).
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
  // Keeps a full-screen switch made with F11 (the window's own key), and fits the window again when
  // it moved to another display.
  void Update() override;

 private:
  void Apply();
  void Changed();
  // Says once per display when the chosen size does not fit it.
  void TellIfClamped();

  GameSettings settings_;
  engine::DisplayArea display_;  // the usable area the window was last fitted to
  engine::DisplayArea toldFor_;  // the display the last clamp was told for
};
