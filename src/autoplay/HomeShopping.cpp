#include "autoplay/HomeShopping.h"

#include <cctype>
#include <string_view>

#include "autoplay/HomeTaps.h"
#include "autoplay/ScreenControls.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr const char* SHOP = "PanelShop";
constexpr const char* PLAYER_LEVEL = "Vitals/LevelBadge/TextLevel";
constexpr const char* PURSE = "PanelShop/TextShopTotalCoins";
constexpr int MOST_ENTRIES = 5;
// The shotgun: it hits hard but fires once a second from a clip of eight, and the campaign's fighter
// (who fires at a steady rhythm) does worse with it than with an upgraded first gun.
constexpr const char* NOT_BOUGHT = "GUN4";

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The page of a kind of items, as the shop names it: "PanelGUNS", "PanelHELMETS".
std::string PageOf(std::string_view kind) { return "Panel" + Upper(kind) + "S"; }

// What an entry of a page shows; false when it is not on the screen (scrolled out of its page).
struct Entry {
  std::string path;
  std::string name;
  int boost = 0;
  int level = 0;
  int price = 0;
};

bool ReadEntry(const HomeTaps& taps, const std::string& page, int index, Entry& entry) {
  entry.path = page + "/Content/Item" + std::to_string(index);
  const engine::GameObject* shown = taps.Shown(entry.path);
  const engine::GameObject* area = taps.Shown(page);
  engine::Vector2 middle;
  const auto* rect = area ? area->GetComponent<engine::RectTransform>() : nullptr;
  if (!shown || !rect || !HomeTaps::Middle(shown, middle)) return false;
  const engine::Rect r = rect->ScreenRect();
  if (middle.y < r.y || middle.y > r.y + r.height) return false;
  entry.name = HomeTaps::TextOn(shown->FindChild("TextName"));
  entry.boost = HomeTaps::NumberIn(HomeTaps::TextOn(shown->FindChild("TextBoost")), 0);
  entry.level = HomeTaps::NumberIn(HomeTaps::TextOn(shown->FindChild("TextLevel")), 1000);
  entry.price = HomeTaps::NumberIn(HomeTaps::TextOn(shown->FindChild("TextPrice")), 1'000'000);
  return true;
}

// The detail card the shop shows over its pages ("Detail-gun4"); nullptr when none.
const engine::GameObject* OpenDetail(const HomeTaps& taps) {
  const engine::GameObject* shop = taps.Shown(SHOP);
  if (!shop) return nullptr;
  for (int i = 0; i < shop->transform->ChildCount(); ++i) {
    const engine::GameObject* child = shop->transform->GetChild(i)->gameObject;
    if (child->ActiveInHierarchy() && child->name.starts_with("Detail-")) return child;
  }
  return nullptr;
}

}  // namespace

void HomeShopping::Begin(Wants wants) {
  wants_ = std::move(wants);
  step_ = Step::GUNS;
  kind_ = 0;
  saving_ = false;
  bought_ = 0;
  full_ = false;
}

void HomeShopping::StartBuying(const std::string& entry, Step after) {
  entry_ = entry;
  afterBuy_ = after;
  detailAsked_ = false;
  buyPressed_ = false;
  step_ = Step::BUY;
}

bool HomeShopping::Play(HomeTaps& taps) {
  if (step_ == Step::DONE) return true;
  if (!taps.Shown(SHOP)) {
    if (step_ == Step::CLOSE) step_ = Step::DONE;
    return step_ == Step::DONE;
  }
  if (const engine::GameObject* banner = taps.Shown("PanelShop/ImgShopAlert")) {
    if (HomeTaps::TextOn(banner).find("FULL") != std::string::npos) full_ = true;
  }
  switch (step_) {
    case Step::GUNS:
      return PlayGuns(taps), false;
    case Step::KINDS:
      return PlayKinds(taps), false;
    case Step::BUY:
      return PlayBuy(taps), false;
    case Step::CLOSE:
      if (const engine::GameObject* detail = OpenDetail(taps)) {
        taps.Tap(detail->FindChild("btnCloseDetail") ? detail->FindChild("btnCloseDetail")->transform
                                                     : nullptr);
      } else {
        taps.TapShown("PanelShop/btnCloseShop");
      }
      return false;
    case Step::DONE:
      return true;
  }
  return false;
}

void HomeShopping::PlayGuns(HomeTaps& taps) {
  const std::string page = PageOf("Gun");
  if (!taps.Shown(page)) {
    taps.TapShown("PanelShop/btnGun");
    return;
  }
  if (wants_.handDamage < 0) {
    step_ = Step::KINDS;
    return;
  }
  const int level = taps.NumberAt(PLAYER_LEVEL, 0);
  Entry best;
  for (int i = 1; i <= MOST_ENTRIES; ++i) {
    Entry entry;
    if (!ReadEntry(taps, page, i, entry) || entry.name == NOT_BOUGHT) continue;
    if (entry.boost > wants_.handDamage && entry.level <= level && entry.boost > best.boost) best = entry;
  }
  if (best.path.empty()) {
    step_ = Step::KINDS;
  } else if (best.price <= taps.NumberAt(PURSE, 0)) {
    StartBuying(best.path, Step::KINDS);
  } else {
    // A stronger gun comes first: everything waits for it.
    saving_ = true;
    step_ = Step::CLOSE;
  }
}

void HomeShopping::PlayKinds(HomeTaps& taps) {
  if (kind_ >= wants_.emptySlots.size()) {
    step_ = Step::CLOSE;
    return;
  }
  const std::string& kind = wants_.emptySlots[kind_];
  const std::string page = PageOf(kind);
  if (!taps.Shown(page)) {
    taps.TapShown("PanelShop/btn" + kind);
    return;
  }
  Entry entry;
  ++kind_;
  if (!ReadEntry(taps, page, 1, entry) || entry.level > taps.NumberAt(PLAYER_LEVEL, 0)) return;
  if (entry.price <= taps.NumberAt(PURSE, 0)) {
    StartBuying(entry.path, Step::KINDS);
  } else {
    saving_ = true;
    step_ = Step::CLOSE;
  }
}

void HomeShopping::PlayBuy(HomeTaps& taps) {
  const engine::GameObject* detail = OpenDetail(taps);
  if (!detail) {
    if (buyPressed_) {
      // The card closes with the purchase.
      ++bought_;
      step_ = afterBuy_;
    } else if (!detailAsked_) {
      detailAsked_ = taps.TapShown(entry_);
    } else {
      detailAsked_ = false;  // the tap did not open it: once more
    }
    return;
  }
  const engine::GameObject* buy = detail->FindChild("Btn-Buy");
  const auto* button = buy ? buy->GetComponent<engine::Button>() : nullptr;
  if (!buyPressed_ && button && ScreenControls::IsPressable(button)) {
    buyPressed_ = taps.Tap(button);
    return;
  }
  // Not for sale to us (or the shop kept it open: no room): the card closes and the shop goes on.
  const engine::GameObject* close = detail->FindChild("btnCloseDetail");
  if (close && taps.Tap(close->transform)) {
    buyPressed_ = false;
    step_ = afterBuy_;
  }
}
