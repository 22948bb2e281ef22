/*
 * Appends values to a public byte vector through calls that can be chained, without checking that
 * the result makes sense.
 */
#pragma once
// Builds streams byte by byte, including what no honest writer would write.

#include <cstdint>
#include <string_view>
#include <vector>

class RawStream {
 public:
  RawStream& U8(std::uint8_t value) {
    bytes.push_back(value);
    return *this;
  }
  RawStream& I32(std::int32_t value) {
    // Lowest byte first; the unsigned cast makes the shift work on the bit pattern, so -1 gives
    // four 0xFF bytes.
    for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
    return *this;
  }
  RawStream& Text(std::string_view text) {
    U8(static_cast<std::uint8_t>(text.size()));  // short texts only
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
  }
  RawStream& Header(std::int32_t rootId = 1) { return U8(0).I32(rootId).I32(-1).I32(1).I32(0); }
  RawStream& End() { return U8(11); }
  RawStream& Append(const std::vector<std::uint8_t>& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
    return *this;
  }

  std::vector<std::uint8_t> bytes;
};
