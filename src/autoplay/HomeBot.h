#pragma once
// The campaign's player at home: it looks at the home screen after every frame and goes through a
// visit as a patient player would, one errand after another:
//   1. pages through the home tutorial (the first visit) and closes it;
//   2. takes the free daily reward when the gift's badge shows;
//   3. spends the skill points on the first skill of HEALTH, MAGIC, HEALTH REGEN that is unlocked;
//   4. at the inventory: equips what is better, sells the rest, upgrades the gun in hand (HomeOutfit);
//   5. in the shop: buys a stronger gun or an item for an empty body slot, or saves for it
//      (HomeShopping); what it bought is then put on at the inventory;
//   6. unless it saves: raises the unlocked abilities (MINE, GRENADE, SUV) while their upgrade takes
//      a tap; upgrades the miner just before a new day on the local clock (see MINER_HOURS); trains at
//      the gym as long as its buy button takes a tap;
//   7. opens the map, the forest, and taps the wanted level (scrolling the forest to bring it into
//      view), which takes the train to the level.
// Houses are opened by tapping them in the world; one out of sight is walked to with the move
// buttons. A home without houses (a plain level button) gets that button tapped.

#include <cstddef>
#include <string>

#include "autoplay/HomeOutfit.h"
#include "autoplay/HomeShopping.h"
#include "autoplay/HomeTaps.h"
#include "engine/core/Math.h"
#include "engine/platform/LocalClock.h"

namespace engine {
class Component;
class Scene;
}  // namespace engine

class AutoplayHands;

class HomeBot {
 public:
  // Game seconds between two taps: a person reads what a tap opened before the next one.
  static constexpr float TAP_GAP = HomeTaps::TAP_GAP;
  // An upgrade's bar runs a second; the next press waits for it.
  static constexpr float UPGRADE_GAP = HomeOutfit::UPGRADE_GAP;
  // Game seconds an errand may take before the bot gives it up and goes on with the next.
  static constexpr float ERRAND_PATIENCE = 60.f;
  // The miner pays a day of coins at the first visit of each new calendar day. Coins put into it
  // lie idle until then, so it is upgraded only when midnight on the local clock is at most this
  // many hours away, and only a level that costs no more than the day's extra coins it brings.
  static constexpr double MINER_HOURS = 1.0;
  static constexpr int MINER_MOST_PRICE = 720;  // 30 coins an hour more for a day

  // A new visit of the home scene begins.
  void Enter(float now);
  // One look after a frame; wantedLevel is the map level to play next.
  void Play(const engine::Scene& scene, AutoplayHands& hands, float now, int wantedLevel);
  // The local time (the device's clock), for the miner.
  void SetLocalTime(engine::LocalDateTime time) { localTime_ = time; }
  // What this visit did so far: items bought in the shop, sold and put on at the inventory.
  int Bought() const { return bought_; }
  int Sold() const { return sold_; }
  int Equipped() const { return equipped_; }
  bool Saving() const { return shopping_.Saving(); }
  // Home shows houses with a map (known after the first look).
  bool HasMap() const { return hasMap_; }
  // The errand under way, for the campaign's messages.
  std::string ErrandName() const;

 private:
  enum class Errand {
    TUTORIAL,
    DAILY_REWARD,
    SKILLS,
    OUTFIT,
    SHOP,
    REOUTFIT,
    ABILITIES,
    MINER,
    GYM,
    MAP,
    GONE
  };

  void Next(float now);
  void PlayTutorial(const engine::Scene& scene);
  void PlayDailyReward(const engine::Scene& scene);
  void PlaySkills(const engine::Scene& scene);
  void PlayAbilities(const engine::Scene& scene);
  // Raises the cells of a home panel tab one after another while their upgrade takes a tap.
  void PlayCells(const engine::Scene& scene, const char* tab, const char* page, const char* const* cells,
                 std::size_t count, const char* detail, const char* upgrade);
  void PlayOutfit(const engine::Scene& scene);
  void PlayShop(const engine::Scene& scene);
  void PlayMiner(const engine::Scene& scene);
  void PlayGym(const engine::Scene& scene);
  // Midnight on the local clock comes within MINER_HOURS.
  bool NewDaySoon() const;
  void PlayMap(const engine::Scene& scene, int wantedLevel);
  // Brings the house into sight and taps it; false while walking there.
  bool OpenHouse(const engine::Scene& scene, const char* house, AutoplayHands& hands);
  // Drags a horizontally scrolling view until control is inside it; true once it is.
  bool ScrollIntoView(const engine::Component* view, const engine::Component* control, AutoplayHands& hands);
  // Taps the control's middle if the last tap is long enough ago and the finger is free.
  bool Tap(const engine::Component* control);
  void StopWalking(AutoplayHands& hands);

  Errand errand_ = Errand::TUTORIAL;
  float errandSince_ = 0.f;
  float lastBuy_ = -1000.f;
  int walking_ = 0;  // -1 left, 1 right, 0 standing
  engine::Vector2 dragAt_{};
  int stillFrames_ = 0;     // frames the dragging finger has held still
  float lastMiddle_ = 0.f;  // where the control to scroll to was at the last look
  bool rewardTapped_ = false;
  std::size_t skill_ = 0;  // the cell of the list being raised (skills, then abilities)
  bool hasMap_ = false;
  HomeTaps taps_;
  HomeOutfit outfit_;
  HomeShopping shopping_;
  bool errandBegun_ = false;
  engine::LocalDateTime localTime_{};
  int bought_ = 0;
  int sold_ = 0;
  int equipped_ = 0;
};
