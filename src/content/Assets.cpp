#include "content/Assets.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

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

void CheckNumbers(const nlohmann::json& value, const std::string& pointer, const std::string& file) {
  if (value.is_number()) {
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > ASSET_NUMBER_LIMIT) {
      throw std::runtime_error(file + ": " + (pointer.empty() ? "the value" : pointer) + " is " +
                               value.dump() + ", outside -" + LIMIT_TEXT + ".." + LIMIT_TEXT);
    }
  } else if (value.is_object()) {
    for (const auto& [key, item] : value.items()) {
      std::string child = pointer;
      child += '/';
      child += key;
      CheckNumbers(item, child, file);
    }
  } else if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i)
      CheckNumbers(value[i], pointer + "/" + std::to_string(i), file);
  }
}

}  // namespace

nlohmann::json LoadJson(std::string_view relativePath) {
  const auto path = AssetsDirectory() / "data" / std::filesystem::path(relativePath);
  const std::string file = path.string();
  std::ifstream in(path);
  if (!in) throw std::runtime_error(file + ": missing or unreadable");
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(in, nullptr, true, true);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(file + ": not valid JSON: " + e.what());
  }
  CheckNumbers(json, "", file);
  return json;
}

}  // namespace content
