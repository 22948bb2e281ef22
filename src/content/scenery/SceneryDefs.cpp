/*
 * Turns the scenery file into checked definitions. Load reads the top-level values and hands each
 * theme to ReadTheme, which passes the nested objects and lists on to the FromJson of their types.
 * Each reader starts from a default-built definition and gives its fields as fallbacks, so the
 * defaults live in the structs alone. A place string grows on the way down, and Fail puts it
 * before the message. The first bad value throws and ends the whole load, so a caller gets a
 * complete SceneryDef or none.
 */
#include "content/scenery/SceneryDefs.h"

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>
#include <string_view>

#include "content/Assets.h"
#include "content/templates/TemplateJson.h"

namespace content {
namespace {

constexpr const char* FILE_NAME = "scenery/themes.json";
// The spellings StripDef::FromJson accepts, matched exactly. The array size is written out, so a
// new look needs the count raised too.
constexpr std::array<std::string_view, 9> STRIP_LOOKS = {"mountains", "hills",     "trees", "dunes", "cacti",
                                                         "skyline",   "buildings", "poles", "rails"};
// Prop in PropPictures.cpp compares against the same strings and draws the wheel's stand for one
// it has no branch for, so a new look has to be added in both places.
constexpr std::array<std::string_view, 7> PROP_LOOKS = {"barn",    "house",   "waterTower", "pylon",
                                                        "pyramid", "balloon", "bigWheel"};

// Marked noreturn: callers go on after it as if the check had passed, with no return of their own.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw std::runtime_error(where + ": " + what);
}

void Positive(const TemplateJson& json, const char* key, float value) {
  // Written as a negated test so that NaN, which compares false with everything, is refused as
  // well.
  if (!(value > 0.f)) Fail(json.Where(), std::string("\"") + key + "\" must be above 0");
}

// A [low, high] pair with low ≤ high.
engine::Vector2 Range(const TemplateJson& json, const char* key, engine::Vector2 fallback) {
  const engine::Vector2 r = json.Vec2(key, fallback);
  // Equal ends pass, which pins the range to a single value.
  if (r.x > r.y) Fail(json.Where(), std::string("\"") + key + "\" must be [low, high]");
  return r;
}

// Calls read for each object of the list under key of object (none when absent).
void ForEachIn(const nlohmann::json& object, const char* key, const std::string& where,
               const std::function<void(const TemplateJson&)>& read) {
  const auto list = object.find(key);
  // Only an absent key counts as an empty list; a key that is there with null or a single object
  // fails below.
  if (list == object.end()) return;
  const std::string name = where + " " + key;
  if (!list->is_array()) Fail(name, "must be a list");
  for (std::size_t i = 0; i < list->size(); ++i) {
    const std::string at = name + "[" + std::to_string(i) + "]";
    if (!(*list)[i].is_object()) Fail(at, "must be an object");
    // The reader is a temporary that ends with this call, so read must copy what it wants to keep.
    read(TemplateJson((*list)[i], at));
  }
}

// Reads the object under key of object into def, keeping the defaults when it is absent.
template <class Def>
void ReadIn(const nlohmann::json& object, const char* key, const std::string& where, Def& def) {
  const auto it = object.find(key);
  if (it == object.end()) return;
  const std::string at = where + " " + key;
  if (!it->is_object()) Fail(at, "must be an object");
  // Replaces def whole: a key missing inside the object takes the struct's default, not what def
  // held before.
  def = Def::FromJson(TemplateJson(*it, at));
}

ThemeDef ReadTheme(const nlohmann::json& object, const std::string& where) {
  ThemeDef theme;
  const TemplateJson json(object, where);
  // The fallback is empty rather than the struct's "meadow", so that a theme without a name is
  // caught instead of passing under the default one.
  theme.name = json.String("name", "");
  if (theme.name.empty()) Fail(where, "a theme needs a \"name\"");
  const std::string at = where + " (" + theme.name + ")";
  // A second reader over the same object, now that the name is known, so that later messages carry
  // it: a bad third strip is reported at "scenery/themes.json themes[0] (meadow) strips[2]".
  const TemplateJson named(object, at);
  theme.sky = named.Color("sky", theme.sky);
  theme.eveningSky = named.Color("eveningSky", theme.eveningSky);
  theme.playerRim = named.Color("playerRim", theme.playerRim);
  theme.celestial = named.String("celestial", theme.celestial);
  if (theme.celestial != "sun" && theme.celestial != "moon" && theme.celestial != "none") {
    Fail(at, "\"celestial\" must be sun, moon or none");
  }
  theme.celestialPosition = named.Vec2("celestialPosition", theme.celestialPosition);
  // The order is kept, since a point's index is the level it belongs to.
  for (const auto& [x, y] : named.Keys("celestialPath")) theme.celestialPath.push_back({x, y});
  theme.eveningLight = named.Color("eveningLight", theme.eveningLight);
  theme.celestialDepth = named.Float("celestialDepth", theme.celestialDepth);
  theme.celestialColor = named.Color("celestialColor", theme.celestialColor);
  theme.celestialSortingOrder = named.Int("celestialSortingOrder", theme.celestialSortingOrder);
  ForEachIn(object, "strips", at,
            [&theme](const TemplateJson& j) { theme.strips.push_back(StripDef::FromJson(j)); });
  // Leaving out "clouds" or "birds" does not remove them: the defaults of 4 clouds and 3 birds
  // stay, and a theme without any has to set "count" to 0. The lists around them work the other
  // way, and an absent one adds nothing.
  ReadIn(object, "clouds", at, theme.clouds);
  ReadIn(object, "birds", at, theme.birds);
  ForEachIn(object, "kites", at,
            [&theme](const TemplateJson& j) { theme.kites.push_back(KiteDef::FromJson(j)); });
  ForEachIn(object, "windmills", at,
            [&theme](const TemplateJson& j) { theme.windmills.push_back(WindmillDef::FromJson(j)); });
  ForEachIn(object, "props", at,
            [&theme](const TemplateJson& j) { theme.props.push_back(PropDef::FromJson(j)); });
  ForEachIn(object, "vehicles", at,
            [&theme](const TemplateJson& j) { theme.vehicles.push_back(VehicleDef::FromJson(j)); });
  ReadIn(object, "deck", at, theme.deck);
  return theme;
}

}  // namespace

