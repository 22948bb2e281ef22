/*
 * Assembles the home scene in one pass: managers first, then the world and its props, then the
 * screen canvas, and last the table that ties houses to their panels. The managers come first
 * because the later builders take references to them and fill in their widgets. On the canvas the
 * order of the calls is also the order of the layers, so moving a panel's call changes what covers
 * it. Pieces that need each other but are built at different times, such as the camera and the
 * stickman, are joined by hand in between.
 */
#include "content/home/HomeScene.h"

#include "content/home/HomeHud.h"
#include "content/home/HomePanelBuilder.h"
#include "content/home/HomePanelFrame.h"
#include "content/home/HomePlayer.h"
#include "content/home/HomeProps.h"
#include "content/home/HomeTutorialPanel.h"
#include "content/home/HomeWidgets.h"
#include "content/home/HomeWorld.h"
#include "content/home/HousePanels.h"
#include "content/home/RewardPanels.h"
#include "content/home/ShopPanelBuilder.h"
#include "content/level/AdManagerTemplate.h"
#include "content/level/LevelInterface.h"
#include "content/sounds/GameSounds.h"
#include "content/startup/LoadingOverlay.h"
#include "content/templates/ShotPoolers.h"
#include "content/ui/OptionsPanel.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "home/GymManager.h"
#include "home/HomeKeyController.h"
#include "home/HomeManager.h"
#include "home/HomeTutorialManager.h"
#include "home/HouseController.h"
#include "home/HouseManager.h"
#include "home/MapManager.h"
#include "home/MinerManager.h"
#include "home/RewardManager.h"
#include "home/ShopManager.h"
#include "level/LevelManager.h"
#include "level/NetworkManager.h"
#include "level/UILevelsManager.h"
#include "player/StickmanController.h"
#include "scenery/CameraFollow.h"
#include "scenery/HousesBackground.h"
#include "services/RateManager.h"
#include "services/SoundManager.h"
#include "services/TimeManager.h"
#include "state/GameInfoManager.h"

