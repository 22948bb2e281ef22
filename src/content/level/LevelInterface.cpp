/*
 * Lays out a level's interface on one screen canvas and connects it to the managers that run the
 * level. Siblings are drawn in the order they are created, so the play layer comes first, then the
 * damage flash, the banners, the win, lose, revive and pause panels, and the options and loading
 * layers on top. The panels for winning, losing, reviving, the prize and the pause start inactive,
 * and the level manager gets pointers to show them by. Button callbacks hold references to the
 * managers, which must therefore outlive the buttons. The miner's coin alert is built by a call of
 * its own, under a parent the caller picks.
 */
#include "content/level/LevelInterface.h"

#include <memory>
#include <string>

#include "collectables/BrainIcon.h"
#include "collectables/CoinIcon.h"
#include "content/level/LevelPictures.h"
#include "content/startup/LoadingOverlay.h"
#include "content/ui/OptionsPanel.h"
#include "content/ui/Widgets.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "level/BannerController.h"
#include "level/EnemiesManager.h"
#include "level/LevelManager.h"
#include "level/PrizeManager.h"
#include "level/UILevelsManager.h"
#include "player/DamageFlashController.h"
#include "scenery/StarsController.h"
#include "services/OptionsPanelController.h"
#include "services/SettingsManager.h"