StripDef StripDef::FromJson(const TemplateJson& json) {
  StripDef def;
  def.name = json.String("name", def.name);
  def.look = json.String("look", def.look);
  // Checked after the fallback is applied, so the struct's default look has to be in the list as
  // well.
  if (std::find(STRIP_LOOKS.begin(), STRIP_LOOKS.end(), def.look) == STRIP_LOOKS.end()) {
    Fail(json.Where(), "unknown \"look\" " + def.look);
  }
  def.depth = json.Float("depth", def.depth);
  // Exactly 1 is refused while 0, which moves with the field, is allowed.
  if (def.depth < 0.f || def.depth >= 1.f)
    Fail(json.Where(), "\"depth\" must be from 0 up to (not including) 1");
  def.y = json.Float("y", def.y);
  def.height = json.Float("height", def.height);
  Positive(json, "height", def.height);
  def.partWidth = json.Float("partWidth", def.partWidth);
  Positive(json, "partWidth", def.partWidth);
  def.speed = json.Float("speed", def.speed);
  // 0 passes and gives a strip that does not scroll by itself.
  if (def.speed < 0.f) Fail(json.Where(), "\"speed\" must not be negative: the landscape runs to the right");
  def.color = json.Color("color", def.color);
  def.accent = json.Color("accent", def.accent);
  def.sortingOrder = json.Int("sortingOrder", def.sortingOrder);
  def.seed = json.Int("seed", def.seed);
  return def;
}

