#pragma once
// A spread of numbers in [0, 1) for laying out scenery and confetti: the same on every run, and
// uncorrelated between neighbouring indices and salts (the game's random source is left to the game).

#include <cstdint>

namespace content {

inline float Scatter(int index, int salt) {
  std::uint32_t h =
      static_cast<std::uint32_t>(index) * 0x9E3779B1u ^ static_cast<std::uint32_t>(salt) * 0x85EBCA77u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

}  // namespace content
