/*
 * Turns the bytes of a serialization stream into a graph of objects, in one forward pass followed
 * by a check of references. Read takes the header, then top-level records until the message end;
 * ReadObject handles one object and recurses through ReadValueRecord for objects nested in members
 * or elements. Objects go into flat vectors in graph_ and point at each other by id, so a
 * reference may precede its target. Position, budget and graph are shared by all methods, and a
 * failure leaves by throwing NrbfError.
 */
#include "state/NrbfReader.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Includes the two class records without member types, so that they reach ReadObject and are
// refused there with a message of their own.
bool IsObjectRecord(std::uint8_t type) {
  switch (static_cast<NrbfRecordType>(type)) {
    case NrbfRecordType::CLASS_WITH_ID:
    case NrbfRecordType::SYSTEM_CLASS_WITH_MEMBERS:
    case NrbfRecordType::CLASS_WITH_MEMBERS:
    case NrbfRecordType::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES:
    case NrbfRecordType::CLASS_WITH_MEMBERS_AND_TYPES:
    case NrbfRecordType::BINARY_OBJECT_STRING:
    case NrbfRecordType::BINARY_ARRAY:
    case NrbfRecordType::ARRAY_SINGLE_PRIMITIVE:
    case NrbfRecordType::ARRAY_SINGLE_OBJECT:
    case NrbfRecordType::ARRAY_SINGLE_STRING:
      return true;
    default:
      return false;
  }
}

// Bytes of a primitive in the stream; Char and Decimal take at least one.
std::size_t MinimumSize(NrbfPrimitive type) {
  switch (type) {
    case NrbfPrimitive::INT16:
    case NrbfPrimitive::UINT16:
      return 2;
    case NrbfPrimitive::INT32:
    case NrbfPrimitive::UINT32:
    case NrbfPrimitive::SINGLE:
      return 4;
    case NrbfPrimitive::INT64:
    case NrbfPrimitive::UINT64:
    case NrbfPrimitive::DOUBLE:
    case NrbfPrimitive::TIME_SPAN:
    case NrbfPrimitive::DATE_TIME:
      return 8;
    default:
      return 1;
  }
}

// The fixed allowance plus a share per stream byte: with the default limits, 1000 bytes give
// 1048576 + 16000 = 1064576. The division tests for overflow before multiplying, and a sum that
// would not fit becomes the largest size_t.
std::size_t Budget(std::size_t streamBytes, const NrbfLimits& limits) {
  const std::size_t most = std::numeric_limits<std::size_t>::max();
  const std::size_t perByte = limits.memoryPerStreamByte;
  if (perByte != 0 && streamBytes > (most - limits.memoryBytes) / perByte) return most;
  return limits.memoryBytes + streamBytes * perByte;
}

}  // namespace

NrbfReader::NrbfReader(std::span<const std::uint8_t> bytes, NrbfLimits limits)
    : bytes_(bytes), limits_(limits), graph_(bytes, Budget(bytes.size(), limits)) {}

NrbfGraph NrbfReader::Read() {
  if (bytes_.empty()) throw NrbfError("the file is empty");
  // Room for what streams of this size usually hold, within a quarter of the budget; more is added as needed.
  const std::size_t share = graph_.budget.Left() / 4;
  // The guess is one object per 16 bytes and one value per 8, so a 1600-byte stream asks for 100
  // objects and 200 values unless the share allows fewer.
  graph_.budget.Reserve(graph_.objects, std::min(bytes_.size() / 16, share / sizeof(NrbfObject)));
  graph_.budget.Reserve(graph_.values, std::min(bytes_.size() / 8, share / sizeof(NrbfValue)));
  graph_.objectIndex.Reserve(std::min(bytes_.size() / 16, share / 16), graph_.budget);
  ReadHeader();
  for (;;) {
    const std::size_t at = pos_;
    const std::uint8_t type = ReadByte();
    // The message end is the only way out of this loop without an exception. Bytes after it are
    // not looked at, and a stream lacking it fails in ReadByte.
    if (type == static_cast<std::uint8_t>(NrbfRecordType::MESSAGE_END)) break;
    if (type == static_cast<std::uint8_t>(NrbfRecordType::BINARY_LIBRARY)) {
      ReadLibrary();
    } else if (IsObjectRecord(type)) {
      ReadObject(type, 0);
    } else {
      Fail(at, "record type " + std::to_string(type) + " cannot stand at the top of a stream");
    }
  }
  // Has to wait until all records are read, since references and library ids may name something
  // defined later in the stream.
  CheckReferences();
  // The graph is moved out, so a reader is good for one call of Read.
  return std::move(graph_);
}

