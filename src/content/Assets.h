#pragma once
// Finds and reads the data files in assets/ (levels, waves, template values) that designers tune
// without recompiling.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

namespace content {

// The assets directory: $STICKSIEGE_ASSETS, else assets/ next to the executable or up to three
// folders above it, else the source tree's assets/ this build was made from.
const std::filesystem::path& AssetsDirectory();

// No number in the data files may be larger than this (or not finite): the largest tuning value is a few
// thousand. Fields with a tighter range check it where they are read (TemplateJson).
inline constexpr double ASSET_NUMBER_LIMIT = 100000;

// Reads a JSON file under the assets directory. A missing or malformed file, or one holding a number past
// ASSET_NUMBER_LIMIT, is a broken build, not a player's problem: it throws std::runtime_error whose message
// is "<file>: <what is wrong>", which the game prints as its last line before exiting with status 1.
// A file is parsed once while it stays unchanged on the disk (JsonFileCache); the reference stays valid
// for the run.
const nlohmann::json& LoadJson(std::string_view relativePath);

}  // namespace content
