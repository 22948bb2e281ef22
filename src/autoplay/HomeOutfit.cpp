/*
 * Runs one pass over the inventory as two nested state machines: Play moves step_ on from look to
 * look, and PlaySort moves sorting_ for the grid item named in view_. A state that taps or drags
 * moves on only once that is reported as done, so a refused one is tried again at the next look.
 * Putting an item on sends step_ back to SLOTS, so body and hand are read afresh before the next
 * item. Once DONE, Play keeps returning true until Begin starts another pass.
 */
#include "autoplay/HomeOutfit.h"

#include "autoplay/HomeTaps.h"
#include "autoplay/ScreenControls.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr const char* CARD = "panelUpgradeSell";
// Pixels an item is lifted to see which body slot lights up for it.
constexpr float PROBE_LIFT = 80.f;
// Rows of the grid.
constexpr int ROWS = 10;

// Null gives false, so callers may use the object's transform once this returned true.
bool IsPressable(const engine::GameObject* object) {
  const auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
  return button && ScreenControls::IsPressable(button);
}

// A slot lit for the item in hand: the yellow of a matching kind, or the green of a place it may go.
bool IsLit(const engine::GameObject* slot) {
  const auto* image = slot ? slot->GetComponent<engine::Image>() : nullptr;
  if (!image) return false;
  const engine::Color c = image->color;
  // Blue must stay low: white (1, 1, 1) has enough red and green but fails c.b < 0.5, so an unlit
  // white slot does not count.
  const bool yellow = c.r > 0.9f && c.g > 0.9f && c.b < 0.5f;
  const bool green = c.r < 0.5f && c.g > 0.9f && c.b < 0.5f;
  return yellow || green;
}

// Only the object's middle counts, so an item half cut off by the area's edge is still inside
// while its centre shows.
bool Inside(const engine::GameObject* object, const engine::GameObject* area) {
  engine::Vector2 middle;
  const auto* rect = area ? area->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect || !HomeTaps::Middle(object, middle)) return false;
  engine::Rect r = rect->ScreenRect();
  return middle.x > r.x && middle.x < r.x + r.width && middle.y > r.y && middle.y < r.y + r.height;
}

}  // namespace

// The hand's damage and level and the empty slots keep their last readings until the new pass
// reads them again; the two counts start over, so they must be read before the next Begin.
void HomeOutfit::Begin() {
  step_ = Step::SLOTS;
  sorting_ = Sorting::NONE;
  givenUp_.clear();
  cardAsked_ = false;
  sellPresses_ = 0;
  upgradePresses_ = 0;
  sold_ = 0;
  equipped_ = 0;
}

const engine::GameObject* HomeOutfit::ViewIn(const engine::GameObject* place) {
  if (!place) return nullptr;
  const engine::Transform* transform = place->transform;
  for (int i = 0; i < transform->ChildCount(); ++i) {
    const engine::GameObject* child = transform->GetChild(i)->gameObject;
    if (child->ActiveInHierarchy() && child->FindChild("TextLevel")) return child;
  }
  return nullptr;
}

// Goes row by row and takes only items whose middle lies in the visible part of the grid, since
// taps and drags aim at screen positions.
const engine::GameObject* HomeOutfit::FirstGridView(const HomeTaps& taps) const {
  const engine::GameObject* grid = taps.Shown("panelCells");
  const engine::GameObject* content = grid ? grid->FindChild("Content") : nullptr;
  if (!content) return nullptr;
  for (int row = 1; row <= ROWS; ++row) {
    const engine::GameObject* cells = content->FindChild("Row" + std::to_string(row));
    if (!cells || !cells->ActiveInHierarchy()) continue;
    for (int i = 0; i < cells->transform->ChildCount(); ++i) {
      const engine::GameObject* view = ViewIn(cells->transform->GetChild(i)->gameObject);
      if (view && !givenUp_.contains(view->name) && Inside(view, grid)) return view;
    }
  }
  return nullptr;
}

