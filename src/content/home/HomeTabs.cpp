/*
 * Builds the home and shop managers and gives them their panels on a given canvas. The backdrop is
 * made before the panel so that it lies underneath, and whatever the home manager already holds is
 * kept.
 */
#include "content/home/HomeTabs.h"

#include "content/home/HomePanelBuilder.h"
#include "content/home/HomePanelKit.h"
#include "content/home/ShopPanelBuilder.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "home/HomeManager.h"
#include "home/ShopManager.h"

namespace content {

HomeTabs AddHomeTabs(engine::Scene& scene, engine::Transform* canvas) {
  HomeTabs tabs;
  tabs.home = scene.CreateObject("HomeManager")->AddComponent<HomeManager>();
  tabs.shop = scene.CreateObject("ShopManager")->AddComponent<ShopManager>();
  HomeManager& home = *tabs.home;
  if (!home.houseBackground) {
    home.houseBackground = MakeFullPanel(scene, "HouseBackground", canvas, HomePanelKit::BACKDROP);
    home.houseBackground->gameObject->SetActive(false);
  }
  if (!home.panelHome) {
    home.panelHome = MakeImage(scene, "PanelHome", canvas, {0.5f, 0.5f}, {}, HomeLayout::PANEL_SIZE,
                               HomePanelKit::PANEL, 28.f);
  }
  // The tabs go inside the panel, so it must exist by now; hiding it afterwards hides them with
  // it.
  BuildHomePanelTabs(scene, home, canvas, home.panelHome->transform);
  home.panelHome->gameObject->SetActive(false);
  BuildShopPanel(scene, *tabs.shop, canvas);
  return tabs;
}

}  // namespace content
