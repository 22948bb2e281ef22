#pragma once
// Reads an MS-NRBF stream into a graph of objects, refusing whatever could crash, hang or exhaust memory.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "state/NrbfGraph.h"

// Bounds on what one stream may ask for; anything beyond them is refused as hostile.
struct NrbfLimits {
  // For the graph and the record made from it: a fixed allowance plus so much per byte of the stream. No
  // record our writer makes costs more than about 10 bytes of memory per byte of its file, so every file the
  // game writes reads (a save is at most 8 MiB), and a small file still cannot ask for much.
  std::size_t memoryBytes = std::size_t{1} << 20;
  std::size_t memoryPerStreamByte = 16;
  int maxDepth = 64;  // records nested inside member values
  std::int32_t maxStringBytes = 1 << 16;
  std::int32_t maxMembers = 1024;  // per class record
};

class NrbfReader {
 public:
  // The graph refers to bytes, which must outlive it.
  explicit NrbfReader(std::span<const std::uint8_t> bytes, NrbfLimits limits = {});

  // The whole stream, header to message end, with every reference resolved. Throws NrbfError, naming the
  // byte where reading stopped, for a damaged or hostile stream or a record shape outside the game's use.
  NrbfGraph Read();

 private:
  [[noreturn]] void Fail(std::size_t at, const std::string& message) const;
  void Need(std::size_t count) const {
    if (count > Remaining()) StreamEndsEarly(count);
  }
  [[noreturn]] void StreamEndsEarly(std::size_t count) const;
  std::size_t Remaining() const { return bytes_.size() - pos_; }
  std::uint8_t ReadByte() {
    Need(1);
    return bytes_[pos_++];
  }
  // The next size bytes as a little-endian number.
  template <std::size_t size>
  std::uint64_t ReadLittleEndian() {
    Need(size);
    std::uint64_t value = 0;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&value, bytes_.data() + pos_, size);
    } else {
      for (std::size_t i = 0; i < size; ++i) value |= static_cast<std::uint64_t>(bytes_[pos_ + i]) << (8 * i);
    }
    pos_ += size;
    return value;
  }
  std::int32_t ReadInt32() {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadLittleEndian<4>()));
  }
  std::int32_t ReadId();
  std::int32_t ReadLength();
  // A length-prefixed text; returns where its bytes start.
  std::size_t SkipString(std::int32_t& length);
  void SkipString() {
    std::int32_t length = 0;
    SkipString(length);
  }
  std::string ReadString();
  NrbfBinaryType ReadBinaryType();
  NrbfPrimitive ReadPrimitiveType();
  void ReadTypeInfo(NrbfBinaryType type, NrbfPrimitive& primitive);
  NrbfValue ReadPrimitive(NrbfPrimitive type);

  void ReadHeader();
  void ReadLibrary();
  std::uint32_t NewObject(std::int32_t id, NrbfObject::Kind kind);
  // Room for count values in the graph's run of values; returns where they start.
  std::uint32_t NewValues(std::size_t count);
  // Reads the record that starts with type; returns the id of the object it defines.
  std::int32_t ReadObject(std::uint8_t type, int depth);
  std::uint32_t ReadClassInfo(bool hasLibrary);
  std::int32_t ReadClassValues(std::int32_t id, std::uint32_t classIndex, int depth);
  std::int32_t ReadArray(std::int32_t id, NrbfBinaryType type, NrbfPrimitive primitive, std::int32_t length,
                         int depth);
  // A member or element value given as a record; nullRun, in arrays, receives the count of a null run.
  NrbfValue ReadValueRecord(int depth, std::int32_t* nullRun);
  void CheckReferences();

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  NrbfLimits limits_;
  NrbfGraph graph_;
  NrbfIdTable libraries_;
  std::vector<std::int32_t> usedLibraries_;
};
