/*
 * Polls the simulated SDK at each Update and copies the state of the showing ad to the card, the
 * countdown and the close button.
 */
#include "services/AdOverlayController.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextFormat.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SimulatedAdsSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

engine::SimulatedAdsSdk* AdOverlayController::Sdk() const {
  // Null when there is no SDK or it is another kind; Update then hides the card.
  return dynamic_cast<engine::SimulatedAdsSdk*>(GetEngine().platform.Ads());
}

void AdOverlayController::Update() {
  engine::SimulatedAdsSdk* sdk = Sdk();
  const auto showing = sdk ? sdk->Showing() : std::nullopt;
  if (card) card->SetActive(showing.has_value());
  if (!showing) return;
  // Rounded up, so 4.2 seconds left reads 5 and the "Reward earned" text waits until no time is
  // left.
  const int seconds = static_cast<int>(std::ceil(showing->secondsLeft));
  if (textCountdown) {
    if (showing->rewarded) {
      textCountdown->text =
          seconds > 0 ? engine::TextFormat::Format("Reward in {0} s", seconds) : std::string("Reward earned");
    } else {
      textCountdown->text = seconds > 0 ? engine::TextFormat::Format("{0}", seconds) : std::string();
    }
  }
  if (btnClose) btnClose->gameObject->SetActive(showing->closable);
}

void AdOverlayController::OnButtonClosePressed() {
  if (engine::SimulatedAdsSdk* sdk = Sdk()) sdk->CloseShowingAd();
}
