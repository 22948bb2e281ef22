// Records written by the game's encoder read back equal, whatever library name the stream gives the classes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <limits>

#include "SampleRecords.h"
#include "state/GameInfoDecoder.h"
#include "state/GameInfoEncoder.h"
#include "state/NrbfReader.h"
#include "state/NrbfWriter.h"

namespace {

// Leaves the containers empty but for two empty gun names. The negative level and the smallest
// 32-bit number must come back as they are: the codec corrects nothing.
GameInfo EmptyContainers() {
  GameInfo g;
  g.equippedGuns = {"", ""};
  g.mapLevel = -7;
  g.totalCoins = std::numeric_limits<std::int32_t>::min();
  return g;
}

GameInfo EdgeValues() {
  GameInfo g = sample::DefaultRecord();
  g.firstLoginDate = {DateTime::MAX_TICKS, DateTimeKind::UTC};
  // A date that is present with zero ticks, which must not read back as an absent one.
  g.lastReceivedMinerCoinsDate = DateTime{0, DateTimeKind::UNSPECIFIED};
  g.lastReceivedDailyRewardDate = DateTime{639028656000000000LL, DateTimeKind::LOCAL};
  g.musicVolume = FLT_MIN / 4;  // subnormal
  g.sfxVolume = FLT_MAX;
  g.aimValue = -0.25f;
  g.exp = 1e-7f;
  g.equippedGuns = {"", "ItemGunDefault"};
  // The name holds a character of three UTF-8 bytes, and 300 letters need a length prefix of two
  // bytes, as one byte reaches only to 127.
  g.inventoryItems.emplace_back("Item\xE2\x82\xAC", static_cast<ITEM_TYPE>(42), std::string(300, 'x'), -1, 0,
                                true);
  g.inventoryItems.emplace_back("ItemGunDefault", ITEM_TYPE::GUN, "gun1", 0, 2, false);  // same id twice
  return g;
}

// The stream with its library record renamed, as another program would write it.
std::vector<std::uint8_t> WithLibraryName(const std::vector<std::uint8_t>& stream, std::string_view name) {
  // Writes a new header and library record, then appends everything that follows the library
  // record in the given stream. The library keeps its id 2, so the classes that refer to it still
  // find it.
  NrbfWriter writer;
  writer.Header(1);
  writer.Library(2, name);
  std::vector<std::uint8_t> bytes = writer.Take();
  // The header takes 17 bytes, then come the record type (1), the library id (4), the length
  // prefix (1) and the name. The single prefix byte holds only while our own name is at most 127
  // bytes long; the new name may have any length.
  const std::size_t ourLibraryEnd = 17 + 1 + 4 + 1 + GameInfoEncoder::LIBRARY_NAME.size();
  bytes.insert(bytes.end(), stream.begin() + static_cast<std::ptrdiff_t>(ourLibraryEnd), stream.end());
  return bytes;
}

}  // namespace

TEST(CodecTest, RecordsReadBackEqual) {
  const struct {
    const char* name;
    GameInfo record;
  } cases[] = {{"default", sample::DefaultRecord()},
               {"large", sample::LargeRecord()},
               {"empty containers", EmptyContainers()},
               {"edge values", EdgeValues()}};
  for (const auto& c : cases) {
    const std::vector<std::uint8_t> bytes = GameInfoEncoder::Encode(c.record);
    const std::optional<GameInfo> back = GameInfoDecoder::Decode(bytes);
    ASSERT_TRUE(back) << c.name;
    EXPECT_EQ(*back, c.record) << c.name;
    // Encoding the decoded record must give the same bytes again, so nothing is lost or reordered
    // on the way.
    EXPECT_EQ(GameInfoEncoder::Encode(*back), bytes) << c.name << ": writing is deterministic";
  }
}

TEST(CodecTest, AnAbsentOptionalDateStaysAbsentNotZero) {
  GameInfo g = sample::DefaultRecord();
  // Only this date is set; the miner date stays absent in the default record. One stream thus
  // carries both cases side by side.
  g.lastReceivedDailyRewardDate = DateTime{0, DateTimeKind::UNSPECIFIED};
  const std::optional<GameInfo> back = GameInfoDecoder::Decode(GameInfoEncoder::Encode(g));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->lastReceivedMinerCoinsDate, std::nullopt);
  EXPECT_EQ(back->lastReceivedDailyRewardDate, (DateTime{0, DateTimeKind::UNSPECIFIED}));
}

TEST(CodecTest, StreamCarriesOurLibraryNameAndReadsUnderAnyOther) {
  const GameInfo large = sample::LargeRecord();
  const std::vector<std::uint8_t> ours = GameInfoEncoder::Encode(large);
  const std::string_view library = GameInfoEncoder::LIBRARY_NAME;
  // The name stands in the stream as plain bytes, so a search finds it.
  EXPECT_NE(std::search(ours.begin(), ours.end(), library.begin(), library.end()), ours.end());
  // The names differ in length, so the records after them shift and the decoder cannot lean on
  // fixed offsets.
  for (std::string_view other :
       {"NrbfPeer, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null",
        "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", "x"}) {
    const std::optional<GameInfo> back = GameInfoDecoder::Decode(WithLibraryName(ours, other));
    ASSERT_TRUE(back) << other;
    EXPECT_EQ(*back, large) << other;
  }
}

TEST(CodecTest, RootOfAnotherClassIsNoRecordAndNamesTheClass) {
  NrbfWriter writer;
  // The header names object 1 as the root, which is the id given to the class below.
  writer.Header(1);
  writer.Library(2, "Other, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
  const NrbfWriter::Member members[] = {{"quality", NrbfBinaryType::PRIMITIVE, NrbfPrimitive::INT32}};
  writer.ClassWithMembersAndTypes(1, "Settings", members, 2);
  writer.Int32(3);
  writer.MessageEnd();
  std::string rootClass;
  // A well-formed stream with another root gives no record rather than an error, and the class
  // name comes out through the second argument.
  EXPECT_EQ(GameInfoDecoder::Decode(writer.Bytes(), &rootClass), std::nullopt);
  EXPECT_EQ(rootClass, "Settings");

  NrbfWriter text;
  text.Header(1);
  text.ObjectString(1, "GameInfo");
  text.MessageEnd();
  EXPECT_EQ(GameInfoDecoder::Decode(text.Bytes(), &rootClass), std::nullopt);
  // The root is a string whose text happens to be GameInfo. The type is reported, not the text,
  // and it replaces the name left by the first stream.
  EXPECT_EQ(rootClass, "System.String");
}

TEST(CodecTest, TheGraphFindsOnlyObjectsThatWereRead) {
  const std::vector<std::uint8_t> bytes = GameInfoEncoder::Encode(sample::DefaultRecord());
  const NrbfGraph graph = NrbfReader(bytes).Read();
  ASSERT_NE(graph.Root(), nullptr);
  EXPECT_EQ(graph.Find(0), nullptr);  // "no object", never the first one read
  EXPECT_EQ(graph.Find(1000000), nullptr);
  // A reference to id 0 must lead nowhere too, just like the direct lookup.
  EXPECT_EQ(graph.Target(NrbfValue::Reference(0)), nullptr);
}
