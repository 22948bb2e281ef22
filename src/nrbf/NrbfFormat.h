#pragma once
// The record, member-type and primitive-type codes of the MS-NRBF binary format.

#include <cstdint>

enum class NrbfRecordType : std::uint8_t {
  SERIALIZED_STREAM_HEADER = 0,
  CLASS_WITH_ID = 1,
  SYSTEM_CLASS_WITH_MEMBERS = 2,
  CLASS_WITH_MEMBERS = 3,
  SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES = 4,
  CLASS_WITH_MEMBERS_AND_TYPES = 5,
  BINARY_OBJECT_STRING = 6,
  BINARY_ARRAY = 7,
  MEMBER_PRIMITIVE_TYPED = 8,
  MEMBER_REFERENCE = 9,
  OBJECT_NULL = 10,
  MESSAGE_END = 11,
  BINARY_LIBRARY = 12,
  OBJECT_NULL_MULTIPLE_256 = 13,
  OBJECT_NULL_MULTIPLE = 14,
  ARRAY_SINGLE_PRIMITIVE = 15,
  ARRAY_SINGLE_OBJECT = 16,
  ARRAY_SINGLE_STRING = 17,
};

// How a member or an array element is typed.
enum class NrbfBinaryType : std::uint8_t {
  PRIMITIVE = 0,
  STRING = 1,
  OBJECT = 2,
  SYSTEM_CLASS = 3,
  CLASS = 4,
  OBJECT_ARRAY = 5,
  STRING_ARRAY = 6,
  PRIMITIVE_ARRAY = 7,
};

enum class NrbfPrimitive : std::uint8_t {
  NONE = 0,  // not a primitive
  BOOLEAN = 1,
  BYTE = 2,
  CHAR = 3,
  DECIMAL = 5,
  DOUBLE = 6,
  INT16 = 7,
  INT32 = 8,
  INT64 = 9,
  SBYTE = 10,
  SINGLE = 11,
  TIME_SPAN = 12,
  DATE_TIME = 13,
  UINT16 = 14,
  UINT32 = 15,
  UINT64 = 16,
  NULL_VALUE = 17,
  STRING = 18,
};

// BinaryArray shapes; the game's records use only SINGLE.
enum class NrbfArrayShape : std::uint8_t { SINGLE = 0, JAGGED = 1, RECTANGULAR = 2 };
