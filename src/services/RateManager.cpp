/*
 * Shows and hides the rate prompt and hands the store page to the platform; the background and the
 * panel are switched together, and either may be unset.
 */
#include "services/RateManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "services/SoundManager.h"

#ifndef STICKSIEGE_STORE_URL
// Used only if the build defines no store page, so the file still compiles.
#define STICKSIEGE_STORE_URL ""
#endif

const char* RateManager::StoreUrl() { return STICKSIEGE_STORE_URL; }

void RateManager::OpenRatePanel() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffect("button click");
  if (rateBackground) rateBackground->gameObject->SetActive(true);
  if (ratePanel) ratePanel->gameObject->SetActive(true);
}

void RateManager::ProcessRate() {
  if (!GetEngine().platform.OpenUrl(StoreUrl())) {
    GetLog().Error(std::string("RateManager: could not open the store page ") + StoreUrl());
  }
  // Runs after a failure too, so the prompt does not stay open.
  CloseRatePanel();
}

void RateManager::CloseRatePanel() {
  if (rateBackground) rateBackground->gameObject->SetActive(false);
  if (ratePanel) ratePanel->gameObject->SetActive(false);
}
