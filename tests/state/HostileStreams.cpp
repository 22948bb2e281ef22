/*
 * Builds a list of named byte streams that a save reader has to refuse or survive. Some are
 * written record by record with RawStream; others take the encoded default record and overwrite a
 * few bytes, so that all but one detail stays valid. NodeClass supplies a small class whose single
 * member can hold a null, a reference or a further object. The patched streams rely on the ids and
 * layout the encoder gives that record, so a change there can require new patterns here.
 */
#include "HostileStreams.h"

#include <algorithm>
#include <stdexcept>

#include "RawStream.h"
#include "SampleRecords.h"
#include "state/GameInfoEncoder.h"

namespace {

// Overwrites the first match of from in a copy of the bytes. The callers pass patterns of equal
// length, so nothing after the match moves and the lengths stored in the stream still hold.
std::vector<std::uint8_t> Patched(std::vector<std::uint8_t> bytes, const std::vector<std::uint8_t>& from,
                                  const std::vector<std::uint8_t>& to) {
  const auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
  // Without this throw a stale pattern would hand back the good stream, and the case would no
  // longer test its damage.
  if (at == bytes.end())
    throw std::logic_error("the good stream has changed: a patch finds nothing to patch");
  std::copy(to.begin(), to.end(), at);
  return bytes;
}

// A one-member system class record "N" whose member is typed Object.
RawStream& NodeClass(RawStream& s, std::int32_t id) {
  // The record ends before the member's value: the caller must write that next, such as U8(10) for
  // null.
  return s.U8(4).I32(id).Text("N").I32(1).Text("next").U8(2);
}

}  // namespace

