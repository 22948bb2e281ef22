/*
 * Builds one object that carries the ad manager and, as its child, a screen canvas with the card a
 * shown ad covers the game with. The overlay controller on that canvas receives the countdown
 * text, the close button and the card, and the button calls back into it.
 */
#include "content/level/AdManagerTemplate.h"

#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/AdManager.h"
#include "services/AdOverlayController.h"

namespace content {

namespace {
constexpr int OVERLAY_ORDER = 1000;  // above every interface of every scene
}

AdManager* BuildAdManager(engine::Scene& scene) {
  engine::GameObject* root = scene.CreateObject("AdManager");
  auto* manager = root->AddComponent<AdManager>();

  engine::Canvas* canvas = MakeScreenCanvas(scene, "AdOverlay", OVERLAY_ORDER);
  // Hanging the canvas under the manager's object ties their lifetimes together: whatever keeps or
  // destroys the one does the same to the other.
  canvas->transform->SetParent(root->transform, false);
  auto* overlay = canvas->gameObject->AddComponent<AdOverlayController>();
  // A full panel that takes every touch: the game under the ad cannot be played.
  engine::Image* card = MakeFullPanel(scene, "Card", canvas->transform, engine::Color::Bytes(16, 16, 22));
  MakeText(scene, "Title", card->transform, {0.5f, 0.5f}, {0.f, 120.f}, {1400.f, 160.f},
           AdOverlayController::TITLE, 110.f);
  overlay->textCountdown = MakeText(scene, "Countdown", card->transform, {0.5f, 0.5f}, {0.f, -60.f},
                                    {1000.f, 100.f}, "", 64.f, engine::Color::Bytes(200, 200, 210));
  overlay->btnClose =
      MakeButton(scene, "btnClose", card->transform, {1.f, 1.f}, {-150.f, -90.f}, {220.f, 100.f}, "CLOSE",
                 engine::Color::Bytes(80, 80, 95), [overlay] { overlay->OnButtonClosePressed(); });
  overlay->card = card->gameObject;
  // Only the card is switched off. The canvas above it, which holds the controller, stays active
  // between ads.
  card->gameObject->SetActive(false);
  return manager;
}

}  // namespace content
