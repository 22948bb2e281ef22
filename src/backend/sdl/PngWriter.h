#pragma once
// Writes 8-bit RGB images as PNG files (deflate by zlib). The file appears whole or not at all.

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine::sdl {

class PngWriter {
 public:
  // rgb holds height rows of width × 3 bytes, each row stride bytes after the last. On failure
  // returns false and says why in error; an existing file at path is then left as it was.
  static bool WriteRgb(const std::string& path, int width, int height, const std::uint8_t* rgb,
                       std::size_t stride, std::string& error);
};

}  // namespace engine::sdl
