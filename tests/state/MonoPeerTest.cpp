// Save files move both ways between the game and .NET's own BinaryFormatter (Mono's).

#include <gtest/gtest.h>

#include <cfloat>

#include "JsonDifference.h"
#include "MonoPeer.h"
#include "SampleRecords.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "state/GameInfoDecoder.h"
#include "state/GameInfoEncoder.h"
#include "state/GameInfoJson.h"
#include "state/SaveLoadSystem.h"

namespace {

using Json = nlohmann::ordered_json;

class MonoPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string whyNot;
    peer_ = MonoPeer::Get(whyNot);
    // Skipping in SetUp keeps the test body from running, so the tests use peer_ without a null
    // check.
    if (peer_ == nullptr) GTEST_SKIP() << whyNot;
  }

  void Peer(const std::string& arguments) {
    // A failed assertion leaves only this helper; the calling test goes on to its next step.
    std::string out, err;
    ASSERT_EQ(peer_->Run(arguments, out, err), 0) << arguments << ": " << err;
  }

  // The record in the file as .NET loads and prints it.
  Json DotNetDump(const std::filesystem::path& file) {
    std::string out, err;
    EXPECT_EQ(peer_->Run("dump '" + file.string() + "'", out, err), 0) << err;
    // Parsing with exceptions off turns text that is not JSON into a discarded value, which the
    // caller can test for.
    return Json::parse(out, nullptr, false);
  }

  const MonoPeer* peer_ = nullptr;
  TempDir dir_;
};

// Empty lists and maps, both optional dates, float and integer extremes, a text that needs escaping.
GameInfo OddRecord() {
  GameInfo g;
  g.mapLevel = -3;
  // An eighth of the smallest normal float is subnormal, so a writer or reader that flushes such
  // values to zero shows up.
  g.musicVolume = FLT_MIN / 8;
  g.sfxVolume = FLT_MAX;
  g.aimValue = 0.1f;
  g.exp = -1.5e-7f;
  g.firstLoginDate = {DateTime::MAX_TICKS, DateTimeKind::UTC};
  g.lastReceivedMinerCoinsDate = DateTime{0, DateTimeKind::UNSPECIFIED};
  g.lastReceivedDailyRewardDate = DateTime{639028656000000000LL, DateTimeKind::LOCAL};
  g.totalBrains = INT32_MIN;
  g.skillLevel.Add("tab\tquote\"back\\slash", 7);
  g.equippedGuns = {"", ""};
  // Kind 9 is NONE, and the id ends in a character that takes three bytes in UTF-8, so its byte
  // length differs from its character count.
  g.inventoryItems.emplace_back("Item\xE2\x82\xAC", static_cast<ITEM_TYPE>(9), "", -1, 0, true);
  return g;
}

}  // namespace

// Mono writes the file and the game's decoder reads it. The record is checked against the sample
// built in C++ and against Mono's own dump of the same file, so a mistake shared by decoder and
// sample still shows.
TEST_F(MonoPeerTest, RecordsWrittenByDotNetLoadFieldForField) {
  const struct {
    const char* mode;
    GameInfo expected;
  } cases[] = {{"write-default", sample::DefaultRecord()}, {"write-large", sample::LargeRecord()}};
  for (const auto& c : cases) {
    const std::filesystem::path file = dir_ / (std::string(c.mode) + ".bin");
    Peer(std::string(c.mode) + " '" + file.string() + "'");
    const std::optional<GameInfo> record = GameInfoDecoder::Decode(ReadBytes(file));
    ASSERT_TRUE(record) << c.mode;
    // The JSON comparison comes first because it returns a text naming the difference; the plain
    // equality after it covers the whole record.
    EXPECT_EQ(JsonDifference(GameInfoJson::ToJson(*record), GameInfoJson::ToJson(c.expected)), "") << c.mode;
    EXPECT_EQ(*record, c.expected) << c.mode;
    EXPECT_EQ(JsonDifference(GameInfoJson::ToJson(*record), DotNetDump(file)), "") << c.mode;
  }
}

TEST_F(MonoPeerTest, FilesWrittenByTheGameLoadInDotNet) {
  const struct {
    const char* name;
    GameInfo record;
  } cases[] = {{"default", sample::DefaultRecord()}, {"large", sample::LargeRecord()}, {"odd", OddRecord()}};
  for (const auto& c : cases) {
    const std::filesystem::path file = dir_ / (std::string(c.name) + ".bin");
    WriteBytes(file, GameInfoEncoder::Encode(c.record));
    const Json dotNet = DotNetDump(file);
    // Stop here when the dump was not JSON, since a comparison with a discarded value would say
    // nothing useful.
    ASSERT_FALSE(dotNet.is_discarded()) << c.name;
    EXPECT_EQ(JsonDifference(GameInfoJson::ToJson(c.record), dotNet), "") << c.name;
  }
}

// A full circle: the game encodes, .NET loads and saves again, and the game decodes the result.
// Both files are overwritten on the second pass.
TEST_F(MonoPeerTest, DotNetWritesOurFileBackAsTheSameRecord) {
  const GameInfo odd = OddRecord();
  for (const GameInfo& record : {sample::LargeRecord(), odd}) {
    WriteBytes(dir_ / "ours.bin", GameInfoEncoder::Encode(record));
    Peer("resave '" + (dir_ / "ours.bin").string() + "' '" + (dir_ / "theirs.bin").string() + "'");
    const std::optional<GameInfo> back = GameInfoDecoder::Decode(ReadBytes(dir_ / "theirs.bin"));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, record);
  }
}

TEST_F(MonoPeerTest, AnObjectOfAnotherClassWrittenByDotNetGivesNoRecordAndNoError) {
  // The file gets the save's own name, so LoadGame finds it and has to turn it down by its
  // content.
  Peer("write-other '" + (dir_ / "gameinfo.vornakel").string() + "'");
  engine::Log log;
  engine::LogCapture capture(log);
  EXPECT_EQ(SaveLoadSystem(dir_.Path(), log).LoadGame(), std::nullopt);
  EXPECT_EQ(capture.Count(engine::LogLevel::ERROR), 0);
  EXPECT_EQ(capture.Count(engine::LogLevel::INFO), 0);
}
