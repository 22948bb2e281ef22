/*
 * Fills a scene with a title and a row of buttons, as the home screen for level 0 and as a level
 * screen otherwise. The managers are created first, because the button callbacks hold plain
 * pointers to them. The home screen also gets its tab panels, whose managers the house buttons
 * open. The loading overlay is added last and is given the same levels manager that the buttons
 * call.
 */
#include "content/PlaceholderScene.h"

#include "content/home/HomeTabs.h"
#include "home/HomeManager.h"
#include "home/ShopManager.h"

#include "content/sounds/GameSounds.h"
#include "content/startup/LoadingOverlay.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "level/LevelManager.h"
#include "level/NetworkManager.h"
#include "level/UILevelsManager.h"
#include "state/GameInfoManager.h"

namespace content {

void BuildPlaceholderScene(engine::Scene& scene, int buildIndex) {
  // Build index 1 gives level 0, the home screen, and build index 3 gives level 2.
  const int level = buildIndex - 1;  // home is level 0
  scene.CreateObject("GameInfoManager")->AddComponent<GameInfoManager>();
  AddSoundManager(scene);
  auto* levelManager = scene.CreateObject("LevelManager")->AddComponent<LevelManager>();
  levelManager->level = level;
  scene.CreateObject("NetworkManager")->AddComponent<NetworkManager>();
  auto* levels = scene.CreateObject("UILevelsManager")->AddComponent<UILevelsManager>();

  engine::Canvas* canvas = MakeScreenCanvas(scene, "Canvas");
  // The background is the first child made here, so the title and the buttons that follow draw
  // over it.
  MakeFullPanel(scene, "Background", canvas->transform, engine::Color::Bytes(34, 40, 52));
  const std::string title = level == 0 ? std::string("HOME") : engine::TextFormat::Format("LEVEL {0}", level);
  MakeText(scene, "Title", canvas->transform, {0.5f, 0.5f}, {0.f, 200.f}, {1200.f, 160.f}, title, 110.f);
  const engine::Color buttonColor = engine::Color::Bytes(70, 130, 200);
  if (level == 0) {
    MakeButton(scene, "btnLevel1", canvas->transform, {0.5f, 0.5f}, {0.f, -40.f}, {420.f, 120.f}, "LEVEL 1",
               buttonColor, [levels] { levels->OnButtonLevelPressed(1); });
    // The tabs must exist before the two house buttons, since the buttons' callbacks capture the
    // home and shop managers returned here. That creation order is why the buttons are moved back
    // among their siblings afterwards.
    const HomeTabs tabs = AddHomeTabs(scene, canvas->transform);
    HomeManager* home = tabs.home;
    ShopManager* shop = tabs.shop;
    auto* homeButton = MakeButton(scene, "btnHouseHome", canvas->transform, {0.5f, 0.5f}, {-460.f, -40.f},
                                  {420.f, 120.f}, "HOME", buttonColor, [home] { home->OpenPanel(); });
    auto* shopButton = MakeButton(scene, "btnHouseShop", canvas->transform, {0.5f, 0.5f}, {460.f, -40.f},
                                  {420.f, 120.f}, "SHOP", buttonColor, [shop] { shop->OpenPanel(); });
    // The panels draw above the house buttons.
    homeButton->transform->SetSiblingIndex(2);
    // Background and title were made first and hold places 0 and 1, so 2 and 3 lie just above
    // them. Home has to move before shop for the two to end up in this order. Another child made
    // ahead of the title would shift these numbers.
    shopButton->transform->SetSiblingIndex(3);
  } else {
    MakeButton(scene, "btnRetry", canvas->transform, {0.5f, 0.5f}, {-460.f, -40.f}, {420.f, 120.f}, "RETRY",
               buttonColor, [levels] { levels->OnButtonRetryPressed(); });
    MakeButton(scene, "btnNextLevel", canvas->transform, {0.5f, 0.5f}, {0.f, -40.f}, {420.f, 120.f}, "NEXT",
               buttonColor, [levels] { levels->OnButtonNextLevelPressed(); });
    // Level 0 is the home screen, so the level call that starts a level elsewhere serves here as
    // the way back.
    MakeButton(scene, "btnHome", canvas->transform, {0.5f, 0.5f}, {460.f, -40.f}, {420.f, 120.f}, "HOME",
               buttonColor, [levels] { levels->OnButtonLevelPressed(0); });
  }
  // Built after the buttons, the overlay comes later among the canvas's children and so draws
  // above them.
  BuildLoadingOverlay(scene, canvas->transform, *levels);
}

}  // namespace content
