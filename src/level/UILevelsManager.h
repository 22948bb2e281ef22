#pragma once
// Leaves scenes behind a loading overlay with a progress bar, routes the start-up scene, and serves
// the retry, next-level, level and home buttons.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"
#include "engine/core/SceneManager.h"

namespace engine {
class Image;
}

class UILevelsManager final : public engine::Behaviour, public engine::SceneInstance<UILevelsManager> {
 public:
  static constexpr float FIRST_LOAD_DELAY = 6.f;  // seconds the trailer shows on a first run

  engine::Image* imgLoadBG = nullptr;     // loading overlay, hidden until a load begins
  engine::Image* imgLoadBar = nullptr;    // progress bar in the overlay
  engine::Image* imgTrailerBG = nullptr;  // the start-up scene's trailer picture
  bool isLoadingScreen = false;           // true only in the start-up scene

  void Awake() override { RegisterInstance(this); }
  void Start() override;

  void LoadScene(int sceneIndex);
  // Scheduled by name after the trailer: hides it and loads map level 1 (once, also when the player
  // skipped the trailer before).
  void LoadSceneFirstTime();
  // A click or a key on the trailer: the first load at once.
  void SkipTrailer();
  void OnButtonRetryPressed();
  void OnButtonNextLevelPressed();
  // Map level buttons, and the home buttons with 0.
  void OnButtonLevelPressed(int level);

 private:
  engine::Routine LoadSceneRoutine(int sceneIndex);
  static void PlayClick();
  int CurrentLevel() const;

  bool firstLoadStarted_ = false;
};
