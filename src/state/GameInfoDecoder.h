#pragma once
// Reads a GameInfo from an MS-NRBF stream, checking the shape of every member.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "nrbf/NrbfReader.h"
#include "state/GameInfo.h"

class GameInfoDecoder {
 public:
  // The stream's record, or none when its root is another class (whose name then goes to rootClass).
  // Throws NrbfError when the stream is damaged or hostile, or a member has a shape the game does not know.
  static std::optional<GameInfo> Decode(std::span<const std::uint8_t> bytes, std::string* rootClass = nullptr,
                                        const NrbfLimits& limits = {});
};