std::vector<Hostile> HostileStreams() {
  const std::vector<std::uint8_t> good = GameInfoEncoder::Encode(sample::DefaultRecord());
  std::vector<Hostile> streams;
  const auto add = [&](const char* name, RawStream stream, bool mayBeNoRecord = false) {
    streams.push_back({name, std::move(stream.bytes), mayBeNoRecord});
  };

  // The null run covers exactly the 2147483647 declared entries, so the counts agree, and a few
  // bytes ask for an enormous array.
  add("null-packed giant array",
      RawStream().Header().U8(16).I32(1).I32(0x7fffffff).U8(14).I32(0x7fffffff).End());
  add("null-packed giant binary array",
      RawStream().Header().U8(7).I32(1).U8(0).I32(1).I32(0x7fffffff).U8(2).U8(14).I32(0x7fffffff).End());
  add("many small null runs", [] {
    RawStream s;
    s.Header().U8(16).I32(1).I32(0x7fffffff);
    // Each run adds 255 nulls in two bytes: 20000 runs make 5,100,000 entries out of 40,000 bytes,
    // with no single run looking large.
    for (int i = 0; i < 20000; ++i) s.U8(13).U8(255);
    return s.End();
  }());
  add("huge declared primitive array", RawStream().Header().U8(15).I32(1).I32(0x7fffffff).U8(8).End());
  // The length comes in groups of seven bits, lowest first: four 0xff bytes give 28 one bits and
  // 0x07 three more, which makes 2147483647. No text follows.
  add("huge declared text",
      RawStream().Header().U8(6).I32(1).U8(0xff).U8(0xff).U8(0xff).U8(0xff).U8(0x07).End());
  add("huge member count", RawStream().Header().U8(4).I32(1).Text("N").I32(0x7fffffff).End());
  add("10,000-deep nesting of classes", [] {
    RawStream s;
    NodeClass(s.Header(), 1);
    // NodeClass made object 1, so 9,999 more open here, each inside the one before. The single
    // null after the loop ends the innermost.
    for (int id = 2; id <= 10000; ++id) s.U8(1).I32(id).I32(1);  // ClassWithId reusing N, as the member value
    return s.U8(10).End();
  }());
  add("10,000-deep nesting of arrays", [] {
    RawStream s;
    s.Header();
    for (int id = 1; id <= 10000; ++id) s.U8(16).I32(id).I32(1);
    return s.U8(10).End();
  }());
  add(
      "self-reference",
      [] {
        // The bytes are well formed and the root is merely of class N, so reading it as no record
        // is allowed as well.
        RawStream s;
        NodeClass(s.Header(), 1);
        return s.U8(9).I32(1).End();
      }(),
      true);
  add("levelStars referring to the record itself",
      RawStream().Append(Patched(good, {9, 3, 0, 0, 0}, {9, 1, 0, 0, 0})));
  add("a cycle of two lists", [&] {
    // levelStars' _items refers back to levelStars.
    std::vector<std::uint8_t> bytes = good;
    // The id follows the 9 in little-endian order, so changing at[1] from 12 to 3 is enough to
    // redirect the reference.
    const std::vector<std::uint8_t> itemsRef = {9, 12, 0, 0, 0};
    const auto at = std::search(bytes.begin(), bytes.end(), itemsRef.begin(), itemsRef.end());
    if (at != bytes.end()) at[1] = 3;
    return RawStream().Append(bytes);
  }());
  add("duplicate object ids", RawStream().Header().U8(6).I32(1).Text("a").U8(6).I32(1).Text("b").End());
  add("duplicate class ids", [] {
    RawStream s;
    NodeClass(s.Header(), 1).U8(10);
    NodeClass(s, 1);
    return s.U8(10).End();
  }());
  add("duplicate library ids",
      RawStream().Header().U8(12).I32(2).Text("A").U8(12).I32(2).Text("B").U8(6).I32(1).Text("x").End());
  add("dangling reference", [] {
    RawStream s;
    NodeClass(s.Header(), 1);
    return s.U8(9).I32(99).End();
  }());
  add("dangling class metadata", RawStream().Header().U8(1).I32(1).I32(42).End());
  add("dangling library", RawStream().Header().U8(5).I32(1).Text("C").I32(0).I32(7).End());
  add("missing root", RawStream().Header(5).U8(6).I32(1).Text("x").End());
  add("negative array length", RawStream().Header().U8(15).I32(1).I32(-1).U8(8).End());
  add("negative binary array length", RawStream().Header().U8(7).I32(1).U8(0).I32(1).I32(-5).U8(1).End());
  add("negative rank", RawStream().Header().U8(7).I32(1).U8(0).I32(-1).End());
  add("negative null run", RawStream().Header().U8(16).I32(1).I32(4).U8(14).I32(-3).End());
  add("null run longer than its array", RawStream().Header().U8(16).I32(1).I32(4).U8(13).U8(5).End());
  add("negative member count", RawStream().Header().U8(4).I32(1).Text("N").I32(-1).End());
  // As in the huge text above, but 0x0f adds four one bits instead of three: the length is
  // 4294967295, too large for a signed 32-bit count.
  add("text length past 2^31",
      RawStream().Header().U8(6).I32(1).U8(0xff).U8(0xff).U8(0xff).U8(0xff).U8(0x0f).End());
  add("object id 0", RawStream().Header(0).U8(6).I32(0).Text("x").End());
  // Id 0 means "no object": refused wherever an id is read, never looked up.
  add("root id 0 beside a library", RawStream().Header(0).U8(12).I32(2).Text("L").End());
  add("class metadata id 0", RawStream().Header().U8(1).I32(1).I32(0).End());
  add("a good record whose header names root 0", [&] {
    std::vector<std::uint8_t> bytes = good;
    // Clearing the lowest byte is enough, because the other three bytes of a root id of 1 are
    // already zero.
    bytes[1] = 0;  // the root id, 1 in our files
    return RawStream().Append(bytes);
  }());
  add("library id 0",
      RawStream().Header().U8(12).I32(0).Text("L").U8(5).I32(1).Text("C").I32(0).I32(0).End());
  // Library 2 is declared and holds class C itself, so only the library of the member's class D is
  // wrong.
  add("class member of library 0", RawStream()
                                       .Header()
                                       .U8(12)
                                       .I32(2)
                                       .Text("L")
                                       .U8(5)
                                       .I32(1)
                                       .Text("C")
                                       .I32(1)
                                       .Text("m")
                                       .U8(4)
                                       .Text("D")
                                       .I32(0)
                                       .I32(2)
                                       .U8(10)
                                       .End());
  add("reference to object 0", [] {
    RawStream s;
    NodeClass(s.Header(), 1);
    return s.U8(9).I32(0).End();
  }());
  add("method call record", RawStream().Header().U8(21).I32(0).End());
  add("class without member types", RawStream().Header().U8(3).I32(1).Text("C").I32(0).I32(2).End());
  add("member primitive typed as a text", [] {
    RawStream s;
    NodeClass(s.Header(), 1);
    return s.U8(8).U8(18).End();
  }());
  add("unknown member type", RawStream().Header().U8(4).I32(1).Text("N").I32(1).Text("m").U8(9).End());
  add("wrong format version", RawStream().U8(0).I32(1).I32(-1).I32(2).I32(0).End());
  add("no header", RawStream().U8(6).I32(1).Text("x").End());
  // Dodge and Speed both have five letters, so the length byte stays true and the repeated key is
  // the only damage.
  add("a key twice",
      RawStream().Append(Patched(good, {5, 'D', 'o', 'd', 'g', 'e'}, {5, 'S', 'p', 'e', 'e', 'd'})));
  add("a member renamed", RawStream().Append(Patched(good, {8, 'm', 'a', 'p', 'L', 'e', 'v', 'e', 'l'},
                                                     {8, 'm', 'a', 'p', 'L', 'e', 'v', 'e', 'x'})));
  // The last byte is the highest. 0x88 and 0xbf share their top two bits, which mark the time as
  // local, and the 62 bits below become all ones.
  add("a date past the year 9999", [&] {
    // firstLoginDate, 2026-01-01 12:00 local, becomes the largest local tick count.
    return RawStream().Append(Patched(good, {0x00, 0xe0, 0x2c, 0x4a, 0x2d, 0x49, 0xde, 0x88},
                                      {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xbf}));
  }());
  return streams;
}
