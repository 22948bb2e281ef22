#pragma once
// An object of a read stream: a class instance, a string, or a single-dimension array.

#include <cstdint>
#include <string>
#include <vector>

#include "state/NrbfFormat.h"
#include "state/NrbfValue.h"

struct NrbfObject {
  enum class Kind : std::uint8_t { CLASS, STRING, ARRAY };

  Kind kind = Kind::CLASS;
  std::int32_t id = 0;
  std::uint32_t classIndex = 0;                         // CLASS: into NrbfGraph::classes
  NrbfBinaryType elementType = NrbfBinaryType::OBJECT;  // ARRAY
  NrbfPrimitive elementPrimitive = NrbfPrimitive::NONE;  // ARRAY of primitives
  std::string text;                                      // STRING
  std::vector<NrbfValue> values;                         // CLASS: members in record order; ARRAY: elements
};
