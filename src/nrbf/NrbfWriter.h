#pragma once
// Appends MS-NRBF records and values to a byte buffer.

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "nrbf/NrbfFormat.h"

class NrbfWriter {
 public:
  // One member of a class record; className and libraryId only for SYSTEM_CLASS and CLASS members.
  struct Member {
    std::string_view name;
    NrbfBinaryType type = NrbfBinaryType::PRIMITIVE;
    NrbfPrimitive primitive = NrbfPrimitive::NONE;
    std::string_view className = {};
    std::int32_t libraryId = 0;
  };

  explicit NrbfWriter(std::size_t expectedBytes = 8192) { bytes_.reserve(expectedBytes); }

  void Header(std::int32_t rootId);
  void Library(std::int32_t id, std::string_view name);
  // A ClassWithMembersAndTypes record, or the SystemClass one for libraryId 0; the member values follow.
  void ClassWithMembersAndTypes(std::int32_t id, std::string_view name, std::span<const Member> members,
                                std::int32_t libraryId);
  // A class record that reuses the metadata of the record with metadataId; the member values follow.
  void ClassWithId(std::int32_t id, std::int32_t metadataId);
  void ObjectString(std::int32_t id, std::string_view text);
  void MemberReference(std::int32_t id);
  void ObjectNull();
  void PrimitiveTyped(NrbfPrimitive type, std::uint64_t bits);
  void ArraySinglePrimitive(std::int32_t id, std::span<const std::int32_t> values);
  // An ArraySingleString record; the length elements follow.
  void ArraySingleString(std::int32_t id, std::int32_t length);
  // A single-dimension BinaryArray of class or system-class elements; the elements follow.
  void BinaryArray(std::int32_t id, std::int32_t length, NrbfBinaryType type, std::string_view className,
                   std::int32_t libraryId);
  void MessageEnd();

  // Member values typed PRIMITIVE, written inline.
  void Boolean(bool value) { Byte(value ? 1 : 0); }
  void Int32(std::int32_t value) { LittleEndian(static_cast<std::uint32_t>(value), 4); }
  void Single(float value);
  void DateTime(std::uint64_t bits) { LittleEndian(bits, 8); }

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  void Byte(std::uint8_t value) { bytes_.push_back(value); }
  void Record(NrbfRecordType type) { Byte(static_cast<std::uint8_t>(type)); }
  void LittleEndian(std::uint64_t value, int count);
  void String(std::string_view text);

  std::vector<std::uint8_t> bytes_;
};
