#pragma once
// An object of a read stream: a class instance, a string, or a single-dimension array.

#include <cstdint>

#include "nrbf/NrbfFormat.h"

struct NrbfObject {
  enum class Kind : std::uint8_t { CLASS, STRING, ARRAY };

  Kind kind = Kind::CLASS;
  NrbfBinaryType elementType = NrbfBinaryType::OBJECT;   // ARRAY
  NrbfPrimitive elementPrimitive = NrbfPrimitive::NONE;  // ARRAY of primitives
  std::int32_t id = 0;
  std::uint32_t classIndex = 0;  // CLASS: into NrbfGraph::classes
  // CLASS: the members in record order; ARRAY: the elements; both in NrbfGraph::values.
  std::uint32_t firstValue = 0;
  std::uint32_t valueCount = 0;
  // STRING: the UTF-8 bytes in the stream.
  std::uint32_t textOffset = 0;
  std::uint32_t textLength = 0;
};
