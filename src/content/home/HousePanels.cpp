/*
 * Builds three hidden cards, for the gym, the miner and the map, and hands their changeable parts
 * to the managers that run them. The builders follow one path: HouseCard makes the card, helpers
 * fill it, and pointers to the texts, bars and buttons are stored in the manager's fields. Button
 * presses travel back through lambdas that hold the manager by reference, so the managers must
 * outlive the buttons. The map card goes deeper, with a list of maps, a map view under it and two
 * rows of level buttons that report to UILevelsManager.
 */
#include "content/home/HousePanels.h"

#include <memory>
#include <string>

#include "content/home/HomePictures.h"
#include "content/home/HomeWidgets.h"
#include "content/level/LevelPictures.h"
#include "content/ui/Widgets.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "home/GymManager.h"
#include "home/MapManager.h"
#include "home/MinerManager.h"
#include "level/UILevelsManager.h"
#include "tables/LevelConstant.h"

namespace content {
namespace {

using engine::Color;
using engine::Vector2;
using namespace home_ui;

constexpr Vector2 HOUSE_CARD{1300.f, 820.f};
constexpr Vector2 HOUSE_CARD_POS{0.f, -60.f};
// The map is wide enough to show all its levels at once.
constexpr Vector2 MAP_CARD{1820.f, 860.f};
// The twelve buttons of a row just fit this width. The first is centred at 89 and the last at 89 +
// 11 * 142 = 1651. With half a button (65) added on either side, 24 stays free at both ends.
// Change the width, LEVEL_STEP and that 89 together.
constexpr Vector2 FOREST_SIZE{1740.f, 620.f};
constexpr Vector2 LEVEL_BUTTON{130.f, 160.f};
// Leaves 142 - 130 = 12 between neighbouring buttons.
constexpr float LEVEL_STEP = 142.f;
// A level's three stars stand close together and a star's width or more from the next level's, so
// each level's row of stars reads as its own.
constexpr float STAR_SIZE = 34.f;
constexpr float STAR_STEP = 36.f;
// Two steps plus one star: 2 * 36 + 34 = 106 wide. With levels 142 apart, 36 stays free between
// two rows of stars, a little more than a star.
constexpr Vector2 STARS_SIZE{2.f * STAR_STEP + STAR_SIZE, STAR_SIZE};
// The open map lies under the card's title.
constexpr float MAP_VIEW_Y = -90.f;

// The shared start of the three panels. It returns the card still hidden, and the caller must keep
// the pointer in its manager, which needs it to show the panel. Only the map asks for a size of
// its own.
engine::Image* HouseCard(engine::Scene& scene, const char* name, engine::Transform* canvas, const char* title,
                         Color titleColor, Vector2 size = HOUSE_CARD) {
  engine::Image* card = Hidden(Card(scene, name, canvas, HOUSE_CARD_POS, size));
  MakeText(scene, "Title", card->transform, TOP, {0.f, -70.f}, {900.f, 100.f}, title, 80.f, titleColor)
      ->outlineWidth = 4.f;
  return card;
}

// The gym's arms lift their weights while "isRotating" holds.
engine::AnimatorControllerRef ArmController(float sign) {
  auto rest = std::make_shared<engine::AnimationClip>("ArmRest", true);
  // A single key at zero brings the arm back to its unturned pose when the lift ends.
  rest->AddRotation("", {{0.f, 0.f}});
  auto lift = std::make_shared<engine::AnimationClip>("ArmLift", true);
  // Starts and ends at 0, so repeats join without a jump. The sign mirrors the swing: 1 peaks at
  // 35 after a quarter of a second, -1 at -35.
  lift->AddRotation("", {{0.f, 0.f}, {0.25f, 35.f * sign}, {0.5f, 0.f}});
  auto c = std::make_shared<engine::AnimatorController>();
  c->AddBool(GymManager::IS_ROTATING);
  c->AddState("Rest", rest);
  c->AddState("Lift", lift);
  // Lifting starts at once, while the way back to rest blends over 0.1, since the arm may be
  // stopped at any angle of its swing.
  c->AddTransition("Rest", "Lift").When(engine::AnimatorCondition::If(GymManager::IS_ROTATING)).Duration(0.f);
  c->AddTransition("Lift", "Rest")
      .When(engine::AnimatorCondition::IfNot(GymManager::IS_ROTATING))
      .Duration(0.1f);
  return c;
}

// A price: the currency's icon and its number.
engine::Text* Price(engine::Scene& scene, engine::Transform* parent, const char* name, Vector2 position,
                    engine::PictureRef icon, engine::Image** iconOut) {
  // The position is the middle of the pair: the icon goes 70 to its left and the number 40 to its
  // right.
  engine::Image* image = Icon(scene, (std::string(name) + "Icon").c_str(), parent, CENTER,
                              {position.x - 70.f, position.y}, {64.f, 64.f}, std::move(icon));
  // The icon is handed back only on request: the gym keeps it, the miner passes null.
  if (iconOut) *iconOut = image;
  engine::Text* text =
      MakeText(scene, name, parent, CENTER, {position.x + 40.f, position.y}, {180.f, 70.f}, "0", 52.f);
  return text;
}

// The house's own counter of the player's coins or brains, upper left of its card.
engine::Text* Total(engine::Scene& scene, engine::Transform* card, const char* name, float x,
                    engine::PictureRef icon) {
  Icon(scene, (std::string(name) + "Icon").c_str(), card, TOP_LEFT, {x, -70.f}, {56.f, 56.f},
       std::move(icon));
  engine::Text* text = MakeText(scene, name, card, TOP_LEFT, {x + 120.f, -70.f}, {180.f, 60.f}, "0", 42.f);
  // Left aligned, so the number keeps its start beside the icon as it gains digits.
  text->alignment = engine::TextAlign::MIDDLE_LEFT;
  return text;
}

}  // namespace

// Fills the gym's fields with the parts it changes later; the caption and the bonus text are
// fixed, so no pointer to them is kept.
void BuildGymPanel(engine::Scene& scene, engine::Transform* canvas, engine::Image* houseBackground,
                   GymManager& gym) {
  gym.houseBackground = houseBackground;
  engine::Image* card = HouseCard(scene, "panelGym", canvas, "GYM", Color::Bytes(255, 120, 90));
  gym.panelGym = card;
  engine::Transform* c = card->transform;
  gym.textTotalCoins = Total(scene, c, "textTotalCoinsGym", 70.f, LevelPictures::Coin());
  MakeText(scene, "Caption", c, CENTER, {0.f, 190.f}, {900.f, 70.f}, "DAMAGE", 56.f, GOLD);
  gym.textDamageLevel =
      MakeText(scene, "textDamageLevel", c, CENTER, {0.f, 120.f}, {600.f, 80.f}, "LEVEL 0", 64.f);
  gym.imgLeftArm = Icon(scene, "imgLeftArm", c, CENTER, {-260.f, -10.f}, {220.f, 260.f}, HomePictures::Arm());
  gym.imgRightArm =
      Icon(scene, "imgRightArm", c, CENTER, {260.f, -10.f}, {220.f, 260.f}, HomePictures::Arm());
  // Two separate controllers, because the lifting clip differs in sign: the arms swing in opposite
  // directions. The gym must set the bool on both animators to move both arms.
  gym.imgLeftArm->gameObject->AddComponent<engine::Animator>(ArmController(1.f));
  gym.imgRightArm->gameObject->AddComponent<engine::Animator>(ArmController(-1.f));
  MakeText(scene, "Bonus", c, CENTER, {0.f, 20.f}, {380.f, 130.f}, "+0.3\nDAMAGE", 44.f,
           Color::Bytes(200, 220, 255));
  gym.upgradeBackground =
      UpgradeBar(scene, "upgradeBackgroundGym", c, {0.f, -190.f}, {700.f, 50.f}, &gym.upgradeBar);
  // The button has no words of its own; the price below is placed on it instead.
  gym.btnBuy = MakeButton(scene, "btnBuyGym", c, CENTER, {0.f, -300.f}, {420.f, 120.f}, "", GREEN,
                          [&gym] { gym.Upgrade(); });
  // The parent is the button, not the card, so the price moves and hides with the button and {0,
  // 0} means the button's middle.
  gym.textCoin =
      Price(scene, gym.btnBuy->transform, "textCoinGym", {0.f, 0.f}, LevelPictures::Coin(), &gym.imgCoin);
  CloseButton(scene, "btnCloseGym", c, TOP_RIGHT, {-10.f, -10.f}, [&gym] { gym.ClosePanel(); });
}

// Works like the gym's panel, but an upgrade costs both coins and brains. Its two prices therefore
// stand on the card above the button, and the button keeps a word as its label.
void BuildMinerPanel(engine::Scene& scene, engine::Transform* canvas, engine::Image* houseBackground,
                     MinerManager& miner) {
  miner.houseBackground = houseBackground;
  engine::Image* card = HouseCard(scene, "panelMiner", canvas, "MINER", GOLD);
  miner.panelMiner = card;
  engine::Transform* c = card->transform;
  miner.textTotalCoins = Total(scene, c, "textTotalCoinsMiner", 70.f, LevelPictures::Coin());
  // Starts at 330 to stay clear of the coin total, whose number box ends at about 70 + 120 + 90 =
  // 280.
  miner.textTotalBrains = Total(scene, c, "textTotalBrainsMiner", 330.f, LevelPictures::Brain());
  miner.textMine =
      MakeText(scene, "textMine", c, CENTER, {0.f, 185.f}, {900.f, 80.f}, "MINE (LEVEL 1)", 60.f);
  Icon(scene, "CoinPerHour", c, CENTER, {-120.f, 100.f}, {90.f, 90.f}, LevelPictures::Coin());
  miner.textCoin = MakeText(scene, "textCoinMiner", c, CENTER, {20.f, 100.f}, {180.f, 80.f}, "0", 64.f, GOLD);
  MakeText(scene, "PerHour", c, CENTER, {200.f, 100.f}, {200.f, 60.f}, "/ HOUR", 44.f);
  MakeText(scene, "Daily", c, CENTER, {0.f, 10.f}, {1000.f, 60.f}, "THE MINE PAYS A DAY OF COINS EVERY DAY",
           36.f, Color::Bytes(200, 220, 255));
  miner.upgradeBackground =
      UpgradeBar(scene, "upgradeBackgroundMiner", c, {0.f, -80.f}, {700.f, 50.f}, &miner.upgradeBar);
  miner.textCoinPrice =
      Price(scene, c, "textCoinPriceMiner", {-180.f, -170.f}, LevelPictures::Coin(), nullptr);
  miner.textBrainPrice =
      Price(scene, c, "textBrainPriceMiner", {180.f, -170.f}, LevelPictures::Brain(), nullptr);
  miner.btnUpgrade = MakeButton(scene, "btnUpgradeMiner", c, CENTER, {0.f, -300.f}, {420.f, 120.f}, "UPGRADE",
                                GREEN, [&miner] { miner.Upgrade(); });
  // The button's own label, kept so that the manager can change the word on it.
  miner.textUpgrade = miner.btnUpgrade->Label();
  CloseButton(scene, "btnCloseMiner", c, TOP_RIGHT, {-10.f, -10.f}, [&miner] { miner.ClosePanel(); });
}

namespace {

// Builds one level's button with both of its looks, the open "Face" and the "Lock", on the same
// spot. Neither is switched off here, so whoever shows the map must choose between them. x is
// measured from the row's left edge.
void LevelButton(engine::Scene& scene, engine::Transform* row, int level, float x, UILevelsManager& levels) {
  const std::string name = "Level" + std::to_string(level);
  // Draws nothing, but gives the button its area to press. The pictures laid over it turn off
  // raycastTarget so that presses reach it.
  engine::Image* face = MakeImage(scene, name, row, {0.f, 0.5f}, {x, 0.f}, LEVEL_BUTTON, Color::Clear());
  auto* button = face->gameObject->AddComponent<engine::Button>();
  // The level is captured by value, because the parameter is gone by the time of a press; levels
  // is held by reference and must outlive the button.
  button->onClick.AddListener([&levels, level] { levels.OnButtonLevelPressed(level); });
  engine::Image* open = MakeImage(scene, "Face", face->transform, CENTER, {0.f, 15.f}, {116.f, 116.f},
                                  Color::Bytes(90, 160, 90), 58.f);
  open->raycastTarget = false;
  engine::RectTransform* stars = engine::RectTransform::Create(scene, "Stars", open->transform);
  // The stars belong to the open face, so a level showing only its lock shows no stars. The face
  // sits 15 above the button's middle, which puts the stars' lower edge at 15 - 76 - 17 = -78,
  // just inside the button's half height of 80.
  stars->Place(CENTER, {0.f, -76.f}, STARS_SIZE);
  // The holder draws the three empty places; the earned stars show over them.
  auto* places = stars->gameObject->AddComponent<engine::Image>(Color::White(), HomePictures::StarPlaces());
  places->raycastTarget = false;
  for (int i = 0; i < 3; ++i) {
    // The offsets come out as -36, 0 and 36 for "Star1" to "Star3", matching the three places
    // drawn by the holder.
    Icon(scene, ("Star" + std::to_string(i + 1)).c_str(), stars->transform, CENTER,
         {STAR_STEP * static_cast<float>(i - 1), 0.f}, {STAR_SIZE, STAR_SIZE}, LevelPictures::Star(GOLD));
  }
  MakeText(scene, "Number", open->transform, CENTER, {}, {120.f, 90.f}, std::to_string(level), 60.f)
      ->raycastTarget = false;
  // Same size and place as the face and created after it, so it covers the face if both are on.
  engine::Image* lock = MakeImage(scene, "Lock", face->transform, CENTER, {0.f, 15.f}, {116.f, 116.f},
                                  Color::Bytes(70, 70, 85), 58.f);
  lock->raycastTarget = false;
  Icon(scene, "Sign", lock->transform, CENTER, {}, {70.f, 80.f}, HomePictures::LockSign());
}

}  // namespace

// Builds the list of maps and the opened map as siblings on one card. The list starts visible and
// the opened map hidden.
void BuildMapPanel(engine::Scene& scene, engine::Transform* canvas, engine::Image* houseBackground,
                   MapManager& map, UILevelsManager& levels) {
  map.houseBackground = houseBackground;
  engine::Image* card = HouseCard(scene, "panelMap", canvas, "MAP", Color::Bytes(120, 220, 120), MAP_CARD);
  map.panelMap = card;
  engine::Transform* c = card->transform;

  // The list of maps: one entry, the forest.
  engine::Image* selection =
      MakeImage(scene, "panelMapSelection", c, CENTER, {0.f, -40.f}, {FOREST_SIZE.x, 560.f}, INSET, 24.f);
  map.panelMapSelection = selection;
  engine::RectTransform* entries = engine::RectTransform::Create(scene, "Content", selection->transform);
  // Anchored along the left edge over the full height, so the zero height below means "as high as
  // the list" and the width alone is fixed. That width equals the list's own; more entries than
  // fit in it need a wider content.
  entries->SetAnchors({0.f, 0.f}, {0.f, 1.f});
  entries->SetPivot({0.f, 0.5f});
  entries->SetAnchoredPosition({});
  entries->SetSizeDelta({FOREST_SIZE.x, 0.f});
  auto* selectionScroll = selection->gameObject->AddComponent<engine::ScrollRect>();
  selectionScroll->vertical = false;
  selectionScroll->SetContent(entries);
  engine::Button* forest =
      MakeButton(scene, "btnMapForest", entries->transform, {0.f, 0.5f}, {300.f, 0.f}, {460.f, 420.f}, "",
                 Color::Bytes(60, 120, 70), [&map] { map.OpenMap(MapManager::FOREST); });
  MakeText(scene, "Name", forest->transform, CENTER, {0.f, -140.f}, {400.f, 80.f}, "FOREST", 60.f);
  Icon(scene, "Trees", forest->transform, CENTER, {0.f, 40.f}, {300.f, 240.f}, HomePictures::Tree(2.f));

  // The added 40 leaves a border of 20 around the forest.
  engine::Image* maps =
      Hidden(MakeImage(scene, "mapBackground", c, CENTER, {0.f, MAP_VIEW_Y},
                       FOREST_SIZE + Vector2{40.f, 40.f}, Color::Bytes(40, 70, 50, 255), 24.f));
  map.mapBackground = maps;
  // Hidden separately from its parent, so both must be switched on before the levels appear.
  engine::Image* forestView = Hidden(MakeImage(scene, "forestBackground", maps->transform, CENTER, {0.f, 0.f},
                                               FOREST_SIZE, Color::Bytes(70, 120, 70), 20.f));
  map.forestBackground = forestView;
  // Half of the levels go in each of two rows, 12 of 24. The maximum must be even: the division
  // drops a remainder, and with 25 the last level would get no button.
  constexpr int PER_ROW = LevelConstant::CURRENT_MAX_MAP_LEVEL / 2;
  engine::RectTransform* rows = engine::RectTransform::Create(scene, "Rows", forestView->transform);
  rows->SetAnchors({0.f, 0.f}, {0.f, 1.f});
  rows->SetPivot({0.f, 0.5f});
  rows->SetAnchoredPosition({});
  rows->SetSizeDelta({FOREST_SIZE.x, 0.f});
  for (int r = 0; r < 2; ++r) {
    engine::RectTransform* row =
        engine::RectTransform::Create(scene, "Row" + std::to_string(r + 1), rows->transform);
    // The first row takes the upper half of the height and the second the lower half. With a zero
    // size delta a row fills its half exactly, 310 of 620.
    row->SetAnchors({0.f, r == 0 ? 0.5f : 0.f}, {1.f, r == 0 ? 1.f : 0.5f});
    row->SetSizeDelta({});
    row->SetAnchoredPosition({});
    for (int i = 0; i < PER_ROW; ++i) {
      // Numbering runs on from row to row: r = 1, i = 0 gives 12 + 0 + 1 = level 13, under level
      // 1.
      LevelButton(scene, row->transform, r * PER_ROW + i + 1, 89.f + LEVEL_STEP * static_cast<float>(i),
                  levels);
    }
  }
  auto* forestScroll = forestView->gameObject->AddComponent<engine::ScrollRect>();
  forestScroll->vertical = false;
  forestScroll->SetContent(rows);
  // Sits on the card itself, so it serves both the list and the opened map.
  CloseButton(scene, "btnCloseMap", c, TOP_RIGHT, {-10.f, -10.f}, [&map] { map.ClosePanel(); });
  // A child of the opened map, so it shows only with it. It is placed 40 above the map's upper
  // left corner, clear of the level buttons.
  MakeButton(scene, "btnMapBack", maps->transform, {0.f, 1.f}, {110.f, 40.f}, {200.f, 80.f}, "BACK", BLUE,
             [&map] { map.HideMaps(); });
}

}  // namespace content
