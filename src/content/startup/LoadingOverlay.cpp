/*
 * Builds a hidden full-panel overlay with a loading text and an empty progress bar, then hands the
 * panel and the bar to the levels manager, through which they can be shown and filled later.
 */
#include "content/startup/LoadingOverlay.h"

#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/UILevelsManager.h"
#include "scenery/TextLoadingController.h"

namespace content {

void BuildLoadingOverlay(engine::Scene& scene, engine::Transform* canvas, UILevelsManager& levels) {
  engine::Image* overlay = MakeFullPanel(scene, "imgLoadBG", canvas, engine::Color::Bytes(10, 8, 14, 235));
  engine::Text* loading = MakeText(scene, "Loading", overlay->transform, {0.5f, 0.5f}, {0.f, 90.f},
                                   {800.f, 100.f}, "LOADING", 64.f);
  // Its dots count up while the next scene loads.
  loading->gameObject->AddComponent<TextLoadingController>();
  // Shares the bar's centre but is 8 units larger each way, leaving a rim of 4 units around it.
  MakeImage(scene, "LoadBarFrame", overlay->transform, {0.5f, 0.5f}, {0.f, -20.f}, {1008.f, 56.f},
            engine::Color::Bytes(60, 50, 70), 12.f);
  engine::Image* bar = MakeImage(scene, "imgLoadBar", overlay->transform, {0.5f, 0.5f}, {0.f, -20.f},
                                 {1000.f, 48.f}, engine::Color::Bytes(236, 37, 53), 10.f);
  // The bar grows from its left end and starts with nothing filled.
  bar->fillMethod = engine::FillMethod::HORIZONTAL;
  bar->fillOrigin = engine::FillOrigin::LEFT;
  bar->SetFillAmount(0.f);
  overlay->gameObject->SetActive(false);
  levels.imgLoadBG = overlay;
  levels.imgLoadBar = bar;
}

}  // namespace content
