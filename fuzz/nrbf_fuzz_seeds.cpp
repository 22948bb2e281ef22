// Writes valid save files of our writer into a folder, the fuzzer's starting corpus.

#include <cstdio>
#include <fstream>
#include <string>

#include "SampleRecords.h"
#include "state/GameInfoEncoder.h"

// Builds four records, from an empty one to the large sample, and writes each one's encoding to a
// file named seed- plus its name in the folder given as the only argument. That folder must
// already exist, since opening a file does not create directories.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: nrbf_fuzz_seeds FOLDER\n");
    return 2;
  }
  GameInfo empty;
  GameInfo dated = sample::DefaultRecord();
  // The two dates differ in kind, so the corpus holds a UTC and a local one.
  dated.lastReceivedMinerCoinsDate = DateTime{638100000000000000LL, DateTimeKind::UTC};
  dated.lastReceivedDailyRewardDate = DateTime{638200000000000000LL, DateTimeKind::LOCAL};
  dated.inventoryItems.emplace_back("Item1767225600000", ITEM_TYPE::RING, "ring2", 3, 1, false);
  const struct {
    const char* name;
    GameInfo record;
  } seeds[] = {{"default", sample::DefaultRecord()},
               {"large", sample::LargeRecord()},
               {"empty", empty},
               {"dated", dated}};
  for (const auto& seed : seeds) {
    const std::vector<std::uint8_t> bytes = GameInfoEncoder::Encode(seed.record);
    std::ofstream file(std::string(argv[1]) + "/seed-" + seed.name, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  return 0;
}
