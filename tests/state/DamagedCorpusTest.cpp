// Damaged and hostile files never crash the reader, never make it allocate more than their size justifies,
// and always give the backup, the defaults, or the record the file really holds.

#include <gtest/gtest.h>

#include <algorithm>

#include "AllocationMeter.h"
#include "RawStream.h"
#include "SaveFixture.h"
#include "state/GameInfoDecoder.h"
#include "state/GameInfoEncoder.h"
#include "state/GameInfoRepair.h"

namespace {

// What reading a stream came to.
struct Outcome {
  enum Kind { ERROR, NO_RECORD, RECORD } kind;
  std::optional<GameInfo> record;
  std::string error;
};

Outcome Decode(const std::vector<std::uint8_t>& bytes) {
  try {
    std::optional<GameInfo> record = GameInfoDecoder::Decode(bytes);
    return {record ? Outcome::RECORD : Outcome::NO_RECORD, std::move(record), {}};
  } catch (const NrbfError& error) {
    return {Outcome::ERROR, std::nullopt, error.what()};
  }
}

std::vector<std::uint8_t> Patched(std::vector<std::uint8_t> bytes, const std::vector<std::uint8_t>& from,
                                  const std::vector<std::uint8_t>& to) {
  const auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
  EXPECT_NE(at, bytes.end());
  if (at != bytes.end()) std::copy(to.begin(), to.end(), at);
  return bytes;
}

// A one-member system class record "N" whose member is typed Object.
RawStream& NodeClass(RawStream& s, std::int32_t id) {
  return s.U8(4).I32(id).Text("N").I32(1).Text("next").U8(2);
}

struct Hostile {
  const char* name;
  std::vector<std::uint8_t> bytes;
  bool mayBeNoRecord;  // a root of another class, read cleanly
};

std::vector<Hostile> HostileStreams() {
  const std::vector<std::uint8_t> good = GameInfoEncoder::Encode(sample::DefaultRecord());
  std::vector<Hostile> streams;
  const auto add = [&](const char* name, RawStream stream, bool mayBeNoRecord = false) {
    streams.push_back({name, std::move(stream.bytes), mayBeNoRecord});
  };

  add("null-packed giant array",
      RawStream().Header().U8(16).I32(1).I32(0x7fffffff).U8(14).I32(0x7fffffff).End());
  add("null-packed giant binary array",
      RawStream().Header().U8(7).I32(1).U8(0).I32(1).I32(0x7fffffff).U8(2).U8(14).I32(0x7fffffff).End());
  add("many small null runs", [] {
    RawStream s;
    s.Header().U8(16).I32(1).I32(0x7fffffff);
    for (int i = 0; i < 20000; ++i) s.U8(13).U8(255);
    return s.End();
  }());
  add("huge declared primitive array", RawStream().Header().U8(15).I32(1).I32(0x7fffffff).U8(8).End());
  add("huge declared text",
      RawStream().Header().U8(6).I32(1).U8(0xff).U8(0xff).U8(0xff).U8(0xff).U8(0x07).End());
  add("huge member count", RawStream().Header().U8(4).I32(1).Text("N").I32(0x7fffffff).End());
  add("10,000-deep nesting of classes", [] {
    RawStream s;
    NodeClass(s.Header(), 1);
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
  add("text length past 2^31",
      RawStream().Header().U8(6).I32(1).U8(0xff).U8(0xff).U8(0xff).U8(0xff).U8(0x0f).End());
  add("object id 0", RawStream().Header(0).U8(6).I32(0).Text("x").End());
  // Id 0 means "no object": refused wherever an id is read, never looked up.
  add("root id 0 beside a library", RawStream().Header(0).U8(12).I32(2).Text("L").End());
  add("class metadata id 0", RawStream().Header().U8(1).I32(1).I32(0).End());
  add("a good record whose header names root 0", [&] {
    std::vector<std::uint8_t> bytes = good;
    bytes[1] = 0;  // the root id, 1 in our files
    return RawStream().Append(bytes);
  }());
  add("library id 0", RawStream().Header().U8(12).I32(0).Text("L").U8(5).I32(1).Text("C").I32(0).I32(0).End());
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
  add("a key twice",
      RawStream().Append(Patched(good, {5, 'D', 'o', 'd', 'g', 'e'}, {5, 'S', 'p', 'e', 'e', 'd'})));
  add("a member renamed", RawStream().Append(Patched(good, {8, 'm', 'a', 'p', 'L', 'e', 'v', 'e', 'l'},
                                                     {8, 'm', 'a', 'p', 'L', 'e', 'v', 'e', 'x'})));
  add("a date past the year 9999", [&] {
    std::vector<std::uint8_t> bytes = good;
    // firstLoginDate, 2026-01-01 12:00 local, becomes the largest local tick count.
    return RawStream().Append(Patched(bytes, {0x00, 0xe0, 0x2c, 0x4a, 0x2d, 0x49, 0xde, 0x88},
                                      {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xbf}));
  }());
  return streams;
}

constexpr std::size_t ALLOWANCE = std::size_t{1} << 20;  // the reader's budget
constexpr std::size_t SLACK = 64 * 1024;                 // what the budget's estimates may miss

}  // namespace

class DamagedCorpusTest : public SaveFixture {
 protected:
  void SetUp() override {
    backup_ = sample::DefaultRecord();
    backup_.totalCoins = 1234;
    WriteBytes(System().BackupPath(), GameInfoEncoder::Encode(backup_));
  }

  // Loads bytes as the save file, next to a good backup, and checks what the game gets.
  void ExpectBackupDefaultsOrTheRecord(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    const Outcome outcome = Decode(bytes);
    WriteBytes(System().SavePath(), bytes);
    ClearLog();
    const std::optional<GameInfo> loaded = System().LoadGame();
    switch (outcome.kind) {
      case Outcome::ERROR:
        EXPECT_EQ(loaded, backup_) << name;
        EXPECT_EQ(FirstError(), "Error loading game info : " + outcome.error) << name;
        break;
      case Outcome::NO_RECORD:
        EXPECT_EQ(loaded, std::nullopt) << name;
        EXPECT_EQ(Errors(), 0) << name;
        break;
      case Outcome::RECORD: {
        ASSERT_TRUE(loaded) << name;
        EXPECT_EQ(Errors(), 0) << name;
        // What the file holds, mended as a load mends it, and written again it reads the same.
        engine::Log quiet;
        GameInfo expected = *outcome.record;
        GameInfoRepair::Repair(expected, quiet);
        EXPECT_EQ(*loaded, expected) << name;
        EXPECT_EQ(GameInfoDecoder::Decode(GameInfoEncoder::Encode(*outcome.record)), outcome.record) << name;
        break;
      }
    }
  }

  GameInfo backup_;
};

TEST_F(DamagedCorpusTest, HostileStreamsAreRefusedWithinTheirMemoryAllowance) {
  for (const Hostile& hostile : HostileStreams()) {
    SCOPED_TRACE(hostile.name);
    Outcome outcome;
    const std::size_t peak = PeakHeapBytes([&] { outcome = Decode(hostile.bytes); });
    EXPECT_LE(peak, hostile.bytes.size() + ALLOWANCE + SLACK);
    if (hostile.mayBeNoRecord) {
      EXPECT_EQ(outcome.kind, Outcome::NO_RECORD) << outcome.error;
    } else {
      EXPECT_EQ(outcome.kind, Outcome::ERROR);
      EXPECT_FALSE(outcome.error.empty());
    }
    ExpectBackupDefaultsOrTheRecord(hostile.bytes, hostile.name);
  }
}

TEST_F(DamagedCorpusTest, EveryTruncationIsAnErrorAndTheBackupLoads) {
  const std::vector<std::uint8_t> large = GameInfoEncoder::Encode(sample::LargeRecord());
  for (std::size_t length = 0; length < large.size(); length += 1 + length % 13) {
    const std::vector<std::uint8_t> cut(large.begin(), large.begin() + static_cast<std::ptrdiff_t>(length));
    ASSERT_EQ(Decode(cut).kind, Outcome::ERROR) << length;
  }
  // Every length through the whole load, in memory; every eighth through the files as well.
  const std::vector<std::uint8_t> small = GameInfoEncoder::Encode(sample::DefaultRecord());
  for (std::size_t length = 0; length < small.size(); ++length) {
    const std::vector<std::uint8_t> cut(small.begin(), small.begin() + static_cast<std::ptrdiff_t>(length));
    ASSERT_EQ(Decode(cut).kind, Outcome::ERROR) << length;
    if (length % 8 == 0 || length + 8 > small.size()) {
      ExpectBackupDefaultsOrTheRecord(cut, "cut at " + std::to_string(length));
    }
  }
}

TEST_F(DamagedCorpusTest, EverySingleByteFlipGivesTheBackupTheDefaultsOrTheRecordItHolds) {
  const std::vector<std::uint8_t> good = GameInfoEncoder::Encode(sample::DefaultRecord());
  int loads = 0;
  for (const std::uint8_t mask : {std::uint8_t{0xff}, std::uint8_t{0x01}, std::uint8_t{0x80}}) {
    for (std::size_t at = 0; at < good.size(); ++at) {
      std::vector<std::uint8_t> flipped = good;
      flipped[at] ^= mask;
      const Outcome outcome = Decode(flipped);
      if (outcome.kind == Outcome::RECORD) {
        ASSERT_EQ(GameInfoDecoder::Decode(GameInfoEncoder::Encode(*outcome.record)), outcome.record) << at;
      }
      // Through the files as well: every flip that leaves no record, and every sixth of the others.
      if (outcome.kind == Outcome::NO_RECORD || at % 6 == 0) {
        ExpectBackupDefaultsOrTheRecord(flipped, "byte " + std::to_string(at) + " ^ " + std::to_string(mask));
        ++loads;
      }
      if (HasFatalFailure()) return;
    }
  }
  EXPECT_GT(loads, 0);
}

TEST_F(DamagedCorpusTest, TheFirstDamagedFileIsKeptAside) {
  const std::vector<std::uint8_t> first = {0, 1, 2, 3};
  WriteBytes(System().SavePath(), first);
  EXPECT_EQ(System().LoadGame(), backup_);
  WriteBytes(System().SavePath(), std::vector<std::uint8_t>{9});
  EXPECT_EQ(System().LoadGame(), backup_);
  EXPECT_EQ(ReadBytes(System().DamagedPath()), first);
}
