// Damaged and hostile files never crash the reader, never make it allocate more than their size justifies,
// and always give the backup, the defaults, or the record the file really holds.

#include <gtest/gtest.h>

#include <algorithm>

#include "AllocationMeter.h"
#include "HostileStreams.h"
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

// The reader's budget for a stream of size bytes.
std::size_t Allowance(std::size_t size) {
  const NrbfLimits limits;
  return limits.memoryBytes + limits.memoryPerStreamByte * size;
}
constexpr std::size_t SLACK = std::size_t{64} * 1024;  // what the budget's estimates may miss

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
    const std::size_t peakBytes = PeakHeapBytes([&] { outcome = Decode(hostile.bytes); });
    EXPECT_LE(peakBytes, hostile.bytes.size() + Allowance(hostile.bytes.size()) + SLACK);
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