namespace content {
namespace {

using engine::Color;
using engine::Vector2;

// It also stays below the ad overlay's 1000, so a shown ad covers these panels too.
constexpr int CANVAS_ORDER = 10;  // above the heads-up display's own canvases
constexpr Vector2 CENTER{0.5f, 0.5f};
constexpr Vector2 TOP{0.5f, 1.f};
const Color DIM = Color::Bytes(8, 10, 20, 170);
const Color OPAQUE_DIM = Color::Bytes(8, 10, 20);  // hides the panel it covers
const Color CARD = Color::Bytes(30, 34, 52, 240);
const Color PAUSE_CARD = Color::Bytes(30, 34, 52);  // opaque: the fight stands still behind it
const Color OPAQUE_CARD = PAUSE_CARD;               // a modal card: nothing behind shows through
const Color GREY = Color::Bytes(90, 96, 120);
const Color GREEN = Color::Bytes(70, 170, 80);
const Color BLUE = Color::Bytes(70, 130, 200);
const Color RED = Color::Bytes(200, 60, 60);
const Color GOLD = Color::Bytes(250, 200, 50);
// The lost panel's card, which the revive question's card covers exactly.
constexpr Vector2 LOSE_CARD_POS{0.f, -10.f};
// Used by both cards, so a change of size or place here keeps them aligned.
constexpr Vector2 LOSE_CARD_SIZE{1200.f, 680.f};
// The faint white of a label whose button cannot act yet.
const Color FAINT_WHITE{1.f, 1.f, 1.f, 150.f / 255.f};

// Returns the pointer it was given, so a build call can be wrapped in place. The object stays in
// the scene, and its children cannot show until it is active again.
engine::Image* Hidden(engine::Image* image) {
  image->gameObject->SetActive(false);
  return image;
}

engine::Button* Hidden(engine::Button* button) {
  button->gameObject->SetActive(false);
  return button;
}

// A panel covering the screen whose controls are those on it.
engine::Image* Cover(engine::Scene& scene, const char* name, engine::Transform* parent, Color color) {
  return MakeFullPanel(scene, name, parent, color);
}

// An alert that slides in while its animator's "isShowing" holds: scaled flat when hidden.
engine::AnimatorControllerRef AlertController() {
  // Built on the first call and kept for the program's run; the win panel's alert and the miner's
  // coin alert share it.
  static const engine::AnimatorControllerRef CONTROLLER = [] {
    auto hidden = std::make_shared<engine::AnimationClip>("AlertHidden", false);
    // Full width and no height. The empty path means the object that holds the animator, in
    // contrast to the child names used for the stars.
    hidden->AddScale("", {{0.f, {1.f, 0.f}}});
    auto showing = std::make_shared<engine::AnimationClip>("AlertShowing", false);
    // Grows from flat to 1.15 of its height in 0.18 s and settles at 1 by 0.28 s, which gives a
    // small bounce.
    showing->AddScale("", {{0.f, {1.f, 0.f}}, {0.18f, {1.f, 1.15f}}, {0.28f, {1.f, 1.f}}});
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddBool(LevelManager::IS_SHOWING);
    c->AddState("Hidden", hidden);
    c->AddState("Showing", showing);
    // No blend on the way in, because the showing clip itself starts flat. The way out blends for
    // 0.2 s, since the hidden clip is a single flat key and would otherwise make the alert vanish
    // at once.
    c->AddTransition("Hidden", "Showing")
        .When(engine::AnimatorCondition::If(LevelManager::IS_SHOWING))
        .Duration(0.f);
    c->AddTransition("Showing", "Hidden")
        .When(engine::AnimatorCondition::IfNot(LevelManager::IS_SHOWING))
        .Duration(0.2f);
    return c;
  }();
  return CONTROLLER;
}

// The stars of the win panel: states that pop in one, two or three stars by "totalStars".
engine::AnimatorControllerRef StarsAnimatorController() {
  static const engine::AnimatorControllerRef CONTROLLER = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddInteger(StarsController::TOTAL_STARS);
    // One clip for each count from 0 to 3. Every clip sets the scale of all three stars, so a
    // state also holds the unearned ones at zero instead of leaving them as they were.
    for (int shown = 0; shown <= 3; ++shown) {
      auto clip = std::make_shared<engine::AnimationClip>("Stars" + std::to_string(shown), false);
      for (int star = 1; star <= 3; ++star) {
        const std::string path = "Star" + std::to_string(star);
        if (star > shown) {
          clip->AddScale(path, {{0.f, {0.f, 0.f}}});
        } else {
          // The stars follow each other 0.35 s apart. Star 3 waits until 0.70 s, overshoots to 1.3
          // at 0.92 s and rests at 1.02 s. The second zero key holds it hidden until its turn;
          // without it the star would swell slowly from time 0.
          const float start = 0.35f * static_cast<float>(star - 1);
          clip->AddScale(path, {{0.f, {0.f, 0.f}},
                                {start, {0.f, 0.f}},
                                {start + 0.22f, {1.3f, 1.3f}},
                                {start + 0.32f, {1.f, 1.f}}});
        }
      }
      c->AddState("Stars" + std::to_string(shown), clip);
    }
    // The transitions all leave from Stars0 and none leads back. Once a count has been shown, a
    // later change of the parameter has no effect, and a count of 0 stays in Stars0.
    for (int shown = 1; shown <= 3; ++shown) {
      c->AddTransition("Stars0", "Stars" + std::to_string(shown))
          .When(engine::AnimatorCondition::Equals(StarsController::TOTAL_STARS, shown))
          .Duration(0.f);
    }
    return c;
  }();
  return CONTROLLER;
}

// Star1 to Star3 must stay direct children of the object with the animator, under exactly these
// names, because the clips address them by path. A grey slot of the same size lies under each star
// and remains visible when the star is not earned.
void BuildStars(engine::Scene& scene, engine::Transform* parent) {
  engine::RectTransform* stars = engine::RectTransform::Create(scene, "Stars", parent);
  stars->Place(CENTER, {0.f, 170.f}, {720.f, 240.f});
  const float xs[] = {-230.f, 0.f, 230.f};
  const float ys[] = {-20.f, 20.f, -20.f};
  for (int i = 0; i < 3; ++i) {
    // The middle star is larger and its centre 40 higher than its neighbours', which gives the row
    // its arch.
    const float size = i == 1 ? 220.f : 180.f;
    engine::Image* slot = MakeImage(scene, "Slot" + std::to_string(i + 1), stars->transform, CENTER,
                                    {xs[i], ys[i]}, {size, size}, Color::White());
    slot->picture = LevelPictures::Star(Color::Bytes(70, 70, 90));
    engine::Image* star = MakeImage(scene, "Star" + std::to_string(i + 1), stars->transform, CENTER,
                                    {xs[i], ys[i]}, {size, size}, Color::White());
    star->picture = LevelPictures::Star(GOLD);
  }
  stars->gameObject->AddComponent<engine::Animator>(StarsAnimatorController());
  stars->gameObject->AddComponent<StarsController>();
}

void BuildPrizeWheel(engine::Scene& scene, engine::Transform* winPanel, LevelManager& manager) {
  // A child of the win panel, so it can be seen only while that panel is active. Its opaque
  // backdrop hides the stars and buttons behind it.
  engine::Image* panel = Hidden(Cover(scene, "panelPrize", winPanel, OPAQUE_DIM));
  manager.panelPrize = panel;
  MakeText(scene, "Title", panel->transform, TOP, {0.f, -70.f}, {1200.f, 100.f}, "LUCKY WHEEL", 76.f, GOLD);

  constexpr float WHEEL_SIZE = 580.f;
  constexpr Vector2 WHEEL_POS{0.f, 30.f};
  engine::Image* wheel = MakeImage(scene, "Wheel", panel->transform, CENTER, WHEEL_POS,
                                   {WHEEL_SIZE, WHEEL_SIZE}, Color::White());
  wheel->picture = LevelPictures::PrizeWheel();
  // The labels and quarter borders below are children of the wheel and turn with it, while the
  // arrow belongs to the panel and stays in place.
  wheel->gameObject->AddComponent<PrizeManager>();

  // Addresses of the manager's numbered fields, so that the loop over the quarters can fill them
  // by index.
  engine::Text** labels[] = {&manager.textPrize1, &manager.textPrize2, &manager.textPrize3,
                             &manager.textPrize4};
  engine::Image** borders[] = {&manager.imgQuarterBorder1, &manager.imgQuarterBorder2,
                               &manager.imgQuarterBorder3, &manager.imgQuarterBorder4};
  // Quarter q is centred at 135 - 90q degrees: the first is the upper right one, then clockwise.
  const Vector2 directions[] = {
      {0.7071f, 0.7071f}, {0.7071f, -0.7071f}, {-0.7071f, -0.7071f}, {-0.7071f, 0.7071f}};
  for (int q = 0; q < 4; ++q) {
    const Vector2 d = directions[q];
    *labels[q] = MakeText(scene, "textPrize" + std::to_string(q + 1), wheel->transform, CENTER,
                          {d.x * WHEEL_SIZE * 0.27f, d.y * WHEEL_SIZE * 0.27f}, {220.f, 80.f}, "", 52.f);
    // The border's own point is the middle of its quarter's rim: the arrow nearest to it wins. Its
    // outline is drawn over the whole wheel.
    engine::RectTransform* border =
        engine::RectTransform::Create(scene, "imgQuarterBorder" + std::to_string(q + 1), wheel->transform);
    // On the rim, half the wheel's size from its centre: quarter 0 lands at about (205, 205) for a
    // wheel of 580. These points must match the picture's quarters, since they stand for them.
    border->Place(CENTER, {d.x * WHEEL_SIZE * 0.5f, d.y * WHEEL_SIZE * 0.5f}, {40.f, 40.f});
    auto* marker = border->gameObject->AddComponent<engine::Image>(Color::Clear());
    marker->raycastTarget = false;
    // The opposite offset cancels the marker's own, which brings the full-size outline back to the
    // wheel's centre.
    engine::Image* outline = MakeImage(scene, "Outline", border->transform, CENTER,
                                       {-d.x * WHEEL_SIZE * 0.5f, -d.y * WHEEL_SIZE * 0.5f},
                                       {WHEEL_SIZE, WHEEL_SIZE}, Color::White());
    outline->picture = LevelPictures::QuarterBorder(q + 1);
    outline->raycastTarget = false;
    // The outline is the marker's child, so switching this one object shows or hides both. The
    // manager is given the clear marker, not the outline, because its position is the one on the
    // rim.
    border->gameObject->SetActive(false);
    *borders[q] = marker;
  }
  // Centred 20 above the wheel's top edge: 30 + 290 + 20 = 340.
  engine::Image* arrow =
      MakeImage(scene, "imgPrizeArrow", panel->transform, CENTER,
                {WHEEL_POS.x, WHEEL_POS.y + WHEEL_SIZE * 0.5f + 20.f}, {90.f, 110.f}, Color::White());
  arrow->picture = LevelPictures::PrizeArrow();
  manager.imgPrizeArrow = arrow;

  // The coin and the amount beside it are hidden separately from the panel, so opening the wheel
  // does not show a win before there is one.
  engine::Image* coin = Hidden(MakeImage(scene, "imgPrizeCoin", panel->transform, CENTER, {-90.f, -320.f},
                                         {80.f, 80.f}, Color::White()));
  coin->picture = LevelPictures::Coin();
  manager.imgPrizeCoin = coin;
  engine::Text* coins = MakeText(scene, "textPrizeCoins", panel->transform, CENTER, {60.f, -320.f},
                                 {260.f, 90.f}, "", 64.f, GOLD);
  coins->gameObject->SetActive(false);
  manager.textPrizeCoins = coins;

  engine::Button* claim =
      MakeButton(scene, "btnClaim", panel->transform, {0.5f, 0.f}, {0.f, 60.f}, {380.f, 100.f}, "CLAIM",
                 GREEN, [&manager] { manager.ClosePrizePanel(); });
  // The button is visible but cannot be pressed at first. Its label is faded by hand to match, so
  // whoever enables the button has to restore the label's colour too.
  claim->SetInteractable(false);
  manager.btnClaim = claim;
  manager.textClaim = claim->Label();
  manager.textClaim->color = FAINT_WHITE;
}

void BuildWinPanel(engine::Scene& scene, engine::Transform* canvas, LevelManager& manager,
                   UILevelsManager& levels) {
  engine::Image* win = Hidden(Cover(scene, "WinBackground", canvas, DIM));
  manager.WinBackground = win;
  MakeImage(scene, "Card", win->transform, CENTER, {0.f, 80.f}, {1400.f, 900.f}, OPAQUE_CARD, 40.f);
  MakeText(scene, "Title", win->transform, CENTER, {0.f, 390.f}, {1200.f, 150.f}, "VICTORY", 120.f, GOLD)
      ->outlineWidth = 5.f;
  BuildStars(scene, win->transform);
  // Hidden in its own right, as is the home button, so activating the panel alone does not bring
  // them up; each has to be shown through the manager's pointer.
  manager.btnNextLevel =
      Hidden(MakeButton(scene, "btnNextLevel", win->transform, CENTER, {220.f, -200.f}, {380.f, 120.f},
                        "NEXT", GREEN, [&levels] { levels.OnButtonNextLevelPressed(); }));
  // Level 0 stands for the home screen; the home buttons of the lost and pause panels pass it as
  // well.
  manager.btnWinHome =
      Hidden(MakeButton(scene, "btnWinHome", win->transform, CENTER, {-220.f, -200.f}, {380.f, 120.f}, "HOME",
                        BLUE, [&levels] { levels.OnButtonLevelPressed(0); }));
  // Built after the stars and buttons so that it covers them, and before the alert, which
  // therefore appears over the wheel too.
  BuildPrizeWheel(scene, win->transform, manager);

  engine::Image* alert =
      Hidden(MakeImage(scene, "imgAlert", win->transform, CENTER, {0.f, -30.f}, {1000.f, 130.f}, GOLD, 30.f));
  MakeText(scene, "Text", alert->transform, CENTER, {}, {960.f, 110.f}, "", 64.f);
  // Two switches govern the alert: the object must be active for its animator to run, and then the
  // animator's parameter decides whether it is flat or open.
  alert->gameObject->AddComponent<engine::Animator>(AlertController());
  manager.imgAlert = alert;
}

void BuildLosePanels(engine::Scene& scene, engine::Transform* canvas, LevelManager& manager,
                     UILevelsManager& levels) {
  engine::Image* lose = Hidden(Cover(scene, "LoseBackground", canvas, Color::Bytes(40, 6, 10, 190)));
  manager.LoseBackground = lose;
  MakeImage(scene, "Card", lose->transform, CENTER, LOSE_CARD_POS, LOSE_CARD_SIZE, OPAQUE_CARD, 40.f);
  // Below the wave label, which stays on the screen under the panel.
  MakeText(scene, "Title", lose->transform, CENTER, {0.f, 80.f}, {1200.f, 150.f}, "DEFEATED", 120.f, RED)
      ->outlineWidth = 5.f;
  // The three buttons of this panel are hidden one by one, so revive can be left out when the
  // panel is shown.
  manager.btnRetry =
      Hidden(MakeButton(scene, "btnRetry", lose->transform, CENTER, {-220.f, -60.f}, {380.f, 120.f}, "RETRY",
                        GREEN, [&levels] { levels.OnButtonRetryPressed(); }));
  manager.btnLoseHome =
      Hidden(MakeButton(scene, "btnLoseHome", lose->transform, CENTER, {220.f, -60.f}, {380.f, 120.f}, "HOME",
                        BLUE, [&levels] { levels.OnButtonLevelPressed(0); }));
  manager.btnRevive =
      Hidden(MakeButton(scene, "btnRevive", lose->transform, CENTER, {0.f, -230.f}, {500.f, 120.f}, "REVIVE",
                        Color::Bytes(230, 150, 30), [&manager] { manager.OnButtonRevivePressed(); }));

  // A sibling of the lost panel and not its child: it can be shown and hidden without touching
  // that panel, and being made later it lies on top.
  engine::Image* offer = Hidden(Cover(scene, "AdBackground", canvas, DIM));
  manager.AdBackground = offer;
  // The question's card lies exactly over the lost panel's card, so nothing of that panel (its REVIVE
  // button reaches lower than a smaller card would) shows beside the question.
  engine::Image* card =
      MakeImage(scene, "Card", offer->transform, CENTER, LOSE_CARD_POS, LOSE_CARD_SIZE, OPAQUE_CARD, 40.f);
  // Positions here count from the card's centre, which is itself 10 below the screen's. The
  // buttons at -150 thus stand at -160, whereas the lost panel's controls are placed from the
  // screen's centre.
  MakeText(scene, "Question", card->transform, CENTER, {0.f, 120.f}, {900.f, 200.f},
           "WATCH A VIDEO\nTO REVIVE?", 72.f);
  MakeButton(scene, "btnAdYes", card->transform, CENTER, {-200.f, -150.f}, {320.f, 120.f}, "YES", GREEN,
             [&manager] { manager.OnButtonAdYesPressed(); });
  MakeButton(scene, "btnAdNo", card->transform, CENTER, {200.f, -150.f}, {320.f, 120.f}, "NO", RED,
             [&manager] { manager.OnButtonAdNoPressed(); });
}

// One row of the pause panel: a label on the left and a volume slider beside it.
engine::Slider* VolumeRow(engine::Scene& scene, engine::Transform* card, const char* name, const char* label,
                          float y) {
  // The label spans -320 to -60 and the slider -50 to 310, so a row keeps a gap of 10 and fits the
  // card's half width of 380.
  MakeText(scene, std::string(name) + "Label", card, CENTER, {-190.f, y}, {260.f, 70.f}, label, 44.f);
  return MakeSlider(scene, name, card, CENTER, {130.f, y}, {360.f, 44.f}, GOLD);
}

// The pause panel: a card of rows from the top down, over a dimmed screen that takes every finger.
void BuildPausePanel(engine::Scene& scene, engine::Transform* canvas, LevelManager& manager,
                     UILevelsManager& levels, LevelInterface& ui) {
  engine::Image* pause = Hidden(Cover(scene, "pauseBackground", canvas, DIM));
  manager.pauseBackground = pause;
  engine::Transform* card =
      MakeImage(scene, "Card", pause->transform, CENTER, {}, {760.f, 1000.f}, PAUSE_CARD, 40.f)->transform;
  MakeText(scene, "Title", card, CENTER, {0.f, 400.f}, {700.f, 120.f}, "PAUSED", 96.f);
  MakeButton(scene, "btnResume", card, CENTER, {0.f, 265.f}, {440.f, 110.f}, "RESUME", GREEN,
             [&manager] { manager.OnButtonResumePressed(); });
  // The sliders are returned through the interface struct and get no listener here, so the caller
  // has to connect them to the volumes.
  ui.sliderMusic = VolumeRow(scene, card, "SliderMusic", "MUSIC", 140.f);
  ui.sliderSFX = VolumeRow(scene, card, "SliderSFX", "EFFECTS", 40.f);
  MakeButton(scene, "btnOptions", card, CENTER, {0.f, -85.f}, {440.f, 110.f}, "OPTIONS", GREY, [] {
    // The instance is looked up at the press, not at the build, because the options panel is
    // created after this one. Without an instance the press does nothing.
    if (OptionsPanelController::Instance) OptionsPanelController::Instance->Open();
  });
  MakeButton(scene, "btnPauseHome", card, CENTER, {0.f, -215.f}, {440.f, 110.f}, "HOME", BLUE,
             [&levels] { levels.OnButtonLevelPressed(0); });
  MakeButton(scene, "btnQuit", card, CENTER, {0.f, -345.f}, {440.f, 110.f}, "QUIT", RED, [] {
    // The same late lookup: with no settings manager alive, the button has no effect.
    if (SettingsManager::Instance) SettingsManager::Instance->Quit(false);
  });
}

// A card that pops up in the middle of the screen and goes by itself.
engine::Image* Banner(engine::Scene& scene, const char* name, engine::Transform* parent, Vector2 size,
                      const std::string& text, float fontSize, float seconds, engine::Text** label) {
  engine::Image* card =
      Hidden(MakeImage(scene, name, parent, CENTER, {0.f, 120.f}, size, CARD, size.y * 0.3f));
  card->raycastTarget = false;  // it tells, it takes no press (the mouse aims through it)
  engine::Text* t = MakeText(scene, "Text", card->transform, CENTER, {}, size, text, fontSize, GOLD);
  t->outlineWidth = 4.f;
  // Callers that change the text later pass a place for its pointer, as the day banner does with
  // textDay. The start banner's text is fixed, so it passes null.
  if (label) *label = t;
  card->gameObject->AddComponent<BannerController>()->showDuration = seconds;
  return card;
}

// The coin and brain counters in the upper left corner.
void BuildCounters(engine::Scene& scene, engine::Transform* parent, LevelInterface& ui) {
  // The coin and brain texts go into the interface struct; the caller of this function passes on
  // the coin one to the level manager.
  engine::Image* strip = MakeImage(scene, "Counters", parent, {0.f, 1.f}, {300.f, -205.f}, {520.f, 70.f},
                                   Color::Bytes(20, 20, 30, 150), 30.f);
  strip->raycastTarget = false;
  engine::Image* coinIcon =
      MakeImage(scene, "CoinIcon", strip->transform, {0.f, 0.5f}, {40.f, 0.f}, {54.f, 54.f}, Color::White());
  coinIcon->picture = LevelPictures::Coin();
  coinIcon->gameObject->AddComponent<CoinIcon>();  // where collected coins fly
  ui.textTotalCoins = MakeText(scene, "TextTotalCoins", strip->transform, {0.f, 0.5f}, {160.f, 0.f},
                               {180.f, 60.f}, "0", 40.f);
  // Left alignment keeps the first digit beside the icon while the number grows to the right.
  ui.textTotalCoins->alignment = engine::TextAlign::MIDDLE_LEFT;
  engine::Image* brainIcon = MakeImage(scene, "BrainIcon", strip->transform, {0.f, 0.5f}, {300.f, 0.f},
                                       {54.f, 54.f}, Color::White());
  brainIcon->picture = LevelPictures::Brain();
  brainIcon->gameObject->AddComponent<BrainIcon>();
  ui.textTotalBrains = MakeText(scene, "TextTotalBrains", strip->transform, {0.f, 0.5f}, {420.f, 0.f},
                                {180.f, 60.f}, "0", 40.f);
  ui.textTotalBrains->alignment = engine::TextAlign::MIDDLE_LEFT;
}

// Red edges of the screen that flash when the stickman is hurt: over the display, under the panels.
void BuildDamageFlash(engine::Scene& scene, engine::Transform* canvas) {
  engine::RectTransform* edges = engine::RectTransform::Create(scene, "DamageFlash", canvas);
  edges->Stretch();
  // One group fades the four strips together. It starts at alpha 0, so the object can stay active
  // without being seen, and it blocks no touches.
  auto* group = edges->gameObject->AddComponent<engine::CanvasGroup>();
  group->blocksRaycasts = false;
  group->alpha = 0.f;
  constexpr float EDGE = 34.f;
  const Color red = Color::Bytes(230, 20, 20, 200);
  // The strip lengths are those of the 1920 by 1080 layout, and each strip is 34 thick.
  const struct {
    const char* name;
    Vector2 anchor;
    Vector2 size;
  } sides[] = {{"Top", {0.5f, 1.f}, {1920.f, EDGE}},
               {"Bottom", {0.5f, 0.f}, {1920.f, EDGE}},
               {"Left", {0.f, 0.5f}, {EDGE, 1080.f}},
               {"Right", {1.f, 0.5f}, {EDGE, 1080.f}}};
  for (const auto& side : sides) {
    // Moves a strip from its edge towards the middle by half its thickness: the top one by (0,
    // -17), the left one by (17, 0). Along the edge the factor is 0, so it stays centred.
    const Vector2 inward{(0.5f - side.anchor.x) * side.size.x, (0.5f - side.anchor.y) * side.size.y};
    MakeImage(scene, side.name, edges->transform, side.anchor, inward, side.size, red)->raycastTarget = false;
  }
  // The controller is given the group and not the strips, so a flash is a change of a single
  // alpha.
  edges->gameObject->AddComponent<DamageFlashController>()->edges = group;
}

}  // namespace

