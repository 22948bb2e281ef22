#pragma once
// Where SDL keeps an application's private data on this desktop (its preference path).

#include <filesystem>
#include <optional>

namespace engine::sdl {

// The folder for organisation/application, created if missing; none when SDL cannot tell.
std::optional<std::filesystem::path> PreferencePath(const char* organisation, const char* application);

}  // namespace engine::sdl
