#pragma once
// Streams no honest writer makes: damaged, hostile, or shaped to crash, hang or exhaust a reader.

#include <cstdint>
#include <vector>

struct Hostile {
  const char* name;
  std::vector<std::uint8_t> bytes;
  bool mayBeNoRecord;  // a root of another class, read cleanly
};

std::vector<Hostile> HostileStreams();