CloudsDef CloudsDef::FromJson(const TemplateJson& json) {
  CloudsDef def;
  def.count = json.Int("count", def.count);
  // 0 is a valid count and means no clouds.
  if (def.count < 0) Fail(json.Where(), "\"count\" must not be negative");
  def.heights = Range(json, "heights", def.heights);
  def.speeds = Range(json, "speeds", def.speeds);
  def.sizes = Range(json, "sizes", def.sizes);
  def.resetPosX = json.Float("resetPosX", def.resetPosX);
  def.color = json.Color("color", def.color);
  def.sortingOrder = json.Int("sortingOrder", def.sortingOrder);
  return def;
}

BirdsDef BirdsDef::FromJson(const TemplateJson& json) {
  BirdsDef def;
  def.count = json.Int("count", def.count);
  if (def.count < 0) Fail(json.Where(), "\"count\" must not be negative");
  def.heights = Range(json, "heights", def.heights);
  def.speeds = Range(json, "speeds", def.speeds);
  def.size = json.Float("size", def.size);
  Positive(json, "size", def.size);
  def.startPosX = json.Float("startPosX", def.startPosX);
  def.color = json.Color("color", def.color);
  def.sortingOrder = json.Int("sortingOrder", def.sortingOrder);
  return def;
}

bool LevelsShown::At(int place) const {
  // Levels are written from 1 and place counts from 0, hence the + 1. With levels {1, 4}, places 0
  // and 3 are shown and place 2 is not; an empty list shows the piece everywhere.
  return levels.empty() || std::find(levels.begin(), levels.end(), place + 1) != levels.end();
}

LevelsShown LevelsShown::FromJson(const TemplateJson& json) { return {json.Ints("levels", 1, 6)}; }

KiteDef KiteDef::FromJson(const TemplateJson& json) {
  KiteDef def;
  def.position = json.Vec2("position", def.position);
  def.size = json.Float("size", def.size);
  Positive(json, "size", def.size);
  def.color = json.Color("color", def.color);
  def.accent = json.Color("accent", def.accent);
  def.sortingOrder = json.Int("sortingOrder", def.sortingOrder);
  // Takes the same reader, so "levels" stands beside the kite's other keys and not in an object of
  // its own.
  def.shown = LevelsShown::FromJson(json);
  return def;
}

namespace {

// What a windmill and a landmark read alike: where it stands, its size and turn, its colours, its levels.
template <class Def>
Def ReadStandingProp(const TemplateJson& json, Def def) {
  // The def passed in supplies the fallbacks, so each type keeps its own: a windmill without
  // "rotateSpeed" turns at -20, a prop at 4. Fields not read here, such as a prop's look, come
  // back untouched.
  def.position = json.Vec2("position", def.position);
  def.depth = json.Float("depth", def.depth);
  if (def.depth < 0.f || def.depth >= 1.f)
    Fail(json.Where(), "\"depth\" must be from 0 up to (not including) 1");
  def.height = json.Float("height", def.height);
  Positive(json, "height", def.height);
  // Not checked, as the sign gives the direction of the turn.
  def.rotateSpeed = json.Float("rotateSpeed", def.rotateSpeed);
  def.color = json.Color("color", def.color);
  def.accent = json.Color("accent", def.accent);
  def.sortingOrder = json.Int("sortingOrder", def.sortingOrder);
  def.shown = LevelsShown::FromJson(json);
  return def;
}

}  // namespace

WindmillDef WindmillDef::FromJson(const TemplateJson& json) { return ReadStandingProp(json, WindmillDef{}); }

PropDef PropDef::FromJson(const TemplateJson& json) {
  PropDef def;
  def.look = json.String("look", def.look);
  if (std::find(PROP_LOOKS.begin(), PROP_LOOKS.end(), def.look) == PROP_LOOKS.end()) {
    Fail(json.Where(), "unknown \"look\" " + def.look);
  }
  // The look has to be set before this call, which carries it through to the result.
  return ReadStandingProp(json, std::move(def));
}

