#pragma once
// What the catalogue says of an owned item: its boost (none for pets and for names the catalogue
// does not know, such as one kept from another program's file), its price and its picture folders.

#include <optional>
#include <string>
#include <string_view>

#include "state/Item.h"
#include "tables/ItemBoost.h"

class ItemCatalogue {
 public:
  struct Entry {
    std::optional<ItemBoost> boost;
    int price = 0;  // coins; 0 for an item the shop does not sell
  };

  static Entry Find(const Item& item);
  // The price of a shop item of this kind and name; 0 when the shop does not sell it.
  static int Price(ITEM_TYPE type, std::string_view name);
  // The folder of the item's pictures by kind: "Guns", "Helmets", ... "Pets"; empty for other kinds.
  static std::string_view Folder(ITEM_TYPE type);

  // The boost's value at item level: shares grow by 0.005 a level, whole points by 1.
  static float EffectiveValue(const ItemBoost& boost, int level);
  static bool IsShare(BOOST_TYPE type);
  // "DEFENSE +4" or "GOLD +6%": what the boost gives now.
  static std::string NowText(const ItemBoost& boost, int level);
  // "DEFENSE +4 > +5" or "GOLD +6% > +6.5%": what one more level gives.
  static std::string PreviewText(const ItemBoost& boost, int level);

  // Prices of the item panel; P is the catalogue price, L the current level (divisions truncate).
  static int UpgradeCoinPrice(int price, int level) { return (price / 10) * (level + 1); }
  static int UpgradeBrainPrice(int level) { return 5 * (level + 1); }
  static int SellPrice(int price, int level) { return (price / 50) * (level + 1); }
  static constexpr int MAX_ITEM_LEVEL = 10;
};
