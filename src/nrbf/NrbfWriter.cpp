/*
 * Builds an MS-NRBF stream by appending to one growing buffer: a record starts with its type byte,
 * then come its fields as little-endian integers and length-prefixed strings. Bytes come out in
 * call order and are not revisited, so the caller writes the header first, lets the values of a
 * class or array follow its record at once, and closes with MessageEnd. Ids and lengths are
 * written as given: keeping ids unique and supplying as many values as a record announces is up to
 * the caller.
 */
#include "nrbf/NrbfWriter.h"

#include <bit>

void NrbfWriter::Header(std::int32_t rootId) {
  Record(NrbfRecordType::SERIALIZED_STREAM_HEADER);
  Int32(rootId);
  Int32(-1);  // header id
  Int32(1);   // major version
  Int32(0);   // minor version
}

void NrbfWriter::Library(std::int32_t id, std::string_view name) {
  Record(NrbfRecordType::BINARY_LIBRARY);
  Int32(id);
  String(name);
}

void NrbfWriter::ClassWithMembersAndTypes(std::int32_t id, std::string_view name,
                                          std::span<const Member> members, std::int32_t libraryId) {
  // The system-class record has no library field, so this choice and the last line of the method
  // must test the same condition, or a reader loses its place.
  Record(libraryId == 0 ? NrbfRecordType::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES
                        : NrbfRecordType::CLASS_WITH_MEMBERS_AND_TYPES);
  Int32(id);
  String(name);
  Int32(static_cast<std::int32_t>(members.size()));
  // The format wants all names, then all types, then all the extra type information, so these
  // loops cannot be merged into one.
  for (const Member& member : members) String(member.name);
  for (const Member& member : members) Byte(static_cast<std::uint8_t>(member.type));
  for (const Member& member : members) {
    switch (member.type) {
      case NrbfBinaryType::PRIMITIVE:
      case NrbfBinaryType::PRIMITIVE_ARRAY:
        Byte(static_cast<std::uint8_t>(member.primitive));
        break;
      case NrbfBinaryType::SYSTEM_CLASS:
        String(member.className);
        break;
      case NrbfBinaryType::CLASS:
        String(member.className);
        Int32(member.libraryId);
        break;
      default:
        break;
    }
  }
  if (libraryId != 0) Int32(libraryId);
}

// The values that follow must match the members of the metadataId record in order and type, as
// nothing here repeats them.
void NrbfWriter::ClassWithId(std::int32_t id, std::int32_t metadataId) {
  Record(NrbfRecordType::CLASS_WITH_ID);
  Int32(id);
  Int32(metadataId);
}

void NrbfWriter::ObjectString(std::int32_t id, std::string_view text) {
  Record(NrbfRecordType::BINARY_OBJECT_STRING);
  Int32(id);
  String(text);
}

void NrbfWriter::MemberReference(std::int32_t id) {
  Record(NrbfRecordType::MEMBER_REFERENCE);
  Int32(id);
}

void NrbfWriter::ObjectNull() { Record(NrbfRecordType::OBJECT_NULL); }

void NrbfWriter::PrimitiveTyped(NrbfPrimitive type, std::uint64_t bits) {
  Record(NrbfRecordType::MEMBER_PRIMITIVE_TYPED);
  Byte(static_cast<std::uint8_t>(type));
  // The width must match the type, since the stream stores no size. Only types whose value takes
  // eight bytes may reach the default.
  switch (type) {
    case NrbfPrimitive::BOOLEAN:
      Byte(bits != 0 ? 1 : 0);
      break;
    case NrbfPrimitive::INT32:
    case NrbfPrimitive::SINGLE:
      LittleEndian(bits, 4);
      break;
    default:
      LittleEndian(bits, 8);
      break;
  }
}

void NrbfWriter::ArraySinglePrimitive(std::int32_t id, std::span<const std::int32_t> values) {
  Record(NrbfRecordType::ARRAY_SINGLE_PRIMITIVE);
  Int32(id);
  Int32(static_cast<std::int32_t>(values.size()));
  Byte(static_cast<std::uint8_t>(NrbfPrimitive::INT32));
  // Elements go in bare, without a record byte of their own: three values make 1 + 4 + 4 + 1 + 12
  // = 22 bytes in all.
  for (const std::int32_t value : values) Int32(value);
}

void NrbfWriter::ArraySingleString(std::int32_t id, std::int32_t length) {
  Record(NrbfRecordType::ARRAY_SINGLE_STRING);
  Int32(id);
  Int32(length);
}

void NrbfWriter::BinaryArray(std::int32_t id, std::int32_t length, NrbfBinaryType type,
                             std::string_view className, std::int32_t libraryId) {
  Record(NrbfRecordType::BINARY_ARRAY);
  Int32(id);
  Byte(static_cast<std::uint8_t>(NrbfArrayShape::SINGLE));
  Int32(1);  // rank
  Int32(length);
  Byte(static_cast<std::uint8_t>(type));
  String(className);
  if (type == NrbfBinaryType::CLASS) Int32(libraryId);
}

void NrbfWriter::MessageEnd() { Record(NrbfRecordType::MESSAGE_END); }

// The bit pattern is kept exactly: 1.0f is 0x3F800000 and is written as 00 00 80 3F.
void NrbfWriter::Single(float value) { LittleEndian(std::bit_cast<std::uint32_t>(value), 4); }

void NrbfWriter::LittleEndian(std::uint64_t value, int count) {
  std::uint8_t buffer[8];
  // Shifting gives the low byte first whatever the byte order of the machine: 300 in four bytes is
  // 2C 01 00 00. count may be at most 8, the size of the buffer.
  for (int i = 0; i < count; ++i) buffer[i] = static_cast<std::uint8_t>(value >> (8 * i));
  bytes_.insert(bytes_.end(), buffer, buffer + count);
}

// Length-prefixed: the byte count in seven-bit groups, then the UTF-8 bytes.
void NrbfWriter::String(std::string_view text) {
  auto length = static_cast<std::uint32_t>(text.size());
  // The low seven bits go first, and a set high bit says that more follow: 300 becomes AC 02. An
  // empty text is a single 0 byte.
  while (length >= 0x80) {
    Byte(static_cast<std::uint8_t>(length | 0x80));
    length >>= 7;
  }
  Byte(static_cast<std::uint8_t>(length));
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}
