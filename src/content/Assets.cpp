#include "content/Assets.h"

#include <unistd.h>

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
  static const std::filesystem::path dir = FindAssets();
  return dir;
}

nlohmann::json LoadJson(std::string_view relativePath) {
  const auto path = AssetsDirectory() / "data" / std::filesystem::path(relativePath);
  std::ifstream in(path);
  if (!in) throw std::runtime_error("missing asset file " + path.string());
  try {
    return nlohmann::json::parse(in, nullptr, true, true);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error("malformed asset file " + path.string() + ": " + e.what());
  }
}

}  // namespace content