void NrbfReader::Fail(std::size_t at, const std::string& message) const {
  throw NrbfError("at byte " + std::to_string(at) + ": " + message);
}

void NrbfReader::StreamEndsEarly(std::size_t count) const {
  throw NrbfError("the stream ends early, at byte " + std::to_string(bytes_.size()) + " of at least " +
                  std::to_string(pos_ + count));
}

// Negative ids are accepted; 0 alone is refused, because NrbfGraph::Find treats it as no object.
std::int32_t NrbfReader::ReadId() {
  const std::size_t at = pos_;
  const std::int32_t id = ReadInt32();
  if (id == 0) Fail(at, "an id is 0, which names no object");
  return id;
}

// Seven bits a byte, at most five bytes, at most 2^31 - 1.
std::int32_t NrbfReader::ReadLength() {
  const std::size_t at = pos_;
  std::uint32_t value = 0;
  for (int i = 0; i < 5; ++i) {
    const std::uint8_t b = ReadByte();
    // Four bytes fill bits 0 to 27, leaving three bits below the sign. A fifth byte above 0x07
    // would make the length negative or ask for a sixth byte.
    if (i == 4 && b > 0x07) break;
    value |= static_cast<std::uint32_t>(b & 0x7f) << (7 * i);
    if ((b & 0x80) == 0) return static_cast<std::int32_t>(value);
  }
  Fail(at, "a text length is out of range");
}

// Steps over the text without copying it and returns its offset, so a caller can refer to it in
// place. The length is held against the limit and the remaining bytes before pos_ moves.
std::size_t NrbfReader::SkipString(std::int32_t& length) {
  const std::size_t at = pos_;
  length = ReadLength();
  if (length > limits_.maxStringBytes) {
    Fail(at, "a text of " + std::to_string(length) + " bytes is longer than any the game keeps");
  }
  Need(static_cast<std::size_t>(length));
  const std::size_t start = pos_;
  pos_ += static_cast<std::size_t>(length);
  return start;
}

std::string NrbfReader::ReadString() {
  std::int32_t length = 0;
  const std::size_t start = SkipString(length);
  // Charged before the string is built, so a text beyond the budget throws without being copied.
  graph_.budget.Charge(static_cast<std::size_t>(length));
  return {reinterpret_cast<const char*>(bytes_.data() + start), static_cast<std::size_t>(length)};
}

NrbfBinaryType NrbfReader::ReadBinaryType() {
  const std::size_t at = pos_;
  const std::uint8_t type = ReadByte();
  if (type > static_cast<std::uint8_t>(NrbfBinaryType::PRIMITIVE_ARRAY)) {
    Fail(at, "unknown member type " + std::to_string(type));
  }
  return static_cast<NrbfBinaryType>(type);
}

// A primitive type that a value can have: not Null, not String, not the unused 4.
NrbfPrimitive NrbfReader::ReadPrimitiveType() {
  const std::size_t at = pos_;
  const std::uint8_t type = ReadByte();
  if (type == 0 || type == 4 || type > static_cast<std::uint8_t>(NrbfPrimitive::UINT64)) {
    Fail(at, "primitive type " + std::to_string(type) + " is not allowed here");
  }
  return static_cast<NrbfPrimitive>(type);
}

