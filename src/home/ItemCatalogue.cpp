/*
 * Finds what the shop tables say of an item and turns its boost into the numbers and texts shown
 * for a level. Find picks the pair of price and boost tables by the item's kind, and Price goes
 * through it with a temporary item. The value and text methods look nothing up: they take a boost
 * already found, and IsShare decides which of two growth rules and text forms it gets. No state is
 * kept between calls.
 */
#include "home/ItemCatalogue.h"

#include <cmath>

#include "engine/core/TextFormat.h"
#include "tables/ShopItemsConstant.h"

namespace {

using engine::TextFormat;
using SIC = ShopItemsConstant;

// Looks the name up in one kind's tables without reporting a miss: unknown names are expected here.
template <typename Prices, typename Boosts>
ItemCatalogue::Entry Lookup(const Prices& prices, const Boosts& boosts, std::string_view name) {
  ItemCatalogue::Entry entry;
  // Boost and price are looked up separately, so a name found in only one table gives a
  // half-filled entry: no boost, or a price of 0.
  if (boosts.Contains(name)) entry.boost = boosts[name];
  if (prices.Contains(name)) entry.price = prices[name];
  return entry;
}

std::string Number(float value) { return TextFormat::PlainDecimal(value); }

}  // namespace

ItemCatalogue::Entry ItemCatalogue::Find(const Item& item) {
  switch (item.type) {
    case ITEM_TYPE::GUN:
      return Lookup(SIC::GUN_PRICES, SIC::GUN_BOOSTS, item.name);
    case ITEM_TYPE::HELMET:
      return Lookup(SIC::HELMET_PRICES, SIC::HELMET_BOOSTS, item.name);
    case ITEM_TYPE::ARMOR:
      return Lookup(SIC::ARMOR_PRICES, SIC::ARMOR_BOOSTS, item.name);
    case ITEM_TYPE::RING:
      return Lookup(SIC::RING_PRICES, SIC::RING_BOOSTS, item.name);
    case ITEM_TYPE::NECKLACE:
      return Lookup(SIC::NECKLACE_PRICES, SIC::NECKLACE_BOOSTS, item.name);
    case ITEM_TYPE::BOOT:
      return Lookup(SIC::BOOT_PRICES, SIC::BOOT_BOOSTS, item.name);
    case ITEM_TYPE::BACKPACK:
      return Lookup(SIC::BACKPACK_PRICES, SIC::BACKPACK_BOOSTS, item.name);
    default:
      // Pets and other kinds without tables end here, with no boost and a price of 0, the same
      // answer as for an unknown name.
      return {};
  }
}

int ItemCatalogue::Price(ITEM_TYPE type, std::string_view name) {
  Item item;
  item.type = type;
  item.name = std::string(name);
  return Find(item).price;
}

std::string_view ItemCatalogue::Folder(ITEM_TYPE type) {
  switch (type) {
    case ITEM_TYPE::GUN:
      return "Guns";
    case ITEM_TYPE::HELMET:
      return "Helmets";
    case ITEM_TYPE::ARMOR:
      return "Armors";
    case ITEM_TYPE::RING:
      return "Rings";
    case ITEM_TYPE::NECKLACE:
      return "Necklaces";
    case ITEM_TYPE::BOOT:
      return "Boots";
    case ITEM_TYPE::BACKPACK:
      return "Backpacks";
    case ITEM_TYPE::PET:
      return "Pets";
    default:
      return "";
  }
}

bool ItemCatalogue::IsShare(BOOST_TYPE type) {
  // These kinds hold fractions, 0.06 standing for 6%, and the texts multiply them by 100. The
  // other kinds count in whole points.
  return type == BOOST_TYPE::GOLD || type == BOOST_TYPE::EXP || type == BOOST_TYPE::DODGE;
}

float ItemCatalogue::EffectiveValue(const ItemBoost& boost, int level) {
  // A share of 0.05 at level 2 gives 0.05 + 0.01 = 0.06. In the other branch a boost of 3.7 at
  // level 1 loses its fraction first and gives 1 + 3 = 4.
  if (IsShare(boost.type)) return boost.value + 0.005f * static_cast<float>(level);
  return static_cast<float>(level) + std::trunc(boost.value);
}

std::string ItemCatalogue::NowText(const ItemBoost& boost, int level) {
  if (IsShare(boost.type)) {
    return TextFormat::Format("{0} +{1}%", BoostTypeName(boost.type),
                              Number(EffectiveValue(boost, level) * 100.f));
  }
  return TextFormat::Format("{0} +{1}", BoostTypeName(boost.type), Number(EffectiveValue(boost, level)));
}

std::string ItemCatalogue::PreviewText(const ItemBoost& boost, int level) {
  if (IsShare(boost.type)) {
    // The same sum as EffectiveValue for a share, so the left number agrees with NowText at this
    // level.
    const float now = boost.value + 0.005f * static_cast<float>(level);
    return TextFormat::Format("{0} +{1}% > +{2}%", BoostTypeName(boost.type), Number(now * 100.f),
                              Number((now + 0.005f) * 100.f));
  }
  const float now = EffectiveValue(boost, level);
  return TextFormat::Format("{0} +{1} > +{2}", BoostTypeName(boost.type), Number(now), Number(now + 1.f));
}
