#include "content/Assets.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/JsonFileCache.h"

namespace content {
namespace {

std::filesystem::path ExecutableDirectory() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : exe.parent_path();
}

std::filesystem::path FindAssets() {
  if (const char* env = std::getenv("STICKSIEGE_ASSETS"); env && *env) return env;
  std::filesystem::path dir = ExecutableDirectory();
  for (int up = 0; up <= 3; ++up) {
    if (std::filesystem::is_directory(dir / "assets" / "data")) return dir / "assets";
    dir = dir.parent_path();
  }
  return STICKSIEGE_SOURCE_ASSETS;
}

}  // namespace

const std::filesystem::path& AssetsDirectory() {
  static const std::filesystem::path DIR = FindAssets();
  return DIR;
}

namespace {

// Refuses a number no tuning value comes near: past it, physics and prices break (Box2D asserts on a body
// at 1e308, a speed of 1e30 tunnels through everything).
const std::string LIMIT_TEXT = std::to_string(static_cast<long long>(ASSET_NUMBER_LIMIT));

bool OutOfRange(const nlohmann::json& number) {
  const double value = number.get<double>();
  return !std::isfinite(value) || std::fabs(value) > ASSET_NUMBER_LIMIT;
}

// The first number out of range, depth first in the file's order, or nullptr. The keys and indices that lead
// to it are added to path on the way back (innermost first), so a good file builds no path at all.
const nlohmann::json* FindOutOfRange(const nlohmann::json& value, std::vector<std::string>& path) {
  if (value.is_number()) return OutOfRange(value) ? &value : nullptr;
  if (value.is_object()) {
    for (const auto& [key, item] : value.items()) {
      if (const nlohmann::json* bad = FindOutOfRange(item, path)) {
        path.push_back(key);
        return bad;
      }
    }
  } else if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (const nlohmann::json* bad = FindOutOfRange(value[i], path)) {
        path.push_back(std::to_string(i));
        return bad;
      }
    }
  }
  return nullptr;
}

void CheckNumbers(const nlohmann::json& root, const std::string& file) {
  std::vector<std::string> path;
  const nlohmann::json* bad = FindOutOfRange(root, path);
  if (!bad) return;
  std::string pointer;
  for (auto step = path.rbegin(); step != path.rend(); ++step) {
    pointer += '/';
    pointer += *step;
  }
  throw std::runtime_error(file + ": " + (pointer.empty() ? "the value" : pointer) + " is " + bad->dump() +
                           ", outside -" + LIMIT_TEXT + ".." + LIMIT_TEXT);
}

nlohmann::json ReadJsonFile(const std::filesystem::path& path) {
  const std::string file = path.string();
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(file + ": missing or unreadable");
  // The whole file at once: the parser reads a buffer several times faster than a stream, which it asks
  // for one character at a time.
  std::ostringstream text;
  text << in.rdbuf();
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text.view(), nullptr, true, true);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(file + ": not valid JSON: " + e.what());
  }
  CheckNumbers(json, file);
  return json;
}

}  // namespace

const nlohmann::json& LoadJson(std::string_view relativePath) {
  static JsonFileCache cache;
  return cache.Load(AssetsDirectory() / "data" / std::filesystem::path(relativePath), &ReadJsonFile);
}

}  // namespace content
