/*
 * Pages through the home tutorial and remembers that it was closed. Start opens it if the record
 * allows, ShowMessage moves messageIndex_ on and redraws the text, and CloseTutorial sets the flag
 * that keeps Start from showing it again.
 */
#include "home/HomeTutorialManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/LevelManager.h"
#include "services/SoundManager.h"
#include "state/GameInfoManager.h"
#include "tables/MessageConstant.h"

namespace {

void SetTutorialShown(const engine::Component* c, bool shown) {
  if (c) c->gameObject->SetActive(shown);
}

void PlayHomeTutorialClick() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffect("button click");
}

}  // namespace

void HomeTutorialManager::Start() {
  const GameInfoManager* info = GameInfoManager::Instance;
  // A scene without a LevelManager counts as home, as does level 0.
  const bool atHome = !LevelManager::Instance || LevelManager::Instance->level == 0;
  if (info && !info->isHomeTutorialShowed && atHome) ShowTutorial();
}

void HomeTutorialManager::ShowTutorial() {
  SetTutorialShown(imgTutorial, true);
  if (touchTutorial) touchTutorial->SetActive(true);
  messageIndex_ = 0;
  ShowText();
}

// messageIndex_ must lie within the message table; nothing is checked here.
void HomeTutorialManager::ShowText() {
  if (textInstruction) {
    textInstruction->text =
        std::string(MessageConstant::HOME_TUTORIAL_MESSAGES[static_cast<std::size_t>(messageIndex_)]);
  }
}

void HomeTutorialManager::ShowMessage() {
  ++messageIndex_;
  if (touchTutorial) touchTutorial->SetActive(false);
  // The index grows on every call, so this range check keeps ShowText inside the table. Going from
  // 4 to 5 shows the last message and disables Next.
  if (messageIndex_ >= 1 && messageIndex_ <= LAST_MESSAGE) {
    ShowText();
    if (messageIndex_ == LAST_MESSAGE) {
      if (btnNext) btnNext->SetInteractable(false);
      if (textNext) textNext->color = engine::Color::Bytes(210, 210, 5);
    }
  }
  PlayHomeTutorialClick();
}

void HomeTutorialManager::CloseTutorial() {
  if (GameInfoManager* info = GameInfoManager::Instance) {
    info->isHomeTutorialShowed = true;
    info->SaveGame();
  }
  SetTutorialShown(imgTutorial, false);
  if (touchTutorial) touchTutorial->SetActive(false);
  PlayHomeTutorialClick();
}
