/*
 * Builds the whole shop window from one table of seven tabs. For each tab it makes a button, a
 * scrolling page of entries and a detail card per item, and stores them in ShopManager through the
 * member pointers in the table. Item names come from the tab's key format and a number counted
 * from 1, and that number is what the click handlers pass back. Creation order matters: pages come
 * first, then the detail backdrop, the detail cards and the alert banner, each lying over the ones
 * before. The handlers keep a pointer to the ShopManager, which must outlive the panel.
 */
#include "content/home/ShopPanelBuilder.h"

#include <memory>
#include <string>

#include "content/home/HomePanelKit.h"
#include "content/home/ItemPictures.h"
#include "content/ui/Widgets.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "home/HomeSkills.h"
#include "home/ItemCatalogue.h"
#include "home/ShopManager.h"

namespace content {
namespace {

namespace Kit = home_panel_kit;
using engine::TextFormat;
using engine::Vector2;

constexpr Vector2 PANEL{1700.f, 960.f};
constexpr Vector2 DETAIL{1000.f, 700.f};
// The distance from one entry to the next, including the gap of 16 between them.
constexpr float ENTRY_HEIGHT = 170.f;

// The banner drops in while "isShowing" holds and folds away after.
engine::AnimatorControllerRef BannerController() {
  // Built on the first call and shared by later ones.
  static const engine::AnimatorControllerRef CONTROLLER = [] {
    auto hidden = std::make_shared<engine::AnimationClip>("BannerHidden", false);
    // A height scale of 0 squashes the banner flat, so it cannot be seen while its object is
    // active.
    hidden->AddScale("", {{0.f, {1.f, 0.f}}});
    auto showing = std::make_shared<engine::AnimationClip>("BannerShowing", false);
    // Opens from flat to 1.15 times its height in 0.18 seconds, then settles at full height by
    // 0.28.
    showing->AddScale("", {{0.f, {1.f, 0.f}}, {0.18f, {1.f, 1.15f}}, {0.28f, {1.f, 1.f}}});
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddBool(ShopManager::IS_SHOWING);
    c->AddState("Hidden", hidden);
    c->AddState("Showing", showing);
    c->AddTransition("Hidden", "Showing")
        .When(engine::AnimatorCondition::If(ShopManager::IS_SHOWING))
        .Duration(0.f);
    // The way in has no blend, as its clip holds the motion. The way out relies on the blend: over
    // 0.2 seconds the height goes from 1 to the 0 of the hidden clip, which folds the banner away.
    c->AddTransition("Showing", "Hidden")
        .When(engine::AnimatorCondition::IfNot(ShopManager::IS_SHOWING))
        .Duration(0.2f);
    return c;
  }();
  return CONTROLLER;
}

// Describes one tab. The pointers to members name the ShopManager fields to fill, so one piece of
// code can serve all kinds. The count is how many numbered items the tab has.
struct TabSpec {
  const char* tab;
  const char* title;
  engine::Button* ShopManager::*button;
  engine::Image* ShopManager::*page;
  std::vector<engine::Image*> ShopManager::*details;
  int count;
};

// The tab name in each row must be one that ShopManager::FindTab knows, because its result is used
// below without a test. A new row also needs a larger array size, a higher bound in the button
// loop and room in the button row.
constexpr TabSpec TABS[7] = {
    {"Gun", "GUNS", &ShopManager::btnGun, &ShopManager::panelGuns, &ShopManager::panelDetailGuns, 5},
    {"Helmet", "HELMETS", &ShopManager::btnHelmet, &ShopManager::panelHelmets,
     &ShopManager::panelDetailHelmets, 4},
    {"Armor", "ARMORS", &ShopManager::btnArmor, &ShopManager::panelArmors, &ShopManager::panelDetailArmors,
     4},
    {"Ring", "RINGS", &ShopManager::btnRing, &ShopManager::panelRings, &ShopManager::panelDetailRings, 4},
    {"Necklace", "NECKLACES", &ShopManager::btnNecklace, &ShopManager::panelNecklaces,
     &ShopManager::panelDetailNecklaces, 4},
    {"Boot", "BOOTS", &ShopManager::btnBoot, &ShopManager::panelBoots, &ShopManager::panelDetailBoots, 4},
    {"Backpack", "BACKPACKS", &ShopManager::btnBackpack, &ShopManager::panelBackpacks,
     &ShopManager::panelDetailBackpacks, 4},
};

std::string Upper(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char can hold.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Looks up the catalogue with a throwaway item that has only its type and name set. An entry
// without a boost gives an empty text, so the label stays blank.
std::string BoostText(ITEM_TYPE type, const std::string& key) {
  Item item;
  item.type = type;
  item.name = key;
  const ItemCatalogue::Entry entry = ItemCatalogue::Find(item);
  return entry.boost ? ItemCatalogue::NowText(*entry.boost, 0) : std::string();
}

void Page(engine::Scene& scene, ShopManager& shop, engine::Transform* panel, const TabSpec& spec) {
  ShopManager* s = &shop;
  const ShopManager::Tab* tab = ShopManager::FindTab(spec.tab);
  engine::Image* page = MakeImage(scene, std::string("Panel") + spec.title, panel, {0.5f, 0.5f}, {0.f, -60.f},
                                  {1500.f, 700.f}, Kit::PANEL_DARK, 16.f);
  shop.*spec.page = page;
  auto* scroll = page->gameObject->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  engine::RectTransform* content = engine::RectTransform::Create(scene, "Content", page->transform);
  content->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
  content->SetPivot({0.5f, 1.f});
  // Room for the entries plus 10 at each end. Four items need 4 * 170 + 20 = 700, exactly the
  // page's height, while the five guns need 870 and so scroll.
  content->SetSizeDelta({1460.f, ENTRY_HEIGHT * static_cast<float>(spec.count) + 20.f});
  scroll->SetContent(content);
  for (int i = 1; i <= spec.count; ++i) {
    // This key selects the picture, boost text, level and price alike, so they all describe the
    // same item.
    const std::string key = TextFormat::Format(tab->keyFormat, i);
    // Entries hang from the top edge of the content, so y is negative: the first is centred at -95
    // and the second at -265.
    engine::Image* entry = MakeImage(scene, "Item" + std::to_string(i), content->transform, {0.5f, 1.f},
                                     {0.f, -ENTRY_HEIGHT * (static_cast<float>(i) - 0.5f) - 10.f},
                                     {1440.f, ENTRY_HEIGHT - 16.f}, Kit::PANEL, 16.f);
    // The number is captured by value, since the loop variable is gone by the time of a click. It
    // does not say which kind is meant; ShopManager has to know that from the open tab.
    entry->gameObject->AddComponent<engine::Button>()->onClick.AddListener([s, i] { s->OpenDetail(i); });
    const Vector2 pictureSize = tab->space == 2 ? Vector2{260.f, 120.f} : Vector2{130.f, 130.f};
    // The picture ignores the pointer, which leaves the click to the entry's button beneath it.
    Kit::Picture(scene, "Img", entry->transform, {-560.f, 0.f}, pictureSize,
                 ItemPictures::Item(tab->type, key))
        ->raycastTarget = false;
    Kit::Label(scene, "TextName", entry->transform, {-220.f, 25.f}, {400.f, 50.f}, Upper(key), 40.f);
    Kit::Label(scene, "TextBoost", entry->transform, {-220.f, -30.f}, {400.f, 44.f},
               BoostText(tab->type, key), 32.f);
    Kit::Label(scene, "TextLevel", entry->transform, {220.f, 0.f}, {360.f, 50.f},
               TextFormat::Format("LEVEL {0}", ShopManager::RequiredLevel(*tab, key)), 34.f);
    Kit::Picture(scene, "ImgCoin", entry->transform, {450.f, 0.f}, {50.f, 50.f}, ItemPictures::Coin())
        ->raycastTarget = false;
    Kit::Label(scene, "TextPrice", entry->transform, {580.f, 0.f}, {200.f, 50.f},
               TextFormat::Format("{0}", ShopManager::Price(*tab, key)), 38.f);
  }
  // All pages occupy the same place, so each starts switched off.
  page->gameObject->SetActive(false);
}

void Details(engine::Scene& scene, ShopManager& shop, engine::Transform* panel, const TabSpec& spec) {
  ShopManager* s = &shop;
  const ShopManager::Tab* tab = ShopManager::FindTab(spec.tab);
  // Cards are added in counting order, so the card of item i is at index i - 1 of the tab's list.
  // Reordering this loop would break that match.
  for (int i = 1; i <= spec.count; ++i) {
    const std::string key = TextFormat::Format(tab->keyFormat, i);
    engine::Image* detail = Kit::Panel(scene, "Detail-" + key, panel, DETAIL);
    Kit::CloseButton(scene, detail->transform, DETAIL, [s, i] { s->CloseDetail(i); });
    const Vector2 pictureSize = tab->space == 2 ? Vector2{440.f, 210.f} : Vector2{260.f, 260.f};
    Kit::Picture(scene, "Img", detail->transform, {-240.f, 90.f}, pictureSize,
                 ItemPictures::Item(tab->type, key))
        ->raycastTarget = false;
    Kit::Label(scene, "TextName", detail->transform, {200.f, 200.f}, {480.f, 64.f}, Upper(key), 52.f);
    Kit::Label(scene, "TextBoost", detail->transform, {200.f, 110.f}, {480.f, 50.f},
               BoostText(tab->type, key), 38.f);
    engine::Text* level =
        Kit::Label(scene, "Txt-RequiredLevel", detail->transform, {200.f, 30.f}, {480.f, 50.f},
                   TextFormat::Format("REQUIRED LEVEL {0}", ShopManager::RequiredLevel(*tab, key)), 36.f);
    level->outline = true;
    engine::Image* buy = MakeImage(scene, "Btn-Buy", detail->transform, {0.5f, 0.5f}, {0.f, -230.f},
                                   {400.f, 110.f}, Kit::BUY, 28.f);
    // As with the entries, only the number is passed on.
    buy->gameObject->AddComponent<engine::Button>()->onClick.AddListener([s, i] { s->BuyItem(i); });
    Kit::Label(scene, "Text", buy->transform, {-50.f, 0.f}, {260.f, 80.f},
               TextFormat::Format("BUY {0}", ShopManager::Price(*tab, key)), 44.f);
    Kit::Picture(scene, "ImgCoin", buy->transform, {140.f, 0.f}, {60.f, 60.f}, ItemPictures::Coin())
        ->raycastTarget = false;
    (shop.*spec.details).push_back(detail);
  }
}

}  // namespace

void BuildShopPanel(engine::Scene& scene, ShopManager& shop, engine::Transform* canvas,
                    engine::Image* houseBackground) {
  ShopManager* s = &shop;
  shop.houseBackground = houseBackground;
  shop.panelShop = MakeImage(scene, "PanelShop", canvas, {0.5f, 0.5f}, {}, PANEL, Kit::PANEL, 28.f);
  engine::Transform* panel = shop.panelShop->transform;
  Kit::Label(scene, "TextShopTitle", panel, {-600.f, PANEL.y * 0.5f - 60.f}, {400.f, 80.f}, "SHOP", 64.f);
  for (int i = 0; i < 7; ++i) {
    const TabSpec& spec = TABS[i];
    const std::string tab = spec.tab;
    // The seven buttons are 240 apart and centred: the first is at -720, the fourth at 0 and the
    // last at 720. At 220 wide the outer ones end at 830, inside the panel's half width of 850.
    shop.*spec.button =
        Kit::Button(scene, std::string("btn") + spec.tab, panel,
                    {-720.f + 240.f * static_cast<float>(i), PANEL.y * 0.5f - 160.f}, {220.f, 80.f},
                    spec.title, home_panel_kit::BUTTON, [s, tab] { s->SwitchTab(tab); });
  }
  for (const TabSpec& spec : TABS) Page(scene, shop, panel, spec);
  Kit::Picture(scene, "ImgShopCoin", panel, {380.f, PANEL.y * 0.5f - 60.f}, {56.f, 56.f},
               ItemPictures::Coin())
      ->raycastTarget = false;
  shop.textTotalCoins = Kit::Label(scene, "TextShopTotalCoins", panel, {530.f, PANEL.y * 0.5f - 60.f},
                                   {240.f, 60.f}, "0", 44.f);
  Kit::Button(scene, "btnCloseShop", panel, {PANEL.x * 0.5f - 55.f, PANEL.y * 0.5f - 55.f}, {90.f, 90.f}, "X",
              Kit::CLOSE, [s] { s->ClosePanel(); });
  // Made after the pages and before the detail cards, so it covers the list but lies beneath an
  // open card.
  shop.detailBackground = MakeFullPanel(scene, "DetailBackground", panel, Kit::BACKDROP);
  shop.detailBackground->gameObject->SetActive(false);
  for (const TabSpec& spec : TABS) Details(scene, shop, panel, spec);
  // Opaque: it lies over the tab labels, which would show through its words.
  shop.imgShopAlert = MakeImage(scene, "ImgShopAlert", panel, {0.5f, 0.5f}, {0.f, 330.f}, {900.f, 110.f},
                                engine::Color::Bytes(20, 22, 30), 24.f);
  // The banner overlaps the tab buttons, so it must let the pointer through to keep them usable
  // while a message shows.
  shop.imgShopAlert->raycastTarget = false;
  shop.imgShopAlert->gameObject->AddComponent<engine::Animator>(BannerController());
  shop.textShopMessage =
      Kit::Label(scene, "TextShopMessage", shop.imgShopAlert->transform, {}, {880.f, 90.f}, "", 48.f);
  // The banner and the whole panel are switched off last, once their children are built, so the
  // shop starts closed.
  shop.imgShopAlert->gameObject->SetActive(false);
  shop.panelShop->gameObject->SetActive(false);
}

}  // namespace content
