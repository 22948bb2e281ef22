/*
 * Scene changes here go through LoadScene, which shows the overlay and starts a routine that fills
 * the bar until the switch. Scene indexes run one ahead of map levels: home is 1, level 1 is 2,
 * level n is n + 1. The start-up scene goes home at once if the tutorial has been seen, otherwise
 * to level 1 after the trailer or a skip.
 */
#include "level/UILevelsManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextFormat.h"
#include "engine/ui/Image.h"
#include "level/LevelManager.h"
#include "services/SoundManager.h"
#include "state/GameInfoManager.h"
#include "tables/LevelConstant.h"

void UILevelsManager::Start() {
  if (!isLoadingScreen) return;
  engine::Engine& engine = GetEngine();
  engine.display.vSyncCount = 0;
  engine.display.targetFrameRate = 60;
  GetLog().Info(engine::TextFormat::Format("[IntroSceneController] - Awake - vSync={0}, targetFPS={1}",
                                           engine.display.vSyncCount, engine.display.targetFrameRate));
  if (GameInfoManager::Instance && GameInfoManager::Instance->isTutorialShowed) {
    if (imgTrailerBG) imgTrailerBG->gameObject->SetActive(false);
    LoadScene(1);
  } else {
    Invoke(&UILevelsManager::LoadSceneFirstTime, FIRST_LOAD_DELAY, "LoadSceneFirstTime");
  }
}

void UILevelsManager::LoadScene(int sceneIndex) {
  if (imgLoadBG) imgLoadBG->gameObject->SetActive(true);
  StartRoutine(LoadSceneRoutine(sceneIndex));
}

void UILevelsManager::LoadSceneFirstTime() {
  // The scheduled call and a skip can both arrive here; the flag lets only the first one start a
  // load.
  if (firstLoadStarted_) return;
  firstLoadStarted_ = true;
  if (imgTrailerBG) imgTrailerBG->gameObject->SetActive(false);
  LoadScene(2);
}

void UILevelsManager::SkipTrailer() {
  // Once the trailer picture is hidden, further presses during the load do nothing.
  if (imgTrailerBG && imgTrailerBG->gameObject->ActiveInHierarchy()) LoadSceneFirstTime();
}

engine::Routine UILevelsManager::LoadSceneRoutine(int sceneIndex) {
  std::shared_ptr<engine::AsyncOperation> load = GetSceneManager().LoadSceneAsync(sceneIndex);
  // The switch destroys this scene, and this routine with it.
  while (!load->isDone) {
    // The bar is full at a progress of 0.9, so 0.45 shows half; the clamp holds anything above
    // that at 1.
    if (imgLoadBar) imgLoadBar->SetFillAmount(std::clamp(load->progress / 0.9f, 0.f, 1.f));
    co_await engine::Wait::NextFrame();
  }
}

void UILevelsManager::OnButtonRetryPressed() {
  LoadScene(CurrentLevel() + 1);
  PlayClick();
}

void UILevelsManager::OnButtonNextLevelPressed() {
  const int level = CurrentLevel();
  if (level >= LevelConstant::CURRENT_MAX_MAP_LEVEL) return;
  // One for the next level and one for the index offset: from level 3 this loads scene 5, which is
  // level 4.
  LoadScene(level + 2);
  PlayClick();
}

void UILevelsManager::OnButtonLevelPressed(int level) {
  // The home button is also on the pause panel, where time stands still.
  if (level == 0) GetEngine().SetTimeScale(1.f);
  // With mapLevel at 5, button 5 passes and button 6 does nothing.
  if (!GameInfoManager::Instance || GameInfoManager::Instance->mapLevel < level) return;
  // Past the last map level (mapLevel is 25 once level 24 is won) lie only development scenes.
  if (level < 0 || level > LevelConstant::CURRENT_MAX_MAP_LEVEL) return;
  LoadScene(level + 1);
  PlayClick();
}

void UILevelsManager::PlayClick() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffect("button click");
}

int UILevelsManager::CurrentLevel() const {
  return LevelManager::Instance ? LevelManager::Instance->level : 0;
}
