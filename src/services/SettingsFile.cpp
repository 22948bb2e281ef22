/*
 * Turns settings into indented JSON text and back, and moves that text to and from disk through
 * the SaveFileSystem it is given. Loading begins with default settings, and the Read helpers
 * overwrite a field only when the file holds a usable value, so one bad entry leaves the rest
 * alone. Their complaints gather in one string that Load logs together. Text that is not a JSON
 * object takes another path: an exception, which Load turns into defaults and an attempt to rename
 * the file.
 */
#include "services/SettingsFile.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "state/SaveFileSystem.h"

namespace {

constexpr std::size_t MAX_FILE_BYTES = std::size_t{64} * 1024;  // the file is a few hundred bytes

// Puts a line break between complaints but none before the first, so an empty string still means
// that nothing was wrong; Load tests for that.
void Warn(std::string& warnings, const std::string& line) {
  if (!warnings.empty()) warnings += "\n";
  warnings += line;
}

// The value comes in holding its default, which is also what the warning reports. A missing key is
// passed over silently; 1 or "true" in quotes is not a JSON boolean and draws the warning.
void ReadBool(const nlohmann::json& object, const char* key, bool& value, std::string& warnings) {
  const auto it = object.find(key);
  if (it == object.end()) return;
  if (it->is_boolean()) {
    value = it->get<bool>();
  } else {
    Warn(warnings, std::string("\"") + key + "\" is not true or false; using " + (value ? "true" : "false"));
  }
}

// Width and height stand or fall together. A file with windowWidth 1920 and no windowHeight keeps
// both default numbers and gets a warning; only when both are missing is nothing said.
void ReadWindow(const nlohmann::json& object, WindowSize& window, std::string& warnings) {
  const auto width = object.find("windowWidth");
  const auto height = object.find("windowHeight");
  if (width == object.end() && height == object.end()) return;
  const bool numbers = width != object.end() && height != object.end() && width->is_number_integer() &&
                       height->is_number_integer();
  if (numbers) {
    // Compared as 64-bit numbers before the cast to int: 4294968576 cut to 32 bits would become
    // 1280 and pass as a width.
    const auto w = width->get<std::int64_t>();
    const auto h = height->get<std::int64_t>();
    if (w >= GameSettings::MIN_WINDOW.width && w <= GameSettings::MAX_WINDOW.width &&
        h >= GameSettings::MIN_WINDOW.height && h <= GameSettings::MAX_WINDOW.height) {
      window = {static_cast<int>(w), static_cast<int>(h)};
      return;
    }
  }
  Warn(warnings, "the window size is not two whole numbers from 320x180 to 7680x4320; using " +
                     std::to_string(window.width) + "x" + std::to_string(window.height));
}

// Walks KEY_ACTIONS rather than the file's entries, so an id the table lacks is ignored without a
// warning, and keys are rebound in table order whatever the order in the file.
void ReadKeys(const nlohmann::json& object, KeyBindings& keys, std::string& warnings) {
  const auto it = object.find("keys");
  if (it == object.end()) return;
  if (!it->is_object()) {
    Warn(warnings, "\"keys\" is not an object; using the default keys");
    return;
  }
  for (const KeyActionDef& def : KEY_ACTIONS) {
    const auto entry = it->find(std::string(def.id));
    if (entry == it->end()) continue;
    // The string check comes first because get<std::string> throws on a number or a list, with an
    // exception type that Load does not catch.
    const std::optional<engine::Key> key =
        entry->is_string() ? engine::KeyFromName(entry->get<std::string>()) : std::nullopt;
    if (key) {
      keys.Rebind(def.action, *key);
    } else {
      Warn(warnings, "the key of \"" + std::string(def.id) + "\" is not a key's name; using " +
                         std::string(engine::KeyName(keys.KeyOf(def.action))));
    }
  }
}

}  // namespace

SettingsFile::SettingsFile(std::filesystem::path directory, engine::Log& log)
    : SettingsFile(std::move(directory), log, SaveFileSystem::Native()) {}