LevelInterface BuildLevelInterface(engine::Scene& scene, LevelManager& manager, EnemiesManager& waves,
                                   UILevelsManager& levels) {
  LevelInterface ui;
  ui.canvas = MakeScreenCanvas(scene, "LevelCanvas", CANVAS_ORDER);
  engine::Transform* canvas = ui.canvas->transform;

  // A clear layer that only groups the play controls. It takes no raycasts, as it spans the screen
  // and would otherwise catch the touches meant for the game.
  engine::Image* play = MakeFullPanel(scene, "UIBackground", canvas, Color::Clear());
  play->raycastTarget = false;
  manager.UIBackground = play;
  // Returned so that the caller can put further play controls on the same layer, where they are
  // shown and hidden with it.
  ui.hud = play->transform;
  // Under the coin and brain counters, clear of them.
  ui.txtWave = MakeText(scene, "txtWave", play->transform, TOP, {0.f, -290.f}, {700.f, 90.f}, "", 64.f);
  ui.txtWave->outlineWidth = 4.f;
  ui.txtWave->gameObject->SetActive(false);
  // The enemies' manager and the returned struct share this one label. It starts hidden and empty,
  // so it needs both a text and activation.
  waves.txtWave = ui.txtWave;
  engine::Button* pauseButton =
      MakeButton(scene, "btnPause", play->transform, {1.f, 1.f}, {-80.f, -70.f}, {110.f, 110.f}, "",
                 Color::Bytes(40, 40, 60, 200), [&manager] { manager.OnButtonPausePressed(); });
  MakeImage(scene, "Sign", pauseButton->transform, CENTER, {}, {50.f, 56.f}, Color::White())->picture =
      LevelPictures::PauseSign();
  BuildCounters(scene, play->transform, ui);
  // Must follow BuildCounters, which sets the pointer; before that call the manager would receive
  // null.
  manager.textTotalCoins = ui.textTotalCoins;

  BuildDamageFlash(scene, canvas);
  // The banners come before the panels, so a panel that opens while one is still up covers it.
  manager.imgDay = Banner(scene, "imgDay", canvas, {720.f, 220.f}, "", 130.f, 2.6f, &manager.textDay);
  manager.imgStart = Banner(scene, "imgStart", canvas, {640.f, 200.f}, "FIGHT!", 130.f, 2.2f, nullptr);
  BuildWinPanel(scene, canvas, manager, levels);
  BuildLosePanels(scene, canvas, manager, levels);
  BuildPausePanel(scene, canvas, manager, levels, ui);
  BuildOptionsPanel(scene, canvas);  // above the pause panel that opens it
  // Created last, so the loading overlay lies above everything else on this canvas.
  BuildLoadingOverlay(scene, canvas, levels);
  return ui;
}

// Uses the same slide-in as the win panel's alert, but here the manager also gets the text, so it
// can write the message before showing it. Like that alert it starts inactive, and activating it
// comes before setting the animator's parameter.
engine::Image* BuildCoinAlert(engine::Scene& scene, engine::Transform* parent, LevelManager& manager) {
  engine::Image* alert =
      Hidden(MakeImage(scene, "imgAlertMinerCoin", parent, TOP, {0.f, -130.f}, {900.f, 120.f}, CARD, 30.f));
  engine::Image* coin =
      MakeImage(scene, "Coin", alert->transform, {0.f, 0.5f}, {80.f, 0.f}, {80.f, 80.f}, Color::White());
  coin->picture = LevelPictures::Coin();
  manager.textAlertMinerCoin = MakeText(scene, "textAlertMinerCoin", alert->transform, CENTER, {40.f, 0.f},
                                        {760.f, 100.f}, "", 58.f, GOLD);
  alert->gameObject->AddComponent<engine::Animator>(AlertController());
  manager.imgAlertMinerCoin = alert;
  return alert;
}

}  // namespace content