// Reads whatever follows a type byte for that type. primitive is written for the two primitive
// kinds and otherwise left as the caller set it; class names are skipped, as nothing here depends
// on them.
void NrbfReader::ReadTypeInfo(NrbfBinaryType type, NrbfPrimitive& primitive) {
  switch (type) {
    case NrbfBinaryType::PRIMITIVE:
    case NrbfBinaryType::PRIMITIVE_ARRAY:
      primitive = ReadPrimitiveType();
      break;
    case NrbfBinaryType::SYSTEM_CLASS:
      SkipString();
      break;
    case NrbfBinaryType::CLASS:
      SkipString();
      graph_.budget.Reserve(usedLibraries_, 1);
      // Kept for CheckReferences instead of being looked up now, because the library's own record
      // may come later.
      usedLibraries_.push_back(ReadId());
      break;
    default:
      break;
  }
}

// Consumes exactly the bytes of one value. Numbers are kept as raw bits without sign extension, so
// an Int16 of -1 is handed on as 65535 and a Single as its bit pattern; whoever uses the value
// must convert it by its type.
NrbfValue NrbfReader::ReadPrimitive(NrbfPrimitive type) {
  const std::size_t at = pos_;
  switch (type) {
    case NrbfPrimitive::BOOLEAN:
      return NrbfValue::Primitive(type, ReadByte() != 0 ? 1 : 0);
    case NrbfPrimitive::CHAR: {
      const std::uint8_t first = ReadByte();
      // The leading bits of the first byte tell how many bytes follow: 0xE2 is 1110 0010, so two
      // more. The following bytes are skipped unchecked, and the value is stored as 0 because the
      // character itself is not kept.
      const int extra = first < 0x80           ? 0
                        : (first >> 5) == 0x6  ? 1
                        : (first >> 4) == 0xe  ? 2
                        : (first >> 3) == 0x1e ? 3
                                               : -1;
      if (extra < 0) Fail(at, "a Char is not UTF-8");
      Need(static_cast<std::size_t>(extra));
      pos_ += static_cast<std::size_t>(extra);
      return NrbfValue::Primitive(type, 0);
    }
    case NrbfPrimitive::DECIMAL:
      // A Decimal is stored as text; it is stepped over to keep the position right, and its value
      // is recorded as 0.
      SkipString();
      return NrbfValue::Primitive(type, 0);
    case NrbfPrimitive::NONE:
    case NrbfPrimitive::NULL_VALUE:
    case NrbfPrimitive::STRING:
      Fail(at, "primitive type " + std::to_string(static_cast<int>(type)) + " has no value");
    default:
      switch (MinimumSize(type)) {
        case 1:
          return NrbfValue::Primitive(type, ReadLittleEndian<1>());
        case 2:
          return NrbfValue::Primitive(type, ReadLittleEndian<2>());
        case 4:
          return NrbfValue::Primitive(type, ReadLittleEndian<4>());
        default:
          return NrbfValue::Primitive(type, ReadLittleEndian<8>());
      }
  }
}

void NrbfReader::ReadHeader() {
  if (ReadByte() != static_cast<std::uint8_t>(NrbfRecordType::SERIALIZED_STREAM_HEADER)) {
    Fail(0, "not a serialization stream (no header record)");
  }
  graph_.rootId = ReadId();  // 0 means "no object": a stream must have a root
  ReadInt32();               // header id, unused
  const std::int32_t major = ReadInt32();
  const std::int32_t minor = ReadInt32();
  if (major != 1 || minor != 0) {
    Fail(13, "format version " + std::to_string(major) + "." + std::to_string(minor) + " is not 1.0");
  }
}

void NrbfReader::ReadLibrary() {
  const std::size_t at = pos_;
  const std::int32_t id = ReadId();
  SkipString();  // any library name: a file written by another program carries that program's name
  // Only the presence of the id matters, so the stored number is a plain 0. Libraries have their
  // own table, apart from the objects' ids.
  if (!libraries_.Add(id, 0, graph_.budget)) Fail(at, "two libraries have id " + std::to_string(id));
}

// Registers the id before the object's contents are read, so a duplicate is refused early. Returns
// a position, not a pointer, since nested objects can grow the vector and move its elements.
std::uint32_t NrbfReader::NewObject(std::int32_t id, NrbfObject::Kind kind) {
  const auto index = static_cast<std::uint32_t>(graph_.objects.size());
  if (!graph_.objectIndex.Add(id, index, graph_.budget))
    Fail(pos_, "two objects have id " + std::to_string(id));
  graph_.budget.Reserve(graph_.objects, 1);
  NrbfObject& object = graph_.objects.emplace_back();
  object.kind = kind;
  object.id = id;
  return index;
}

