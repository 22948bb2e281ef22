/*
 * Fills the home screen's four detail cards (row unlock, item, skill and ability) and stores their
 * widgets in HomeManager's fields. Each function adopts the card HomeManager already holds or
 * makes one, measures it, and then adds its pictures, labels and buttons. The cards, bars and
 * backdrop are reused if present, but the other widgets are created on every call, so a second run
 * would add duplicates. The button callbacks keep a raw pointer to HomeManager, which must outlive
 * them.
 */
#include <string>

#include "content/home/HomePanelBuilder.h"
#include "content/home/HomePanelKit.h"
#include "content/home/ItemPictures.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/HomeManager.h"

namespace content {
namespace {

namespace Kit = home_panel_kit;
using engine::Vector2;

// A detail card of the frame, or a new hidden one of size.
engine::Image* DetailsCard(engine::Scene& scene, engine::Image* existing, const char* name,
                           engine::Transform* parent, Vector2 size) {
  // The requested size and parent apply only to a new card. An existing one keeps its own, which
  // is why callers measure the result with SizeOf before placing things by its edges.
  return existing ? existing : Kit::Panel(scene, name, parent, size);
}

// The panel must be non-null and carry a RectTransform; neither is checked.
Vector2 SizeOf(const engine::Image* panel) {
  return panel->gameObject->GetComponent<engine::RectTransform>()->SizeDelta();
}

// A one-second bar: its background (shown while it runs) with the fill as its child.
void Bar(engine::Scene& scene, engine::Transform* panel, engine::Image*& background, engine::Image*& fill) {
  // Only a complete pair is kept. If one of the two is missing, both are made anew and the pointer
  // that was set is replaced. The parameters are references to pointers, so the results land
  // directly in HomeManager's fields.
  if (background && fill) return;  // the frame's
  background = MakeImage(scene, "UpgradeBackground", panel, {0.5f, 0.5f}, {0.f, -150.f}, {560.f, 36.f},
                         engine::Color::Bytes(20, 22, 30), 18.f);
  fill = MakeFullPanel(scene, "UpgradeBar", background->transform, engine::Color::Bytes(90, 210, 90));
  // The fill covers the whole background and is revealed from the left by its amount: 0.5 shows
  // the left half. It starts empty.
  fill->fillMethod = engine::FillMethod::HORIZONTAL;
  fill->fillOrigin = engine::FillOrigin::LEFT;
  fill->SetFillAmount(0.f);
  // The fill is a child, so switching the background on or off is enough for both.
  background->gameObject->SetActive(false);
}

engine::Text* ButtonLabel(engine::Button* button) { return button->Label(); }

// A price: its icon and its number beside a button.
void Price(engine::Scene& scene, engine::Transform* panel, const char* name, Vector2 at,
           engine::PictureRef icon, engine::Image*& image, engine::Text*& text) {
  // The number's box is 160 wide and centred 110 to the right of the icon. For an icon at x 0,
  // which ends at 24, the box runs from 30 to 190. Left alignment keeps the first digit beside the
  // icon however long the price is.
  image = Kit::Picture(scene, std::string("Img") + name, panel, at, {48.f, 48.f}, std::move(icon));
  image->raycastTarget = false;
  text = Kit::Label(scene, std::string("Text") + name, panel, {at.x + 110.f, at.y}, {160.f, 48.f}, "0", 36.f);
  text->alignment = engine::TextAlign::MIDDLE_LEFT;
}

// The skill card has no price rows, unlike the ability and item cards; its upgrade shows only a
// level, a description and the bar.
void SkillDetail(engine::Scene& scene, HomeManager& home, engine::Transform* panelHome) {
  // The callbacks copy this pointer, so they don't depend on the function's own parameters after
  // it returns.
  HomeManager* m = &home;
  engine::Image* panel =
      DetailsCard(scene, home.panelSkillUpgrade, "panelSkillUpgrade", panelHome, {1000.f, 620.f});
  home.panelSkillUpgrade = panel;
  const Vector2 size = SizeOf(panel);
  Kit::CloseButton(scene, panel->transform, size, [m] { m->HideDetails(); });
  home.imgSkill = Kit::Picture(scene, "ImgSkill", panel->transform, {-300.f, 90.f}, {220.f, 220.f}, nullptr);
  home.textSkillLevel =
      Kit::Label(scene, "TextSkillLevel", panel->transform, {120.f, 170.f}, {560.f, 60.f}, "", 44.f);
  home.textSkillUpgradeDescription = Kit::Label(scene, "TextSkillUpgradeDescription", panel->transform,
                                                {120.f, 60.f}, {620.f, 60.f}, "", 36.f);
  Bar(scene, panel->transform, home.skillUpgradeBackground, home.skillUpgradeBar);
  // The button's centre is 80 above the card's lower edge, taken from the measured height: -230
  // for a card 620 high. A card supplied with another height therefore still has the button at its
  // foot.
  home.btnSkillUpgrade = Kit::Button(scene, "btnSkillUpgrade", panel->transform, {0.f, -size.y * 0.5f + 80.f},
                                     {320.f, 96.f}, "UPGRADE", Kit::BUY, [m] { m->UpgradeSkill(); });
  // The caption is kept apart from the button so that HomeManager can reach the text directly.
  home.textSkillUpgrade = ButtonLabel(home.btnSkillUpgrade);
}

void AbilityDetail(engine::Scene& scene, HomeManager& home, engine::Transform* panelHome) {
  HomeManager* m = &home;
  engine::Image* panel =
      DetailsCard(scene, home.panelAbilityUpgrade, "panelAbilityUpgrade", panelHome, {1000.f, 620.f});
  home.panelAbilityUpgrade = panel;
  const Vector2 size = SizeOf(panel);
  Kit::CloseButton(scene, panel->transform, size, [m] { m->HideDetails(); });
  home.imgAbility =
      Kit::Picture(scene, "ImgAbility", panel->transform, {-300.f, 90.f}, {220.f, 220.f}, nullptr);
  home.textAbilityLevel =
      Kit::Label(scene, "TextAbilityLevel", panel->transform, {120.f, 170.f}, {560.f, 60.f}, "", 44.f);
  home.textAbilityUpgradeDescription = Kit::Label(scene, "TextAbilityUpgradeDescription", panel->transform,
                                                  {120.f, 80.f}, {620.f, 60.f}, "", 36.f);
  Price(scene, panel->transform, "AbilityUpgradeCoin", {0.f, -10.f}, ItemPictures::Coin(),
        home.imgAbilityUpgradeCoin, home.textAbilityUpgradeCoinPrice);
  Price(scene, panel->transform, "AbilityUpgradeBrain", {260.f, -10.f}, ItemPictures::Brain(),
        home.imgAbilityUpgradeBrain, home.textAbilityUpgradeBrainPrice);
  // Price named this object "TextAbilityUpgradeCoin", without the ending. The new name matches the
  // HomeManager field; the same is done for the other prices.
  home.textAbilityUpgradeCoinPrice->gameObject->name = "TextAbilityUpgradeCoinPrice";
  home.textAbilityUpgradeBrainPrice->gameObject->name = "TextAbilityUpgradeBrainPrice";
  Bar(scene, panel->transform, home.abilityUpgradeBackground, home.abilityUpgradeBar);
  home.btnAbilityUpgrade =
      Kit::Button(scene, "btnAbilityUpgrade", panel->transform, {0.f, -size.y * 0.5f + 80.f}, {320.f, 96.f},
                  "UPGRADE", Kit::BUY, [m] { m->UpgradeAbility(); });
  home.textAbilityUpgrade = ButtonLabel(home.btnAbilityUpgrade);
}

// This card serves both upgrading and selling, so some widgets share a place and only one of each
// such pair can be legible at a time.
void ItemDetail(engine::Scene& scene, HomeManager& home, engine::Transform* panelHome) {
  HomeManager* m = &home;
  engine::Image* panel =
      DetailsCard(scene, home.panelUpgradeSell, "panelUpgradeSell", panelHome, {1100.f, 700.f});
  home.panelUpgradeSell = panel;
  const Vector2 size = SizeOf(panel);
  Kit::CloseButton(scene, panel->transform, size, [m] { m->HideDetails(); });
  home.imgItem = Kit::Picture(scene, "ImgItem", panel->transform, {-270.f, 90.f}, {300.f, 220.f}, nullptr);
  home.textItemLevel =
      Kit::Label(scene, "TextItemLevel", panel->transform, {150.f, 170.f}, {560.f, 60.f}, "", 44.f);
  home.textItemDescription =
      Kit::Label(scene, "TextItemDescription", panel->transform, {150.f, 80.f}, {600.f, 60.f}, "", 38.f);
  // This has the same position and size as textItemDescription above, so the two are alternatives.
  home.textItemUpgradeDescription = Kit::Label(scene, "TextItemUpgradeDescription", panel->transform,
                                               {150.f, 80.f}, {600.f, 60.f}, "", 38.f);
  Price(scene, panel->transform, "ItemUpgradeCoin", {-60.f, -20.f}, ItemPictures::Coin(),
        home.imgItemUpgradeCoin, home.textItemUpgradeCoinPrice);
  Price(scene, panel->transform, "ItemUpgradeBrain", {200.f, -20.f}, ItemPictures::Brain(),
        home.imgItemUpgradeBrain, home.textItemUpgradeBrainPrice);
  // The sale price takes the exact place of the upgrade's coin price.
  Price(scene, panel->transform, "ItemSellCoin", {-60.f, -20.f}, ItemPictures::Coin(), home.imgItemSellCoin,
        home.textItemSellCoinPrice);
  home.textItemUpgradeCoinPrice->gameObject->name = "TextItemUpgradeCoinPrice";
  home.textItemUpgradeBrainPrice->gameObject->name = "TextItemUpgradeBrainPrice";
  home.textItemSellCoinPrice->gameObject->name = "TextItemSellCoinPrice";
  Bar(scene, panel->transform, home.itemUpgradeBackground, home.itemUpgradeBar);
  // The two buttons are 320 wide and centred at -190 and 190, which leaves a gap of 60 between
  // them.
  home.btnItemUpgrade =
      Kit::Button(scene, "btnItemUpgrade", panel->transform, {-190.f, -size.y * 0.5f + 80.f}, {320.f, 96.f},
                  "UPGRADE", Kit::BUY, [m] { m->UpgradeItem(); });
  home.textItemUpgrade = ButtonLabel(home.btnItemUpgrade);
  home.btnItemSell = Kit::Button(scene, "btnItemSell", panel->transform, {190.f, -size.y * 0.5f + 80.f},
                                 {320.f, 96.f}, "SELL", Kit::CLOSE, [m] { m->SellItem(); });
  home.textItemSell = ButtonLabel(home.btnItemSell);
}

// The yes and no buttons stand at a fixed height, so here the measured size matters only to the
// close button.
void RowDetail(engine::Scene& scene, HomeManager& home, engine::Transform* panelHome) {
  HomeManager* m = &home;
  engine::Image* panel = DetailsCard(scene, home.panelUnlockRow, "panelUnlockRow", panelHome, {900.f, 520.f});
  home.panelUnlockRow = panel;
  const Vector2 size = SizeOf(panel);
  Kit::CloseButton(scene, panel->transform, size, [m] { m->HideDetails(); });
  home.textUnlock = Kit::Label(scene, "TextUnlock", panel->transform, {0.f, 60.f}, {820.f, 80.f}, "", 42.f);
  home.btnUnlockRowYes = Kit::Button(scene, "btnUnlockRowYes", panel->transform, {-170.f, -100.f},
                                     {280.f, 96.f}, "YES", Kit::BUY, [m] { m->BuyRow(); });
  home.textUnlockRowYes = ButtonLabel(home.btnUnlockRowYes);
  // No and the close button do the same thing. This button isn't stored in HomeManager, since its
  // caption and callback are set here for good.
  Kit::Button(scene, "btnUnlockRowNo", panel->transform, {170.f, -100.f}, {280.f, 96.f}, "NO", Kit::CLOSE,
              [m] { m->HideDetails(); });
}

}  // namespace

// home.panelHome must be set before the call, because it is read at once and becomes the parent of
// whatever is created.
void BuildHomeDetailPanels(engine::Scene& scene, HomeManager& home) {
  engine::Transform* panelHome = home.panelHome->transform;
  if (!home.inventoryBackground) {
    // The backdrop takes every press behind a detail.
    home.inventoryBackground = MakeFullPanel(scene, "inventoryBackground", panelHome, Kit::BACKDROP);
    // It starts hidden and is made ahead of the cards, so that new cards follow it among
    // panelHome's children and are not covered by it.
    home.inventoryBackground->gameObject->SetActive(false);
  }
  RowDetail(scene, home, panelHome);
  ItemDetail(scene, home, panelHome);
  SkillDetail(scene, home, panelHome);
  AbilityDetail(scene, home, panelHome);
}

}  // namespace content
