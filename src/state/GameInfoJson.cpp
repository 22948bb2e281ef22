#include "state/GameInfoJson.h"

#include <charconv>
#include <string>
#include <variant>

#include "state/GameInfoMembers.h"

namespace {

using Json = nlohmann::ordered_json;

// 0.1f prints as 0.1, not as the double 0.10000000149011612.
Json Float(float value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof(text), value);
  double shortest = 0;
  std::from_chars(text, written.ptr, shortest);
  return shortest;
}

Json Date(const DateTime& date) { return Json{{"ticks", date.ticks}, {"kind", DateTimeKindName(date.kind)}}; }

Json Date(const std::optional<DateTime>& date) { return date ? Date(*date) : Json(nullptr); }

template <typename V>
Json Map(const OrderedMap<V>& map) {
  Json object = Json::object();
  for (const auto& [key, value] : map) object[key] = value;
  return object;
}

Json Items(const std::vector<Item>& items) {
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

// One member's value, by the type of its field.
Json Value(bool value) { return value; }
Json Value(std::int32_t value) { return value; }
Json Value(float value) { return Float(value); }
Json Value(const DateTime& value) { return Date(value); }
Json Value(const std::optional<DateTime>& value) { return Date(value); }
Json Value(const std::vector<std::int32_t>& value) { return value; }
Json Value(const OrderedMap<bool>& value) { return Map(value); }
Json Value(const OrderedMap<std::int32_t>& value) { return Map(value); }
Json Value(const std::array<std::string, 2>& value) { return Json::array({value[0], value[1]}); }
Json Value(const std::vector<Item>& value) { return Items(value); }

}  // namespace

nlohmann::ordered_json GameInfoJson::ToJson(const GameInfo& record) {
  if (record.HasKeptItems()) return ToJson(record.AsWritten());  // as the file holds it
  Json json = Json::object();
  for (const GameInfoMember& member : GAME_INFO_MEMBERS) {
    std::visit([&](auto field) { json[std::string(member.name)] = Value(record.*field); }, member.field);
  }
  return json;
}
