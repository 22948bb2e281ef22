/*
 * Copies the string SDL returns into a path, then frees it, since SDL leaves that to the caller.
 */
#include "backend/sdl/SdlPreferencePath.h"

#include <SDL.h>

namespace engine::sdl {

std::optional<std::filesystem::path> PreferencePath(const char* organisation, const char* application) {
  char* path = SDL_GetPrefPath(organisation, application);
  if (!path) return std::nullopt;
  std::filesystem::path result(path);
  SDL_free(path);
  return result;
}

}  // namespace engine::sdl
