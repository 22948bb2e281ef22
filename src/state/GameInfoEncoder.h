#pragma once
// Writes a GameInfo as the MS-NRBF stream that .NET's BinaryFormatter writes for the same record.

#include <cstdint>
#include <string_view>
#include <vector>

#include "state/GameInfo.h"

class GameInfoEncoder {
 public:
  // The library that our class records name; a reader takes the classes whatever library a stream names.
  static constexpr std::string_view LIBRARY_NAME =
      "StickSiege, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

  static std::vector<std::uint8_t> Encode(const GameInfo& gameInfo);
};