namespace content {
namespace {

// One unit to the right of the middle of the home house, which stands at x -1.
constexpr float STICKMAN_START_X = 0.f;
constexpr float COIN_ALERT_Y = -500.f;  // from the top of the screen

template <class T>
T* Manager(engine::Scene& scene, const char* name) {
  // Makes a new object on each call without looking for an earlier one, so a manager should be
  // asked for once per scene.
  return scene.CreateObject(name)->AddComponent<T>();
}

}  // namespace

void BuildHomeScene(engine::Scene& scene) {
  Manager<GameInfoManager>(scene, "GameInfoManager");
  SoundManager* sound = AddSoundManager(scene);
  auto* level = Manager<LevelManager>(scene, "LevelManager");
  level->level = 0;
  Manager<NetworkManager>(scene, "NetworkManager");
  BuildAdManager(scene);
  BuildUIPooler(scene);
  engine::GameObject* worldCanvas = BuildWorldCanvas(scene);
  auto* houses = Manager<HouseManager>(scene, "HouseManager");
  auto* home = Manager<HomeManager>(scene, "HomeManager");
  auto* shop = Manager<ShopManager>(scene, "ShopManager");
  auto* gym = Manager<GymManager>(scene, "GymManager");
  auto* miner = Manager<MinerManager>(scene, "MinerManager");
  auto* map = Manager<MapManager>(scene, "MapManager");
  auto* rewards = Manager<RewardManager>(scene, "RewardManager");
  auto* rate = Manager<RateManager>(scene, "RateManager");
  auto* time = Manager<TimeManager>(scene, "TimeManager");
  // The sound manager is built well before the time manager, so the link can't be made until here.
  sound->timeOfDay = time;
  auto* levels = Manager<UILevelsManager>(scene, "UILevelsManager");
  auto* tutorial = Manager<HomeTutorialManager>(scene, "HomeTutorialManager");
  Manager<HomeKeyController>(scene, "HomeKey");

  // Must come before the props, which hang under the root it returns and join the same time
  // manager's lists.
  const HomeWorld world = BuildHomeWorld(scene, *time);
  BuildHomeProps(scene, world.root, worldCanvas->transform, *time);

  engine::Canvas* canvas = MakeScreenCanvas(scene, "HomeCanvas", 10);
  engine::Transform* c = canvas->transform;
  // The layer under everything on the screen; a dragged item rides on it.
  engine::Image* layer = MakeFullPanel(scene, "HousesBackground", c, engine::Color::Clear());
  // The panel is clear but covers the whole screen; taking raycasts, it would swallow presses
  // unseen.
  layer->raycastTarget = false;
  layer->gameObject->AddComponent<HousesBackground>();

  const HomeHud hud = BuildHomeHud(scene, c, *level, *houses, *rewards, *rate);
  rewards->imgDailyAlert = hud.imgDailyAlert;
  rewards->btnGetCoin = hud.btnGetCoin;
  rewards->textRewardCoin = hud.textRewardCoin;
  // The level and home managers are given the same coin counter, so there is one text on the
  // screen for both to keep up.
  level->textTotalCoins = hud.textTotalCoins;
  home->textTotalCoins = hud.textTotalCoins;
  home->textTotalBrains = hud.textTotalBrains;
  home->textHealth = hud.textHealth;
  home->textMagic = hud.textMagic;
  StickmanController* stickman = BuildHomePlayer(scene, hud, STICKMAN_START_X, HomeLayout::GROUND_TOP);
  // The camera was built with the world, before there was a stickman to follow.
  world.cameraFollow->target = stickman->transform;

  // Under the house panels: a panel opened from its hint covers it.
  BuildHomeTutorialPanel(scene, c, *tutorial);
  // One backdrop serves the home, shop, gym, miner and map panels. It is made before them so that
  // it lies under whichever is open.
  engine::Image* houseBackground = home_ui::Backdrop(scene, "houseBackground", c);
  BuildHomePanelFrame(scene, c, houseBackground, *home);
  BuildHomePanelTabs(scene, *home, c);
  BuildShopPanel(scene, *shop, c, houseBackground);
  BuildGymPanel(scene, c, houseBackground, *gym);
  BuildMinerPanel(scene, c, houseBackground, *miner);
  BuildMapPanel(scene, c, houseBackground, *map, *levels);
  BuildRewardPanels(scene, c, *rewards);
  BuildRatePanel(scene, c, *rate);
  BuildHomePausePanel(scene, c, *level, *houses);
  BuildOptionsPanel(scene, c);  // over the pause panel that opens it
  // The coin message slides in over the roofs, clear of the counters and the tutorial's buttons, and
  // lets the presses through to what lies under it.
  engine::Image* coinAlert = BuildCoinAlert(scene, c, *level);
  coinAlert->gameObject->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, COIN_ALERT_Y});
  coinAlert->raycastTarget = false;
  // Switching off the card alone isn't enough, as its label or picture can catch a press too. The
  // loop visits direct children, so a graphic nested deeper would have to be switched off
  // separately.
  for (int i = 0; i < coinAlert->transform->ChildCount(); ++i) {
    if (auto* graphic = coinAlert->transform->GetChild(i)->gameObject->GetComponent<engine::Graphic>()) {
      graphic->raycastTarget = false;
    }
  }
  // Built last so that it covers every other piece of this canvas while a level loads.
  BuildLoadingOverlay(scene, c, *levels);

  // The keys are the names BuildHouses gives to the house controllers. A further house needs a
  // line here, a place in that list and an x in HouseX.
  houses->SetPanel(HouseController::MINER, miner);
  houses->SetPanel(HouseController::SHOP, shop);
  houses->SetPanel(HouseController::HOME, home);
  houses->SetPanel(HouseController::GYM, gym);
  houses->SetPanel(HouseController::MAP, map);
}

}  // namespace content