const engine::GameObject* HomeOutfit::LitSlot(const HomeTaps& taps) {
  for (const char* kind : SLOT_KINDS) {
    const engine::GameObject* slot = taps.Shown(std::string("Slot") + kind);
    if (IsLit(slot)) return slot;
  }
  return nullptr;
}

// Takes at least two looks: one taps the view, a later one finds the card and reads it. It reads
// whichever card is open without checking whose it is, so a card must be closed before another
// item is asked for. On false, damage and level are untouched.
bool HomeOutfit::ReadCard(HomeTaps& taps, const engine::GameObject* view, int& damage, int& level) {
  if (!taps.Shown(CARD)) {
    if (view && taps.Tap(view->transform)) cardAsked_ = true;
    return false;
  }
  cardAsked_ = false;
  damage = taps.NumberAt(std::string(CARD) + "/TextItemDescription", 0);
  level = taps.NumberAt(std::string(CARD) + "/TextItemLevel", 0);
  return true;
}

bool HomeOutfit::Play(HomeTaps& taps) {
  if (step_ == Step::DONE) return true;
  if (!taps.Shown("panelHome")) {
    if (step_ == Step::CLOSE) step_ = Step::DONE;
    return step_ == Step::DONE;
  }
  if (step_ != Step::CLOSE && !taps.Shown("panelInventory")) {
    taps.TapShown("btnInventory");
    return false;
  }
  switch (step_) {
    case Step::SLOTS: {
      emptySlots_.clear();
      for (const char* kind : SLOT_KINDS) {
        const engine::GameObject* slot = taps.Shown(std::string("Slot") + kind);
        if (slot && !ViewIn(slot)) emptySlots_.emplace_back(kind);
      }
      step_ = Step::READ_HAND;
      return false;
    }
    case Step::READ_HAND: {
      if (!ReadCard(taps, ViewIn(taps.Shown("SlotGun1")), handDamage_, handLevel_)) return false;
      if (taps.TapShown(std::string(CARD) + "/btnCloseDetail")) step_ = Step::SORT;
      return false;
    }
    case Step::SORT:
      PlaySort(taps);
      return false;
    case Step::UPGRADE:
      PlayUpgrade(taps);
      return false;
    case Step::CLOSE:
      // The card goes first and the panel at a later look; the second test holds the panel's
      // button back when the card is still open but its tap was refused.
      if (!taps.TapShown(std::string(CARD) + "/btnCloseDetail") && !taps.Shown(CARD)) {
        taps.TapShown("btnCloseHome");
      }
      return false;
    case Step::DONE:
      return true;
  }
  return false;
}