SettingsFile::SettingsFile(std::filesystem::path directory, engine::Log& log, SaveFileSystem& files)
    : directory_(std::move(directory)), log_(log), files_(files) {}

std::string SettingsFile::ToJson(const GameSettings& settings) {
  // An ordered_json keeps the order of insertion, where a plain json would sort the keys by name.
  nlohmann::ordered_json json;
  json["fullscreen"] = settings.fullscreen;
  json["windowWidth"] = settings.window.width;
  json["windowHeight"] = settings.window.height;
  json["vsync"] = settings.vsync;
  json["mouseAim"] = settings.mouseAim;
  nlohmann::ordered_json keys = nlohmann::ordered_json::object();
  for (const KeyActionDef& def : KEY_ACTIONS)
    keys[std::string(def.id)] = std::string(engine::KeyName(settings.keys.KeyOf(def.action)));
  json["keys"] = keys;
  return json.dump(2) + "\n";
}

GameSettings SettingsFile::FromJson(const std::string& text, std::string& warnings) {
  // The false turns off the parser's own exceptions; broken text comes back as a discarded value
  // and is reported as invalid_argument, the type Load catches.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) throw std::invalid_argument("it is not JSON");
  if (!json.is_object()) throw std::invalid_argument("it is not a JSON object");
  GameSettings settings;
  ReadBool(json, "fullscreen", settings.fullscreen, warnings);
  ReadWindow(json, settings.window, warnings);
  ReadBool(json, "vsync", settings.vsync, warnings);
  ReadBool(json, "mouseAim", settings.mouseAim, warnings);
  ReadKeys(json, settings.keys, warnings);
  return settings;
}

GameSettings SettingsFile::Load() {
  const std::filesystem::path path = Path();
  if (!files_.Exists(path)) return {};
  std::vector<std::uint8_t> bytes;
  std::string problem;
  if (const std::error_code error = files_.ReadAll(path, MAX_FILE_BYTES, bytes)) {
    problem = error.message();
  } else {
    try {
      std::string warnings;
      GameSettings settings = FromJson(std::string(bytes.begin(), bytes.end()), warnings);
      if (!warnings.empty()) log_.Warning("settings: " + path.string() + ": " + warnings);
      return settings;
    } catch (const std::invalid_argument& e) {
      problem = e.what();
    }
  }
  // Kept for the player to look at; the next change writes a fresh file.
  const std::filesystem::path aside = path.string() + ".damaged";
  // Rename returns an error code that is empty on success, so the negation is true when the file
  // was moved. A failed move only shortens the message; the defaults are returned either way.
  const bool kept = !files_.Rename(path, aside);
  log_.Warning("settings: " + path.string() + " cannot be read (" + problem + "); using the defaults" +
               (kept ? " (the file was kept as " + aside.string() + ")" : ""));
  return {};
}

// The text is synced to the temporary file before the rename, so the real name never points at a
// half-written file. The first error is the one kept, and it skips the steps after it, except
// Close.
bool SettingsFile::Save(const GameSettings& settings) {
  const std::string text = ToJson(settings);
  const std::filesystem::path path = Path();
  const std::filesystem::path temporary = path.string() + ".tmp";
  int handle = -1;
  std::error_code error = files_.OpenForWrite(temporary, handle);
  if (!error) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    error = files_.Write(handle, {data, text.size()});
    if (!error) error = files_.Sync(handle);
    // Runs even after a failed write, so the handle is not leaked; its own error counts only if
    // nothing failed earlier.
    const std::error_code closed = files_.Close(handle);
    if (!error) error = closed;
  }
  if (!error) error = files_.Rename(temporary, path);
  if (!error) error = files_.SyncDirectory(directory_);
  if (error) {
    files_.Remove(temporary);
    log_.Error("settings: cannot write " + path.string() + " (" + error.message() + ")");
    return false;
  }
  return true;
}
