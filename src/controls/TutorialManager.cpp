/*
 * Walks the player through numbered pages, each with its text and a pointer at the control it
 * explains. Start shows page 0 if the tutorial is pending, ShowMessage moves on by one page, and
 * CloseTutorial ends it from any page. The close also sets off what was held back: the level
 * itself and the transform and power cool-downs.
 */
#include "controls/TutorialManager.h"

#include <string>

#include "controls/FunctionButtonController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/LevelManager.h"
#include "services/SoundManager.h"
#include "state/GameInfoManager.h"
#include "tables/MessageConstant.h"

namespace {

void PlayClick() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffect("button click");
}

void SetText(engine::Text* text, std::string_view value) {
  if (text) text->text = std::string(value);
}

FunctionButtonController* ControllerOf(engine::Button* button) {
  return button ? button->gameObject->GetComponent<FunctionButtonController>() : nullptr;
}

}  // namespace

void TutorialManager::Start() {
  // With no tutorial pending nothing is shown, and the level is not started from here.
  if (!FunctionButtonController::IsTutorialPending()) return;
  Show(imgTutorial, true);
  messageIndex = 0;
  SetText(textInstruction, MessageConstant::MESSAGE_TUTORIAL_MOVE);
  Show(imgArrowBtnMoveRight, true);
  Show(imgArrowBtnMoveLeft, true);
}

void TutorialManager::ShowMessage() {
  // Past the last page there is nothing more to show: the next control closes the tutorial, so a
  // player who keeps pressing it gets into the level.
  if (messageIndex >= LAST_MESSAGE) {
    // Six calls lead from page 0 to page 6, and the seventh ends up here. Returning afterwards
    // keeps the index in range and the click from sounding twice, since CloseTutorial plays its
    // own.
    CloseTutorial();
    return;
  }
  ++messageIndex;
  // All arrows go before the new page shows its own, so no page needs to know which came before;
  // page 0 alone had two.
  HideArrows();
  switch (messageIndex) {
    case 1:
      SetText(textInstruction, MessageConstant::MESSAGE_TUTORIAL_SHOOT);
      Show(imgArrowBtnShoot, true);
      break;
    case 2:
      SetText(textInstruction, MessageConstant::MESSAGE_TUTORIAL_POWER_SHOOT);
      Show(imgArrowBtnPowerShoot, true);
      break;
    case 3:
      SetText(textInstruction, MessageConstant::MESSAGE_TUTORIAL_RELOAD);
      Show(imgArrowBtnReload, true);
      break;
    case 4:
      SetText(textInstruction, MessageConstant::MESSAGE_TUTORIAL_SWITCH_GUN);
      Show(imgArrowBtnSwitch, true);
      break;
    case 5:
      SetText(textInstruction, MessageConstant::MESSAGE_TUTORIAL_TRANSFORM);
      Show(imgArrowBtnTransform, true);
      break;
    case LAST_MESSAGE:
      SetText(textInstruction, MessageConstant::MESSAGE_TUTORIAL_SUPPLY);
      Show(imgPig, true);
      // The changed colour marks that the next press closes the panel.
      if (textNext) textNext->color = DONE_NEXT_COLOR;
      break;
    default:
      break;
  }
  PlayClick();
}

void TutorialManager::CloseTutorial() {
  // Set on the record, so that the tutorial counts as seen even when it is closed before the last
  // page.
  if (GameInfoManager::Instance) GameInfoManager::Instance->isTutorialShowed = true;
  HideArrows();
  Show(imgTutorial, false);
  if (LevelManager::Instance) LevelManager::Instance->StartLevel();
  // FunctionButtonController::Start left this cool-down off during the tutorial, so its full 25
  // seconds begin now.
  if (FunctionButtonController* transformButton = ControllerOf(btnTransform)) {
    transformButton->StartTransformCoolDown(FunctionButtonController::TRANSFORM_START_COOLDOWN);
  }
  if (FunctionButtonController* powerButton = ControllerOf(btnPower)) {
    powerButton->StartPowerCoolDown(FunctionButtonController::POWER_START_COOLDOWN);
  }
  PlayClick();
}

void TutorialManager::HideArrows() {
  for (engine::Image* arrow :
       {imgArrowBtnMoveRight, imgArrowBtnMoveLeft, imgArrowBtnShoot, imgArrowBtnPowerShoot, imgArrowBtnReload,
        imgArrowBtnSwitch, imgArrowBtnTransform}) {
    Show(arrow, false);
  }
}

// A scene may leave out an image; its step then goes on without it.
void TutorialManager::Show(engine::Image* image, bool shown) {
  if (image) image->gameObject->SetActive(shown);
}
