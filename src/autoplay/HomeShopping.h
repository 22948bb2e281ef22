#pragma once
// The home bot in the shop, reading the pages as they show (each entry's boost, required level and
// price) and the purse at the top:
//   - a gun that does more damage than the one in hand and that the stickman's level allows: the
//     strongest such on the page as it shows is bought when the coins are there, else the coins are
//     saved for it (never the shotgun, GUN4, which fires once a second);
//   - otherwise, for each body slot that is empty (helmet, armour, ring, necklace, boot, backpack),
//     the first item of its page that the level allows is bought, or saved for when it costs more.
// While it saves, the rest of the visit spends no coins (see Saving).

#include <string>
#include <vector>

class HomeTaps;

class HomeShopping {
 public:
  struct Wants {
    int handDamage = -1;                  // the gun in hand's damage; -1: unknown, no gun is bought
    std::vector<std::string> emptySlots;  // "Helmet", "Armor", ... as HomeOutfit names them
  };

  // A new visit of the shop (opened on its guns page).
  void Begin(Wants wants);
  // One look with the shop shown; true once it is closed again.
  bool Play(HomeTaps& taps);
  // A wanted item costs more than the purse holds: its coins are kept.
  bool Saving() const { return saving_; }
  int Bought() const { return bought_; }
  // The shop said the inventory has no room.
  bool InventoryFull() const { return full_; }

 private:
  enum class Step { GUNS, KINDS, BUY, CLOSE, DONE };

  void PlayGuns(HomeTaps& taps);
  void PlayKinds(HomeTaps& taps);
  void PlayBuy(HomeTaps& taps);
  void StartBuying(const std::string& entry, Step after);

  Wants wants_;
  Step step_ = Step::GUNS;
  Step afterBuy_ = Step::KINDS;
  std::size_t kind_ = 0;
  std::string entry_;  // the entry being bought, as a path under the shop
  bool detailAsked_ = false;
  bool buyPressed_ = false;
  bool saving_ = false;
  int bought_ = 0;
  bool full_ = false;
};
