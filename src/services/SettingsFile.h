#pragma once
// The settings file beside the save ("settings.json"): read at the start of every scene, written
// whole through a temporary file that replaces it in one step. A file that cannot be read gives the
// defaults with a warning and is kept aside as "settings.json.damaged"; a value out of its range or an
// unknown key name gives that one setting its default, also with a warning.

#include <filesystem>
#include <string>

#include "services/GameSettings.h"

namespace engine {
class Log;
}
class SaveFileSystem;

class SettingsFile {
 public:
  static constexpr const char* FILE_NAME = "settings.json";

  SettingsFile(std::filesystem::path directory, engine::Log& log);
  SettingsFile(std::filesystem::path directory, engine::Log& log, SaveFileSystem& files);

  std::filesystem::path Path() const { return directory_ / FILE_NAME; }
  // The settings in the file; the defaults when there is none yet (silently) or it is damaged.
  GameSettings Load();
  // Writes the settings; false (with an error in the log) when the file could not be written, in
  // which case the file on the disk is untouched.
  bool Save(const GameSettings& settings);

  static std::string ToJson(const GameSettings& settings);
  // Reads a file's text. A text that is not a JSON object throws std::invalid_argument; a bad value
  // inside one keeps its default and adds a line to warnings.
  static GameSettings FromJson(const std::string& text, std::string& warnings);

 private:
  std::filesystem::path directory_;
  engine::Log& log_;
  SaveFileSystem& files_;
};
