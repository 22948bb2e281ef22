/*
 * Builds the home scene's reward and rating dialogs and wires them to their managers. The
 * managers' pointers to backgrounds, cards, texts and buttons are filled in here, and button
 * presses go back to the managers through callbacks. The two builders share no state, but both
 * must run before their manager uses those pointers. The callbacks hold the manager by reference,
 * so it has to outlive the buttons.
 */
#include "content/home/RewardPanels.h"

#include "content/home/HomePictures.h"
#include "content/home/HomeWidgets.h"
#include "content/level/LevelPictures.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/RewardManager.h"
#include "services/RateManager.h"

namespace content {
namespace {

using engine::Color;
using engine::Vector2;
using namespace home_ui;

// Makes one tile with an icon, a caption and a number, and returns only the number's text, since
// that is the part the manager changes later. It reads "0" until then. The tile itself is named
// after the text with "Place" added, which keeps the two names distinct.
engine::Text* Amount(engine::Scene& scene, engine::Transform* card, const char* name, float x,
                     engine::PictureRef icon, const char* caption) {
  engine::Image* place = MakeImage(scene, (std::string(name) + "Place").c_str(), card, CENTER, {x, 90.f},
                                   {240.f, 240.f}, INSET, 30.f);
  place->raycastTarget = false;
  Icon(scene, "Icon", place->transform, CENTER, {0.f, 30.f}, {110.f, 110.f}, std::move(icon));
  MakeText(scene, "Caption", place->transform, CENTER, {0.f, 95.f}, {220.f, 40.f}, caption, 30.f,
           Color::Bytes(200, 220, 255));
  return MakeText(scene, name, place->transform, CENTER, {0.f, -70.f}, {220.f, 70.f}, "0", 52.f, GOLD);
}

// Makes a hidden yes/no card. The button names are the card's name plus "Yes" or "No", so each
// card needs its own name. The callbacks are moved into the buttons.
engine::Image* Confirm(engine::Scene& scene, engine::Transform* canvas, const char* name,
                       const char* question, std::function<void()> yes, std::function<void()> no) {
  engine::Image* card = Hidden(Card(scene, name, canvas, {}, {1000.f, 520.f}));
  MakeText(scene, "Question", card->transform, CENTER, {0.f, 110.f}, {900.f, 200.f}, question, 64.f);
  MakeButton(scene, (std::string(name) + "Yes").c_str(), card->transform, CENTER, {-200.f, -150.f},
             {320.f, 120.f}, "YES", GREEN, std::move(yes));
  MakeButton(scene, (std::string(name) + "No").c_str(), card->transform, CENTER, {200.f, -150.f},
             {320.f, 120.f}, "NO", RED, std::move(no));
  return card;
}

}  // namespace

void BuildRewardPanels(engine::Scene& scene, engine::Transform* canvas, RewardManager& rewards) {
  rewards.rewardBackground = Backdrop(scene, "rewardBackground", canvas);
  engine::Image* card = Hidden(Card(scene, "panelDailyReward", canvas, {}, {1200.f, 820.f}));
  rewards.panelDailyReward = card;
  engine::Transform* c = card->transform;
  MakeText(scene, "Title", c, TOP, {0.f, -80.f}, {900.f, 100.f}, "DAILY REWARD", 80.f, GOLD)->outlineWidth =
      4.f;
  // The tiles are 240 wide and 300 apart, which leaves gaps of 60. The outer two reach 420 from
  // the centre, well inside the card's half width of 600.
  rewards.textCoin = Amount(scene, c, "textCoinDaily", -300.f, LevelPictures::Coin(), "COINS");
  rewards.textBrain = Amount(scene, c, "textBrainDaily", 0.f, LevelPictures::Brain(), "BRAINS");
  rewards.textExp = Amount(scene, c, "textExpDaily", 300.f, LevelPictures::Star(GOLD), "EXP");
  // Starts empty and sits between the tiles and the buttons, ready for the manager to fill.
  rewards.textMessage = MakeText(scene, "textMessage", c, CENTER, {0.f, -110.f}, {1100.f, 110.f}, "", 40.f,
                                 Color::Bytes(255, 170, 120));
  // The free button claims the reward at once with false, while the double button below only opens
  // a confirmation.
  rewards.btnGetFree = MakeButton(scene, "btnGetFree", c, CENTER, {-220.f, -280.f}, {380.f, 120.f}, "FREE",
                                  BLUE, [&rewards] { rewards.ReceiveDailyReward(false); });
  rewards.textGetFree = rewards.btnGetFree->Label();
  rewards.btnGetDouble =
      MakeButton(scene, "btnGetDouble", c, CENTER, {220.f, -280.f}, {380.f, 120.f}, "X2",
                 Color::Bytes(40, 60, 50), [&rewards] { rewards.OpenDoubleDailyRewardConfirmPanel(); });
  rewards.textDouble = rewards.btnGetDouble->Label();
  // Anchored to the middle of the button's left edge, so the sign stays beside the label if the
  // button's width changes.
  rewards.imgDoubleAd = Icon(scene, "imgDoubleAd", rewards.btnGetDouble->transform, {0.f, 0.5f}, {60.f, 0.f},
                             {64.f, 46.f}, HomePictures::AdSign());
  CloseButton(scene, "btnCloseDailyReward", c, TOP_RIGHT, {-10.f, -10.f},
              [&rewards] { rewards.CloseDailyRewardPanel(); });

  // Created after the daily card so that it lies over it, and before the two confirmations so that
  // they lie over it in turn. Both confirmations share this one backdrop.
  rewards.confirmBackground = Backdrop(scene, "confirmBackground", canvas);
  rewards.panelGetDoubleConfirm = Confirm(
      scene, canvas, "panelGetDoubleConfirm", "WATCH A VIDEO\nTO DOUBLE THE REWARD?",
      [&rewards] { rewards.ProcessGetDoubleDailyReward(); },
      [&rewards] { rewards.CloseDoubleDailyRewardConfirmPanel(); });
  rewards.panelGetAdRewardConfirm = Confirm(
      scene, canvas, "panelGetAdRewardConfirm", "WATCH A VIDEO\nTO GET FREE COINS?",
      [&rewards] { rewards.ProcessGetAdReward(); }, [&rewards] { rewards.CloseAdRewardConfirmPanel(); });
}

// Builds the rating prompt in the same way: backdrop first, then the hidden card over it, with
// both stored in the manager.
void BuildRatePanel(engine::Scene& scene, engine::Transform* canvas, RateManager& rate) {
  rate.rateBackground = Backdrop(scene, "rateBackground", canvas);
  engine::Image* card = Hidden(Card(scene, "ratePanel", canvas, {}, {1000.f, 560.f}));
  rate.ratePanel = card;
  Icon(scene, "Stars", card->transform, CENTER, {0.f, 170.f}, {300.f, 90.f}, HomePictures::StarPlaces());
  MakeText(scene, "Question", card->transform, CENTER, {0.f, 30.f}, {900.f, 160.f},
           "ENJOYING THE GAME?\nRATE US!", 64.f);
  MakeButton(scene, "btnRateYes", card->transform, CENTER, {-200.f, -170.f}, {320.f, 120.f}, "RATE", GREEN,
             [&rate] { rate.ProcessRate(); });
  MakeButton(scene, "btnRateLater", card->transform, CENTER, {200.f, -170.f}, {320.f, 120.f}, "LATER", RED,
             [&rate] { rate.CloseRatePanel(); });
}

}  // namespace content