VehicleDef VehicleDef::FromJson(const TemplateJson& json) {
  VehicleDef def;
  def.look = json.String("look", def.look);
  if (def.look != "train" && def.look != "truck") Fail(json.Where(), "\"look\" must be train or truck");
  def.wagons = json.Int("wagons", def.wagons);
  // 0 is allowed and leaves a train with its engine alone.
  if (def.wagons < 0) Fail(json.Where(), "\"wagons\" must not be negative");
  def.y = json.Float("y", def.y);
  def.scale = json.Float("scale", def.scale);
  Positive(json, "scale", def.scale);
  def.speed = json.Float("speed", def.speed);
  // Stricter than a strip's speed: a vehicle at 0 would never get past the field.
  Positive(json, "speed", def.speed);
  def.color = json.Color("color", def.color);
  def.accent = json.Color("accent", def.accent);
  def.sortingOrder = json.Int("sortingOrder", def.sortingOrder);
  return def;
}

DeckDef DeckDef::FromJson(const TemplateJson& json) {
  DeckDef def;
  def.length = json.Float("length", def.length);
  Positive(json, "length", def.length);
  def.height = json.Float("height", def.height);
  Positive(json, "height", def.height);
  def.color = json.Color("color", def.color);
  def.trim = json.Color("trim", def.trim);
  def.wheel = json.Color("wheel", def.wheel);
  def.wheelRotateSpeed = json.Float("wheelRotateSpeed", def.wheelRotateSpeed);
  def.sortingOrder = json.Int("sortingOrder", def.sortingOrder);
  return def;
}

const ThemeDef* SceneryDef::Find(const std::string& theme) const {
  for (const ThemeDef& t : themes) {
    // Points into themes, so it holds only while this SceneryDef lives and its list is not
    // changed. The match is exact, case included.
    if (t.name == theme) return &t;
  }
  return nullptr;
}

SceneryDef SceneryDef::Load() {
  SceneryDef def;
  const nlohmann::json& file = LoadJson(FILE_NAME);
  const TemplateJson top(file, FILE_NAME);
  def.groundTop = top.Float("groundTop", def.groundTop);
  def.smoothing = top.Float("smoothing", def.smoothing);
  Positive(top, "smoothing", def.smoothing);
  // The whole object may be left out, which keeps the default bounds of -2 to 2.
  if (const auto camera = file.find("camera"); camera != file.end()) {
    if (!camera->is_object()) Fail(std::string(FILE_NAME) + " camera", "must be an object");
    const TemplateJson bounds(*camera, std::string(FILE_NAME) + " camera");
    def.cameraXMin = bounds.Float("xMin", def.cameraXMin);
    def.cameraXMax = bounds.Float("xMax", def.cameraXMax);
    // Compares the values after the defaults are filled in, so giving one end alone can fail:
    // "xMin" of 3 without "xMax" is above the default 2. Equal ends are allowed and hold the
    // camera at one x.
    if (def.cameraXMin > def.cameraXMax) Fail(bounds.Where(), "\"xMin\" must not be above \"xMax\"");
  }
  const auto themes = file.find("themes");
  // Unlike the other keys this one is required, and not empty: the first theme stands in for an
  // unknown name, so there has to be one. The type is tested before empty() is asked.
  if (themes == file.end() || !themes->is_array() || themes->empty()) {
    Fail(FILE_NAME, "\"themes\" must be a list of at least one theme");
  }
  for (std::size_t i = 0; i < themes->size(); ++i) {
    const std::string where = std::string(FILE_NAME) + " themes[" + std::to_string(i) + "]";
    if (!(*themes)[i].is_object()) Fail(where, "must be an object");
    ThemeDef theme = ReadTheme((*themes)[i], where);
    // Looked up before the theme is added, or it would find itself. Find returns the first match,
    // so a second theme of the same name could never be reached.
    if (def.Find(theme.name)) Fail(where, "the theme " + theme.name + " is there twice");
    def.themes.push_back(std::move(theme));
  }
  return def;
}

}  // namespace content
