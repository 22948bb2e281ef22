/*
 * Builds the home screen's counters, top buttons, walking buttons and pause panel on a given
 * canvas. BuildHomeHud returns pointers to the widgets that other code updates, and the scene's
 * objects own the behaviour through callbacks. Those callbacks hold references to the managers
 * passed in, so the managers must outlive the buttons. Pause and resume form a pair across the two
 * public functions: each calls LevelManager and then sets HouseManager's pause flag, one to true
 * and the other to false.
 */
#include "content/home/HomeHud.h"

#include "collectables/BrainIcon.h"
#include "collectables/CoinIcon.h"
#include "content/controls/ControlPictures.h"
#include "content/home/HomePictures.h"
#include "content/home/HomeWidgets.h"
#include "content/level/LevelPictures.h"
#include "content/ui/OptionsPanel.h"
#include "content/ui/Widgets.h"
#include "controls/ButtonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/HouseManager.h"
#include "home/RewardManager.h"
#include "level/LevelManager.h"
#include "services/OptionsPanelController.h"
#include "services/RateManager.h"
#include "services/SettingsManager.h"

namespace content {
namespace {

using engine::Color;
using engine::Vector2;
using namespace home_ui;

// The top row's measures depend on each other: a step of 140 is a button's 120 plus a gap of 20,
// and a centre 80 below the top leaves 20 above the buttons.
constexpr Vector2 TOP_BUTTON{120.f, 120.f};
constexpr float TOP_ROW_Y = -80.f;
constexpr float TOP_STEP = 140.f;
constexpr Vector2 MOVE_SIZE{190.f, 190.f};

// x is the icon's centre, measured from the strip's left edge. The number's box starts 35 to the
// right of it, 8 beyond the icon's edge: for x 45 the icon spans 18 to 72 and the text 80 to 260.
engine::Text* Counter(engine::Scene& scene, const char* name, engine::Transform* strip, float x,
                      engine::PictureRef picture, engine::Image** icon) {
  engine::Image* image = Icon(scene, (std::string(name) + "Icon").c_str(), strip, {0.f, 0.5f}, {x, 0.f},
                              {54.f, 54.f}, std::move(picture));
  // The icon is handed back only to callers that ask for it; null is accepted.
  if (icon) *icon = image;
  engine::Text* text = MakeText(scene, name, strip, {0.f, 0.5f}, {x + 125.f, 0.f}, {180.f, 60.f}, "0", 40.f);
  text->alignment = engine::TextAlign::MIDDLE_LEFT;
  return text;
}

void BuildCounters(engine::Scene& scene, engine::Transform* canvas, HomeHud& hud) {
  engine::Image* strip = MakeImage(scene, "Counters", canvas, TOP_LEFT, {300.f, -70.f}, {540.f, 86.f},
                                   Color::Bytes(20, 20, 30, 160), 40.f);
  // The strip is only a background, so it must not catch presses meant for what lies behind it.
  strip->raycastTarget = false;
  engine::Image* coin = nullptr;
  hud.textTotalCoins = Counter(scene, "TextTotalCoins", strip->transform, 45.f, LevelPictures::Coin(), &coin);
  // The icon pointer is needed just long enough to attach this component, and isn't kept in hud.
  coin->gameObject->AddComponent<CoinIcon>();
  engine::Image* brain = nullptr;
  hud.textTotalBrains =
      Counter(scene, "TextTotalBrains", strip->transform, 295.f, LevelPictures::Brain(), &brain);
  brain->gameObject->AddComponent<BrainIcon>();
  // The stickman's level, health and magic below.
  engine::Image* vitals = MakeImage(scene, "Vitals", canvas, TOP_LEFT, {300.f, -170.f}, {540.f, 86.f},
                                    Color::Bytes(20, 20, 30, 160), 40.f);
  vitals->raycastTarget = false;
  // A corner radius of 38 on a square of 76 makes the badge a circle.
  engine::Image* badge =
      MakeImage(scene, "LevelBadge", vitals->transform, {0.f, 0.5f}, {45.f, 0.f}, {76.f, 76.f}, BLUE, 38.f);
  badge->raycastTarget = false;
  hud.textLevel = MakeText(scene, "TextLevel", badge->transform, CENTER, {}, {76.f, 60.f}, "1", 40.f);
  // The texts here are placeholders until the real values are written through the pointers in hud.
  hud.textHealth = MakeText(scene, "TextHealth", vitals->transform, {0.f, 0.5f}, {210.f, 0.f}, {210.f, 60.f},
                            "0/0", 36.f, Color::Bytes(255, 120, 120));
  hud.textMagic = MakeText(scene, "TextMagic", vitals->transform, {0.f, 0.5f}, {420.f, 0.f}, {200.f, 60.f},
                           "0/0", 36.f, Color::Bytes(120, 180, 255));
}

// The button is anchored at the bottom left and x is its centre, so callers add half the width to
// the left edge they want. The direction must be exactly "right" to get the right-hand face; other
// text gets the left one.
engine::Button* MoveButton(engine::Scene& scene, const char* name, engine::Transform* canvas, float x,
                           const char* direction) {
  engine::Image* face =
      MakeImage(scene, name, canvas, {0.f, 0.f}, {x, 60.f + MOVE_SIZE.y * 0.5f}, MOVE_SIZE, Color::White());
  face->picture = ControlPictures::MoveFace(std::string(direction) == "right");
  auto* button = face->gameObject->AddComponent<engine::Button>();
  face->gameObject->AddComponent<ButtonController>()->direction = direction;
  return button;
}

}  // namespace

HomeHud BuildHomeHud(engine::Scene& scene, engine::Transform* canvas, LevelManager& level,
                     HouseManager& houses, RewardManager& rewards, RateManager& rate) {
  HomeHud hud;
  BuildCounters(scene, canvas, hud);
  const Color face = Color::Bytes(40, 40, 60, 210);
  // Slots count leftwards from the right edge: 0 is at -80, 1 at -220, 2 at -360, 3 at -500 and 4
  // at -640.
  auto x = [](int slot) { return -80.f - TOP_STEP * static_cast<float>(slot); };
  hud.btnPause = IconButton(scene, "btnPause", canvas, TOP_RIGHT, {x(0), TOP_ROW_Y}, TOP_BUTTON,
                            LevelPictures::PauseSign(), face, [&level, &houses] {
                              // Both calls are needed: the first pauses through the level, the
                              // second tells the houses that the panel is open. The resume button
                              // undoes both.
                              level.OnButtonPausePressed();
                              houses.SetPanelPauseOpened(true);
                            });
  // The options button of the desktop goes here, between pause and the offers.
  engine::RectTransform* slot = engine::RectTransform::Create(scene, "OptionsSlot", canvas);
  slot->Place(TOP_RIGHT, {x(1), TOP_ROW_Y}, TOP_BUTTON);
  hud.optionsSlot = slot->transform;
  BuildOptionsButton(scene, slot->transform);
  hud.btnDailyReward =
      IconButton(scene, "btnDailyReward", canvas, TOP_RIGHT, {x(2), TOP_ROW_Y}, TOP_BUTTON,
                 HomePictures::GiftSign(), face, [&rewards] { rewards.OpenDailyRewardPanel(); });
  // The alert is a child of the reward button and so moves with it. It lies over the button's
  // corner, which is why its raycast is turned off below: a press on the mark still reaches the
  // button.
  hud.imgDailyAlert = Hidden(MakeImage(scene, "imgDailyAlert", hud.btnDailyReward->transform, TOP_RIGHT,
                                       {-12.f, -12.f}, {36.f, 36.f}, RED, 18.f));
  hud.imgDailyAlert->raycastTarget = false;
  MakeText(scene, "Text", hud.imgDailyAlert->transform, CENTER, {}, {36.f, 36.f}, "!", 28.f);
  hud.btnRate = IconButton(scene, "btnRate", canvas, TOP_RIGHT, {x(3), TOP_ROW_Y}, TOP_BUTTON,
                           HomePictures::RateSign(), face, [&rate] { rate.OpenRatePanel(); });
  // This face is twice as wide as the others, so its centre moves 60 further left. It then spans
  // -820 to -580, which keeps the gap of 20 from the rate button's edge at -560.
  engine::Image* coinFace = MakeImage(scene, "btnGetCoin", canvas, TOP_RIGHT, {x(4) - 60.f, TOP_ROW_Y},
                                      {240.f, TOP_BUTTON.y}, Color::Bytes(230, 150, 30), 30.f);
  hud.btnGetCoin = coinFace->gameObject->AddComponent<engine::Button>();
  hud.btnGetCoin->onClick.AddListener([&rewards] { rewards.OpenAdRewardConfirmPanel(); });
  // The sign at the left, the number clear of it in the rest of the face.
  Icon(scene, "AdSign", coinFace->transform, {0.f, 0.5f}, {40.f, 0.f}, {60.f, 44.f}, HomePictures::AdSign());
  hud.textRewardCoin =
      MakeText(scene, "textRewardCoin", coinFace->transform, CENTER, {40.f, 0.f}, {150.f, 60.f}, "0", 40.f);
  // A long number is fitted to its 150-wide box instead of running over the sign.
  hud.textRewardCoin->BestFit(0.6f);
  // Hiding the button takes its sign and number with it, as they are its children.
  Hidden(hud.btnGetCoin);

  // Left edges at 60 and 290 with a width of 190 put the buttons at 60 to 250 and 290 to 480, 40
  // apart.
  hud.btnMoveLeft = MoveButton(scene, "btnMoveLeft", canvas, 60.f + MOVE_SIZE.x * 0.5f, "left");
  hud.btnMoveRight = MoveButton(scene, "btnMoveRight", canvas, 290.f + MOVE_SIZE.x * 0.5f, "right");
  return hud;
}

void BuildHomePausePanel(engine::Scene& scene, engine::Transform* canvas, LevelManager& level,
                         HouseManager& houses) {
  engine::Image* pause = Backdrop(scene, "pauseBackground", canvas);
  // The card and its buttons are children of this backdrop, so LevelManager can show or hide the
  // whole panel through this one pointer.
  level.pauseBackground = pause;
  engine::Image* card = Card(scene, "Card", pause->transform, {}, {760.f, 700.f});
  MakeText(scene, "Title", card->transform, CENTER, {0.f, 230.f}, {700.f, 120.f}, "PAUSED", 96.f);
  // The three buttons are 110 high and 135 apart, so a gap of 25 stays between them.
  MakeButton(scene, "btnResume", card->transform, CENTER, {0.f, 70.f}, {440.f, 110.f}, "RESUME", GREEN,
             [&level, &houses] {
               level.OnButtonResumePressed();
               houses.SetPanelPauseOpened(false);
             });
  MakeButton(scene, "btnPauseOptions", card->transform, CENTER, {0.f, -65.f}, {440.f, 110.f}, "OPTIONS",
             Color::Bytes(90, 96, 120), [] {
               // The instance is looked up at the press and not while building, so the controller
               // may be created later. Without one the press does nothing; the quit button works
               // the same way.
               if (OptionsPanelController::Instance) OptionsPanelController::Instance->Open();
             });
  MakeButton(scene, "btnQuit", card->transform, CENTER, {0.f, -200.f}, {440.f, 110.f}, "QUIT", RED, [] {
    if (SettingsManager::Instance) SettingsManager::Instance->Quit(true);
  });
}

}  // namespace content
