/*
 * Builds an ordered list of places for the font and picks the first that is a regular file. Find
 * and Candidates both use CandidatePaths, so an error message names the same places in the order
 * they were tried.
 */
#include "backend/sdl/FontLocator.h"

#include <SDL.h>

#include <filesystem>
#include <vector>

namespace engine::sdl {
namespace {

std::vector<std::filesystem::path> CandidatePaths() {
  std::vector<std::filesystem::path> out;
  if (char* base = SDL_GetBasePath()) {
    std::filesystem::path dir(base);
    // SDL hands this string to the caller to free; dir already holds its own copy.
    SDL_free(base);
    // The executable may sit a few folders below the build's root (build/src/app/sticksiege).
    for (int up = 0; up < 4 && !dir.empty(); ++up) {
      out.push_back(dir / "assets" / "fonts" / FontLocator::FONT_FILE);
      // SDL's base path ends in a separator, so the first step only removes that: /b/src/app/
      // gives /b/src/app twice, then /b/src and /b.
      const std::filesystem::path parent = dir.parent_path();
      if (parent == dir) break;
      dir = parent;
    }
  }
  out.emplace_back(STICKSIEGE_BUILD_FONT);
  out.emplace_back(STICKSIEGE_SYSTEM_FONT);
  return out;
}

}  // namespace

std::string FontLocator::Find() {
  for (const auto& path : CandidatePaths()) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) return path.string();
  }
  return {};
}

std::string FontLocator::Candidates() {
  std::string out;
  for (const auto& path : CandidatePaths()) {
    if (!out.empty()) out += ", ";
    out += path.string();
  }
  return out;
}

}  // namespace engine::sdl