// Takes the whole run at once, so values of objects nested inside land behind it and each object's
// values stay contiguous.
std::uint32_t NrbfReader::NewValues(std::size_t count) {
  graph_.budget.Reserve(graph_.values, count);
  const auto first = static_cast<std::uint32_t>(graph_.values.size());
  graph_.values.resize(graph_.values.size() + count);
  return first;
}

std::int32_t NrbfReader::ReadObject(std::uint8_t type, int depth) {
  // The caller has already consumed the type byte, so the record starts one byte back.
  const std::size_t at = pos_ - 1;
  // Top-level records have depth 0 and each nesting adds one, so a limit of 64 lets depth 64
  // through and refuses 65. This bounds the recursion and with it the use of the call stack.
  if (depth > limits_.maxDepth) Fail(at, "records nest deeper than " + std::to_string(limits_.maxDepth));
  switch (static_cast<NrbfRecordType>(type)) {
    case NrbfRecordType::CLASS_WITH_ID: {
      const std::int32_t id = ReadId();
      const std::int32_t metadataId = ReadId();
      // The second id names an earlier object whose class layout is shared, not a class as such.
      // The pointer is valid until the next object is added, which is why classIndex is handed
      // over by value.
      const NrbfObject* metadata = graph_.Find(metadataId);
      if (metadata == nullptr || metadata->kind != NrbfObject::Kind::CLASS) {
        Fail(at, "object " + std::to_string(id) + " reuses the class of " + std::to_string(metadataId) +
                     ", which the stream has not defined");
      }
      return ReadClassValues(id, metadata->classIndex, depth);
    }
    case NrbfRecordType::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES:
    case NrbfRecordType::CLASS_WITH_MEMBERS_AND_TYPES: {
      const std::int32_t id = ReadId();
      const std::uint32_t classIndex =
          ReadClassInfo(static_cast<NrbfRecordType>(type) == NrbfRecordType::CLASS_WITH_MEMBERS_AND_TYPES);
      return ReadClassValues(id, classIndex, depth);
    }
    case NrbfRecordType::BINARY_OBJECT_STRING: {
      const std::int32_t id = ReadId();
      const std::uint32_t index = NewObject(id, NrbfObject::Kind::STRING);
      std::int32_t length = 0;
      // Only offset and length are stored; the text stays in the stream's bytes. SkipString fills
      // length, so the next line depends on this one having run.
      graph_.objects[index].textOffset = static_cast<std::uint32_t>(SkipString(length));
      graph_.objects[index].textLength = static_cast<std::uint32_t>(length);
      return id;
    }
    case NrbfRecordType::BINARY_ARRAY: {
      const std::int32_t id = ReadId();
      const std::uint8_t shape = ReadByte();
      const std::int32_t rank = ReadInt32();
      // Checked before reading on, because the code below takes one length and goes straight to
      // the element type, which fits no other shape or rank.
      if (shape != static_cast<std::uint8_t>(NrbfArrayShape::SINGLE) || rank != 1) {
        Fail(at, "only single-dimension arrays are supported");
      }
      const std::int32_t length = ReadInt32();
      const NrbfBinaryType elementType = ReadBinaryType();
      NrbfPrimitive primitive = NrbfPrimitive::NONE;
      ReadTypeInfo(elementType, primitive);
      return ReadArray(id, elementType, primitive, length, depth);
    }
    case NrbfRecordType::ARRAY_SINGLE_PRIMITIVE: {
      const std::int32_t id = ReadId();
      const std::int32_t length = ReadInt32();
      const NrbfPrimitive primitive = ReadPrimitiveType();
      return ReadArray(id, NrbfBinaryType::PRIMITIVE, primitive, length, depth);
    }
    case NrbfRecordType::ARRAY_SINGLE_OBJECT:
    case NrbfRecordType::ARRAY_SINGLE_STRING: {
      const std::int32_t id = ReadId();
      const std::int32_t length = ReadInt32();
      // Both kinds are read element by element in the same way; the difference is just the element
      // type noted on the array.
      const bool strings = static_cast<NrbfRecordType>(type) == NrbfRecordType::ARRAY_SINGLE_STRING;
      return ReadArray(id, strings ? NrbfBinaryType::STRING : NrbfBinaryType::OBJECT, NrbfPrimitive::NONE,
                       length, depth);
    }
    // Without member types there is no telling whether a member is raw primitive bytes or a
    // record, so its values could not be delimited.
    default:
      Fail(at, "class records without member types are not supported");
  }
}