void HomeOutfit::PlaySort(HomeTaps& taps) {
  const engine::GameObject* view = view_.empty() ? nullptr : taps.Shown(view_);
  switch (sorting_) {
    case Sorting::NONE: {
      // A card left open here would be read as that of the next item.
      if (taps.Shown(CARD)) {
        taps.TapShown(std::string(CARD) + "/btnCloseDetail");
        return;
      }
      const engine::GameObject* next = FirstGridView(taps);
      if (!next) {
        step_ = Step::UPGRADE;
        upgradePresses_ = 0;
        return;
      }
      // The name is kept rather than the pointer, and looked up again at each look. viewAt_ is the
      // resting place, where PUT_BACK later returns the item.
      view_ = next->name;
      HomeTaps::Middle(next, viewAt_);
      const auto* rect = next->GetComponent<engine::RectTransform>();
      // A view 200 by 100 passes 200 > 150 and is read as a gun; one 100 by 100 fails 100 > 150
      // and is probed, as is a view without a rect (0 > 0).
      const engine::Rect r = rect ? rect->ScreenRect() : engine::Rect{};
      // A gun lies over two cells.
      sorting_ = r.width > r.height * 1.5f ? Sorting::READ : Sorting::PROBE;
      return;
    }
    case Sorting::READ: {
      int damage = 0;
      int level = 0;
      if (!ReadCard(taps, view, damage, level)) return;
      if (taps.TapShown(std::string(CARD) + "/btnCloseDetail")) {
        // Equal damage is sold: with 20 in hand, 21 goes to the slot and 20 does not.
        sorting_ = damage > handDamage_ ? Sorting::TO_GUN_SLOT : Sorting::SELL;
        sellPresses_ = 0;
      }
      return;
    }
    case Sorting::TO_GUN_SLOT: {
      engine::Vector2 slot;
      if (!HomeTaps::Middle(taps.Shown("SlotGun1"), slot)) return;
      if (!taps.Drag(viewAt_, slot)) return;
      ++equipped_;
      givenUp_.insert(view_);  // should the slot refuse it, it is not tried again
      sorting_ = Sorting::NONE;
      step_ = Step::SLOTS;  // a new gun in hand: look again
      return;
    }
    case Sorting::PROBE: {
      // The item stays held after this drag, so the next state must finish it, over the slot or
      // back at viewAt_.
      if (!taps.Drag(viewAt_, viewAt_ + engine::Vector2{0.f, -PROBE_LIFT}, false)) return;
      const engine::GameObject* lit = LitSlot(taps);
      if (lit && !ViewIn(lit) && HomeTaps::Middle(lit, slotAt_)) {
        sorting_ = Sorting::TO_SLOT;
      } else {
        sorting_ = Sorting::PUT_BACK;
      }
      return;
    }
    case Sorting::TO_SLOT:
      if (!taps.Drag(viewAt_, slotAt_)) return;
      ++equipped_;
      givenUp_.insert(view_);
      sorting_ = Sorting::NONE;
      step_ = Step::SLOTS;
      return;
    case Sorting::PUT_BACK:
      if (!taps.Drag(viewAt_, viewAt_)) return;
      sorting_ = Sorting::SELL;
      sellPresses_ = 0;
      return;
    case Sorting::SELL:
      PlaySell(taps);
      return;
  }
}

void HomeOutfit::PlaySell(HomeTaps& taps) {
  const engine::GameObject* card = taps.Shown(CARD);
  // No card means two things: before two counted presses it is not open yet, so the item is
  // tapped; after two, the sale went through. An item that vanished earlier is dropped without
  // being counted.
  if (!card) {
    if (sellPresses_ >= 2) {
      // Sold: the card closed with the item.
      ++sold_;
      sorting_ = Sorting::NONE;
      return;
    }
    const engine::GameObject* view = taps.Shown(view_);
    if (!view) {
      sorting_ = Sorting::NONE;
      return;
    }
    taps.Tap(view->transform);
    return;
  }
  const engine::GameObject* sell = taps.Shown(std::string(CARD) + "/btnItemSell");
  if (!IsPressable(sell)) {
    // It cannot be sold (the only gun): it stays where it is.
    givenUp_.insert(view_);
    if (taps.TapShown(std::string(CARD) + "/btnCloseDetail")) sorting_ = Sorting::NONE;
    return;
  }
  if (taps.Tap(sell->transform)) ++sellPresses_;
}

void HomeOutfit::PlayUpgrade(HomeTaps& taps) {
  const engine::GameObject* card = taps.Shown(CARD);
  if (!card) {
    // These readings are thrown away; the call only serves to open the card.
    int damage = 0;
    int level = 0;
    ReadCard(taps, ViewIn(taps.Shown("SlotGun1")), damage, level);
    return;
  }
  const engine::GameObject* upgrade = taps.Shown(std::string(CARD) + "/btnItemUpgrade");
  // Waiting comes before the button test, so a button refusing taps while the bar runs is not
  // taken for the end of upgrading.
  if (taps.Now() - lastPress_ < UPGRADE_GAP) return;
  if (IsPressable(upgrade)) {
    if (taps.Tap(upgrade->transform)) {
      lastPress_ = taps.Now();
      ++upgradePresses_;
    }
    return;
  }
  // Nothing more to raise (the purse, or its top): the card says the level it reached.
  const int level = taps.NumberAt(std::string(CARD) + "/TextItemLevel", handLevel_);
  // Counts one damage per level gained: 12 at level 3, raised to level 6, becomes 15. It must run
  // before handLevel_ is overwritten.
  handDamage_ += level - handLevel_;
  handLevel_ = level;
  step_ = Step::CLOSE;
}
