/*
 * Builds an ordered JSON object from a GameInfo, with helpers for floats, dates, maps and items.
 * The object keeps its keys in the order of insertion, so the order of the assignments in ToJson
 * is the order of the output.
 */
#include "state/GameInfoJson.h"

#include <charconv>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

// 0.1f prints as 0.1, not as the double 0.10000000149011612.
Json Float(float value) {
  // The longest shortest-form floats, such as -1.17549435e-38, take about 15 characters, so the
  // text fits. to_chars adds no terminator, so written.ptr marks the end.
  char text[32];
  const auto written = std::to_chars(text, text + sizeof(text), value);
  double shortest = 0;
  std::from_chars(text, written.ptr, shortest);
  return shortest;
}

Json Date(const DateTime& date) { return Json{{"ticks", date.ticks}, {"kind", DateTimeKindName(date.kind)}}; }

// Must stay below the plain overload. Above it, Date(*date) would turn the value back into an
// optional and call itself without end.
Json Date(const std::optional<DateTime>& date) { return date ? Date(*date) : Json(nullptr); }

template <typename V>
Json Map(const OrderedMap<V>& map) {
  // Starts as an object so that an empty map prints as {} and not as null.
  Json object = Json::object();
  for (const auto& [key, value] : map) object[key] = value;
  return object;
}

Json Items(const std::vector<Item>& items) {
  // Likewise, an empty inventory prints as [].
  Json array = Json::array();
  for (const Item& item : items) {
    array.push_back(Json{{"id", item.id},
                         {"type", ItemTypeName(item.type)},
                         {"name", item.name},
                         {"level", item.level},
                         {"requiredSpace", item.requiredSpace},
                         {"isEquipped", item.isEquipped}});
  }
  return array;
}

}  // namespace

nlohmann::ordered_json GameInfoJson::ToJson(const GameInfo& record) {
  // Ends after one step only if the record from AsWritten reports no kept items.
  if (record.HasKeptItems()) return ToJson(record.AsWritten());  // as the file holds it
  const GameInfo& g = record;
  Json json = Json::object();
  json["isHomeTutorialShowed"] = g.isHomeTutorialShowed;
  json["isTutorialShowed"] = g.isTutorialShowed;
  json["mapLevel"] = g.mapLevel;
  json["levelStars"] = g.levelStars;
  json["musicVolume"] = Float(g.musicVolume);
  json["sfxVolume"] = Float(g.sfxVolume);
  json["aimValue"] = Float(g.aimValue);
  json["firstLoginDate"] = Date(g.firstLoginDate);
  json["lastReceivedMinerCoinsDate"] = Date(g.lastReceivedMinerCoinsDate);
  json["lastReceivedDailyRewardDate"] = Date(g.lastReceivedDailyRewardDate);
  json["receivedRewardLevels"] = g.receivedRewardLevels;
  json["level"] = g.level;
  json["totalCoins"] = g.totalCoins;
  json["totalBrains"] = g.totalBrains;
  json["exp"] = Float(g.exp);
  json["skillUnlocked"] = Map(g.skillUnlocked);
  json["skillLevel"] = Map(g.skillLevel);
  json["skillPoints"] = g.skillPoints;
  json["abilityUnlocked"] = Map(g.abilityUnlocked);
  json["abilityLevel"] = Map(g.abilityLevel);
  json["damageLevel"] = g.damageLevel;
  json["mineLevel"] = g.mineLevel;
  // Both slots are written even when empty, so the position tells the slot.
  json["equippedGuns"] = Json::array({g.equippedGuns[0], g.equippedGuns[1]});
  json["inventoryRowsUnlocked"] = Map(g.inventoryRowsUnlocked);
  json["inventoryItems"] = Items(g.inventoryItems);
  return json;
}