std::uint32_t NrbfReader::ReadClassInfo(bool hasLibrary) {
  graph_.budget.Reserve(graph_.classes, 1);
  NrbfClassInfo info;
  info.name = ReadString();
  const std::size_t at = pos_;
  const std::int32_t count = ReadInt32();
  // Each member needs at least one byte for the length of its name, so a count above the remaining
  // bytes cannot be true and is refused before anything is allocated for it.
  if (count < 0 || count > limits_.maxMembers || static_cast<std::size_t>(count) > Remaining()) {
    Fail(at, "class " + info.name + " declares " + std::to_string(count) + " members");
  }
  graph_.budget.Charge(static_cast<std::size_t>(count), sizeof(NrbfMemberInfo));
  info.members.resize(static_cast<std::size_t>(count));
  for (NrbfMemberInfo& member : info.members) member.name = ReadString();
  for (NrbfMemberInfo& member : info.members) member.type = ReadBinaryType();
  for (NrbfMemberInfo& member : info.members) ReadTypeInfo(member.type, member.primitive);
  if (hasLibrary) {
    info.libraryId = ReadId();
    graph_.budget.Reserve(usedLibraries_, 1);
    usedLibraries_.push_back(info.libraryId);
  }
  graph_.classes.push_back(std::move(info));
  return static_cast<std::uint32_t>(graph_.classes.size() - 1);
}

std::int32_t NrbfReader::ReadClassValues(std::int32_t id, std::uint32_t classIndex, int depth) {
  const std::uint32_t index = NewObject(id, NrbfObject::Kind::CLASS);
  const std::size_t count = graph_.classes[classIndex].members.size();
  const std::uint32_t first = NewValues(count);
  // This reference must not be used once the loop starts, as a nested object can make the vector
  // reallocate.
  NrbfObject& object = graph_.objects[index];
  // Set before the members are read, because a nested record may reuse this object's class by its
  // id, as a list node whose next node sits inside it does.
  object.classIndex = classIndex;
  object.firstValue = first;
  object.valueCount = static_cast<std::uint32_t>(count);
  for (std::size_t i = 0; i < count; ++i) {
    // Nested records add classes and values, so both are looked up afresh each time.
    const NrbfMemberInfo& member = graph_.classes[classIndex].members[i];
    const NrbfPrimitive primitive = member.primitive;
    // Primitive members stand in the stream as bare bytes, all others as records. The nullptr
    // makes ReadValueRecord refuse a run of nulls, which could cover more than this one member.
    const NrbfValue value =
        member.type == NrbfBinaryType::PRIMITIVE ? ReadPrimitive(primitive) : ReadValueRecord(depth, nullptr);
    graph_.values[first + i] = value;
  }
  return id;
}

