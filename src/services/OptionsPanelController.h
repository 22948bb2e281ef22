#pragma once
// The options panel: the two volumes (the sound manager's sliders), full screen, the window's size,
// vertical sync, aiming with the mouse and the keys of every action, rebound by pressing the
// action's key button and then the new key (Esc leaves the old one). It changes the scene's
// settings, which save themselves. One per scene that offers it, reached through Instance.

#include <array>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"
#include "services/GameSettings.h"
#include "services/KeyAction.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

class OptionsPanelController final : public engine::Behaviour,
                                     public engine::SceneInstance<OptionsPanelController> {
 public:
  static constexpr const char* WAITING_FOR_KEY = "PRESS A KEY";

  // Scene data.
  engine::Image* panel = nullptr;         // the whole panel, hidden while closed
  engine::Slider* sliderMusic = nullptr;  // set from the record's volumes when the panel opens
  engine::Slider* sliderSFX = nullptr;
  engine::Text* textFullscreen = nullptr;
  engine::Text* textWindowSize = nullptr;
  engine::Text* textVsync = nullptr;
  engine::Text* textMouseAim = nullptr;
  std::array<engine::Text*, KEY_ACTION_COUNT> textKeys{};  // the key button's label of each action

  bool IsOpen() const;
  // Open now, or closed during this frame (the key that closed it must not do more).
  bool HoldsKeysThisFrame() const;
  // The action waiting for its new key, if any.
  std::optional<KeyAction> Listening() const { return listening_; }

  // Button handlers.
  void Open();
  void Close();
  void OnFullscreenPressed();
  void OnWindowSizePressed();
  void OnVsyncPressed();
  void OnMouseAimPressed();
  void OnKeyPressed(KeyAction action);
  void OnResetKeysPressed();

  void Awake() override { RegisterInstance(this); }
  // Runs while the game stands still too: Update is not scaled. Shows the window's new size when
  // the window moved to a display that fits it otherwise.
  void Update() override;

 private:
  void Refresh();
  static void Click();

  std::optional<KeyAction> listening_;
  WindowSize shownWindow_;  // the size the window-size button shows
  long long closedAtFrame_ = -1;
};
