// `save dump` prints the record as one JSON object; `save check` tells a readable record from a damaged file.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "SampleRecords.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "state/GameInfoEncoder.h"
#include "state/SaveInspector.h"

namespace {

using Json = nlohmann::ordered_json;

// Exit code and both streams of one run, kept apart so that a test can tell on which stream a text
// arrived.
struct Output {
  int code;
  std::string out;
  std::string err;
};

Output Dump(const std::filesystem::path& file) {
  std::ostringstream out, err;
  const int code = SaveInspector::Dump(file, out, err);
  return {code, out.str(), err.str()};
}

Output Check(const std::filesystem::path& file) {
  std::ostringstream out, err;
  const int code = SaveInspector::Check(file, out, err);
  return {code, out.str(), err.str()};
}

}  // namespace

// The default record is varied in two places: a date of unspecified kind and one skill level. The
// miner coins date stays absent, so a single dump covers a local date, an unspecified one and a
// null.
TEST(SaveInspectorTest, DumpPrintsTheMembersInFileOrder) {
  TempDir dir;
  GameInfo record = sample::DefaultRecord();
  record.lastReceivedDailyRewardDate = DateTime{638200000000000000LL, DateTimeKind::UNSPECIFIED};
  record.skillLevel["Gold"] = 4;
  WriteBytes(dir / "save", GameInfoEncoder::Encode(record));
  const Output dump = Dump(dir / "save");
  ASSERT_EQ(dump.code, 0) << dump.err;
  EXPECT_TRUE(dump.err.empty());
  // Json is ordered_json, which keeps keys in the order they were parsed. The plain json type
  // sorts them by name and would hide a wrong order in the output.
  const Json json = Json::parse(dump.out);
  std::vector<std::string> keys;
  for (const auto& entry : json.items()) keys.push_back(entry.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"isHomeTutorialShowed",
                                            "isTutorialShowed",
                                            "mapLevel",
                                            "levelStars",
                                            "musicVolume",
                                            "sfxVolume",
                                            "aimValue",
                                            "firstLoginDate",
                                            "lastReceivedMinerCoinsDate",
                                            "lastReceivedDailyRewardDate",
                                            "receivedRewardLevels",
                                            "level",
                                            "totalCoins",
                                            "totalBrains",
                                            "exp",
                                            "skillUnlocked",
                                            "skillLevel",
                                            "skillPoints",
                                            "abilityUnlocked",
                                            "abilityLevel",
                                            "damageLevel",
                                            "mineLevel",
                                            "equippedGuns",
                                            "inventoryRowsUnlocked",
                                            "inventoryItems"}));
  // Ticks are 100 ns steps since 0001-01-01. The 739616 days up to 2026-01-01 give
  // 639028224000000000, and the 12 hours of the first login add 432000000000, which makes
  // 639028656000000000.
  EXPECT_EQ(json["firstLoginDate"].dump(), R"({"ticks":639028656000000000,"kind":"Local"})");
  EXPECT_TRUE(json["lastReceivedMinerCoinsDate"].is_null());
  EXPECT_EQ(json["lastReceivedDailyRewardDate"].dump(),
            R"({"ticks":638200000000000000,"kind":"Unspecified"})");
  EXPECT_EQ(json["musicVolume"].dump(), "0.5");
  EXPECT_EQ(json["abilityLevel"].dump(), R"({"Mine":0,"Grenade":0,"SUV":0})");
  EXPECT_EQ(json["skillLevel"]["Gold"], 4);
  // An empty gun slot is printed as an empty string, so the array keeps both slots and their
  // positions.
  EXPECT_EQ(json["equippedGuns"].dump(), R"(["ItemGunDefault",""])");
  EXPECT_EQ(
      json["inventoryItems"].dump(),
      R"([{"id":"ItemGunDefault","type":"GUN","name":"gun1","level":0,"requiredSpace":2,"isEquipped":true}])");
  // The one newline ends the output, so the whole record stays on a single line for tools that
  // read line by line.
  EXPECT_EQ(std::count(dump.out.begin(), dump.out.end(), '\n'), 1);
}

// The members are floats, while the parser reads numbers as doubles. Had the dump widened 0.1f to
// a double before printing, the text would be 0.10000000149011612, and the extra digits would
// survive parsing and show up here.
TEST(SaveInspectorTest, FloatsPrintInTheirShortestForm) {
  TempDir dir;
  GameInfo record = sample::LargeRecord();
  WriteBytes(dir / "save", GameInfoEncoder::Encode(record));
  const Json json = Json::parse(Dump(dir / "save").out);
  EXPECT_EQ(json["musicVolume"].dump(), "0.1");
  EXPECT_EQ(json["aimValue"].dump(), "0.3333333");
  EXPECT_EQ(json["exp"].dump(), "12345.678");
}

// Each row is one kind of file, and both commands run on it. A record that needs repair still
// counts as readable: exit code 0, with the repair as a warning on standard error. Files that
// yield no record give 1 and leave standard output empty.
TEST(SaveInspectorTest, CheckTellsAReadableRecordFromEverythingElse) {
  TempDir dir;
  const std::vector<std::uint8_t> good = GameInfoEncoder::Encode(sample::DefaultRecord());
  GameInfo shortStars = sample::DefaultRecord();
  // Ten stars make a list of the wrong length. The output counts this as 1 entry to repair,
  // because the list is repaired as a whole and not star by star.
  shortStars.levelStars.resize(10);
  WriteBytes(dir / "good", good);
  WriteBytes(dir / "repairable", GameInfoEncoder::Encode(shortStars));
  WriteBytes(dir / "empty", {});
  // Only the last byte is gone, so the members are all present and just the end of the stream is
  // missing. That must already count as damage.
  WriteBytes(dir / "cut", std::span(good).first(good.size() - 1));
  const struct {
    const char* file;
    int code;
    const char* out;
    const char* err;  // how standard error starts
  } cases[] = {
      {"good", 0, "good: a readable GameInfo record\n", ""},
      {"repairable", 0, "repairable: a readable GameInfo record (1 entry to repair on load)\n",
       "warning: Repaired game info: levelStars had 10 entries"},
      {"empty", 1, "", "Error loading game info : the file is empty\n"},
      {"cut", 1, "", "Error loading game info : the stream ends early"},
      {"missing", 1, "", "File not found.\n"},
  };
  for (const auto& c : cases) {
    const Output check = Check(dir / c.file);
    EXPECT_EQ(check.code, c.code) << c.file;
    EXPECT_EQ(check.out, c.out) << c.file;
    EXPECT_TRUE(check.err.starts_with(c.err)) << c.file << ": " << check.err;
    const Output dump = Dump(dir / c.file);
    EXPECT_EQ(dump.code, c.code) << c.file;
    // Both commands must explain a failure in the same words. For a readable record the error
    // texts are not compared, only the exit codes.
    if (c.code != 0) {
      EXPECT_EQ(dump.err, check.err) << c.file;
    }
  }
}