std::int32_t NrbfReader::ReadArray(std::int32_t id, NrbfBinaryType type, NrbfPrimitive primitive,
                                   std::int32_t length, int depth) {
  const std::size_t at = pos_;
  if (length < 0) Fail(at, "an array has length " + std::to_string(length));
  const auto count = static_cast<std::size_t>(length);
  // Dividing avoids an overflowing product: with 10 bytes left, at most 10 / 4 = 2 Int32 values
  // fit. Other element types skip this test, since a few bytes can stand for a long run of nulls;
  // for them the budget in NewValues sets the bound.
  if (type == NrbfBinaryType::PRIMITIVE && count > Remaining() / MinimumSize(primitive)) {
    Fail(at, "an array of " + std::to_string(length) + " values is longer than the rest of the stream");
  }
  const std::uint32_t index = NewObject(id, NrbfObject::Kind::ARRAY);
  const std::uint32_t first = NewValues(count);
  NrbfObject& object = graph_.objects[index];
  object.elementType = type;
  object.elementPrimitive = primitive;
  object.firstValue = first;
  object.valueCount = static_cast<std::uint32_t>(count);
  if (type == NrbfBinaryType::PRIMITIVE) {
    for (std::size_t i = 0; i < count; ++i) graph_.values[first + i] = ReadPrimitive(primitive);
    return id;
  }
  // Elements given as records; the values made room for are null until set.
  for (std::size_t i = 0; i < count;) {
    const std::size_t elementAt = pos_;
    // Reset for each element, because ReadValueRecord writes it only when it meets a run of nulls.
    std::int32_t nullRun = 0;
    const NrbfValue value = ReadValueRecord(depth, &nullRun);
    if (nullRun == 0) {
      graph_.values[first + i] = value;
      ++i;
    } else if (nullRun < 0 || static_cast<std::size_t>(nullRun) > count - i) {
      Fail(elementAt, "a run of " + std::to_string(nullRun) + " nulls does not fit its array");
    } else {
      i += static_cast<std::size_t>(nullRun);
    }
  }
  return id;
}

// Returns one value, reading a nested object whole and handing back a reference to its id. It
// loops because library records may stand in front of the value; each consumes bytes, so the loop
// ends with the stream at the latest.
NrbfValue NrbfReader::ReadValueRecord(int depth, std::int32_t* nullRun) {
  for (;;) {
    const std::size_t at = pos_;
    const std::uint8_t type = ReadByte();
    switch (static_cast<NrbfRecordType>(type)) {
      case NrbfRecordType::BINARY_LIBRARY:
        ReadLibrary();
        continue;
      case NrbfRecordType::OBJECT_NULL:
        return NrbfValue::Null();
      case NrbfRecordType::MEMBER_REFERENCE:
        // Not resolved here, so a reference may point forward or back to an object still being
        // read.
        return NrbfValue::Reference(ReadId());
      case NrbfRecordType::MEMBER_PRIMITIVE_TYPED:
        return ReadPrimitive(ReadPrimitiveType());
      case NrbfRecordType::OBJECT_NULL_MULTIPLE_256:
      case NrbfRecordType::OBJECT_NULL_MULTIPLE: {
        if (nullRun == nullptr) Fail(at, "a run of nulls stands for a member");
        *nullRun = static_cast<NrbfRecordType>(type) == NrbfRecordType::OBJECT_NULL_MULTIPLE_256
                       ? ReadByte()
                       : ReadInt32();
        // ReadArray takes 0 to mean a single value, so an empty run would wrongly count as one
        // null element.
        if (*nullRun == 0) Fail(at, "a run of no nulls");
        return NrbfValue::Null();
      }
      default:
        if (!IsObjectRecord(type))
          Fail(at, "record type " + std::to_string(type) + " cannot stand for a value");
        return NrbfValue::Reference(ReadObject(type, depth + 1));
    }
  }
}

// Once this has passed, each reference in the graph leads to an object that was read. It checks
// existence, not kind, and cycles are allowed, so code walking the graph must allow for both.
void NrbfReader::CheckReferences() {
  for (const std::int32_t library : usedLibraries_) {
    if (!libraries_.Contains(library)) {
      throw NrbfError("a class names library " + std::to_string(library) +
                      ", which the stream never defines");
    }
  }
  for (const NrbfValue& value : graph_.values) {
    if (value.IsReference() && !graph_.objectIndex.Contains(value.objectId)) {
      throw NrbfError("a value refers to object " + std::to_string(value.objectId) +
                      ", which the stream never defines");
    }
  }
  // No value needs to refer to the root, so the loop above would not notice its absence.
  if (graph_.Root() == nullptr) {
    throw NrbfError("the root object " + std::to_string(graph_.rootId) + " is missing");
  }
}
