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

// Reads a JSON file under the assets directory. A missing or malformed file is a broken build, not a
// player's problem: it throws std::runtime_error naming the file and the fault.
nlohmann::json LoadJson(std::string_view relativePath);

}  // namespace content
