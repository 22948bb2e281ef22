// The committed corpus of the fuzzer (fuzz/corpus: inputs that once crashed a load or reached new code),
// the hostile streams and our own writer's files, each through the whole load path.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "HostileStreams.h"
#include "LoadPathExercise.h"
#include "SampleRecords.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "state/GameInfoEncoder.h"

namespace {

// The environment variable wins when set. Otherwise three parent steps lead from
// /a/tests/state/x.cpp to /a.
std::filesystem::path CorpusDir() {
  const char* source = std::getenv("STICKSIEGE_SOURCE_DIR");
  const std::filesystem::path root =
      source != nullptr ? std::filesystem::path(source)
                        : std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
  return root / "fuzz" / "corpus";
}

}  // namespace

TEST(LoadPathCorpusTest, EveryCommittedInputKeepsTheGameWhole) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(CorpusDir())) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // A directory is listed in no fixed order; sorting makes each run take the files in the same
  // one.
  std::sort(files.begin(), files.end());
  // An empty or wrong directory would otherwise pass without testing anything.
  ASSERT_GE(files.size(), 2u) << CorpusDir();
  TempDir dir;
  LoadPathExercise exercise(dir.Path());
  // One exercise serves all the files, since Run clears the save files first. It returns an empty
  // string when each check holds.
  for (const std::filesystem::path& file : files) {
    EXPECT_EQ(exercise.Run(ReadBytes(file)), "") << file.filename();
  }
}

TEST(LoadPathCorpusTest, HostileStreamsKeepTheGameWhole) {
  TempDir dir;
  LoadPathExercise exercise(dir.Path());
  for (const Hostile& hostile : HostileStreams()) EXPECT_EQ(exercise.Run(hostile.bytes), "") << hostile.name;
}

TEST(LoadPathCorpusTest, OurOwnFilesKeepTheGameWhole) {
  TempDir dir;
  LoadPathExercise exercise(dir.Path());
  GameInfo foreign = sample::DefaultRecord();
  // The catalogue has no ring9, and Gold below is past its cap of 30, so this record reads cleanly
  // but needs repairs.
  foreign.inventoryItems.emplace_back("Item9", ITEM_TYPE::RING, "ring9", 4, 1, true);
  foreign.skillLevel["Gold"] = 2147483647;
  for (const GameInfo& record : {sample::DefaultRecord(), sample::LargeRecord(), GameInfo(), foreign}) {
    EXPECT_EQ(exercise.Run(GameInfoEncoder::Encode(record)), "");
  }
}
