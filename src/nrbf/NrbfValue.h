#pragma once
// One member or element value of a read stream: null, a primitive, or a reference to an object.

#include <bit>
#include <cstdint>

#include "nrbf/NrbfFormat.h"

struct NrbfValue {
  enum class Kind : std::uint8_t { NONE, PRIMITIVE, REFERENCE };

  Kind kind = Kind::NONE;
  NrbfPrimitive primitive = NrbfPrimitive::NONE;  // PRIMITIVE
  std::int32_t objectId = 0;                      // REFERENCE
  std::uint64_t bits = 0;  // PRIMITIVE: the little-endian bytes (Char and Decimal keep none)

  static NrbfValue Null() { return {}; }
  static NrbfValue Primitive(NrbfPrimitive type, std::uint64_t valueBits) {
    return {Kind::PRIMITIVE, type, 0, valueBits};
  }
  static NrbfValue Reference(std::int32_t id) { return {Kind::REFERENCE, NrbfPrimitive::NONE, id, 0}; }

  bool IsNull() const { return kind == Kind::NONE; }
  bool Is(NrbfPrimitive type) const { return kind == Kind::PRIMITIVE && primitive == type; }
  bool IsReference() const { return kind == Kind::REFERENCE; }

  bool AsBoolean() const { return bits != 0; }
  std::int32_t AsInt32() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)); }
  float AsSingle() const { return std::bit_cast<float>(static_cast<std::uint32_t>(bits)); }
};
