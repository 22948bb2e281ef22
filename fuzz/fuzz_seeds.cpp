// Writes the fuzzers' starting corpus into a folder: valid save files of our writer and the hostile streams
// of the tests.

#include <cstdio>
#include <fstream>
#include <string>

#include "HostileStreams.h"
#include "SampleRecords.h"
#include "state/GameInfoEncoder.h"

namespace {

// Builds five records in memory, encodes each into a file named seed- plus its name, then copies
// the hostile streams beside them as numbered files. Write opens its files in binary mode, so no
// byte is translated on the way. The folder must already exist, since opening a file does not
// create directories.
void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  GameInfo empty;
  GameInfo dated = sample::DefaultRecord();
  // One date is UTC and the other local, so both kinds occur in the corpus.
  dated.lastReceivedMinerCoinsDate = DateTime{638100000000000000LL, DateTimeKind::UTC};
  dated.lastReceivedDailyRewardDate = DateTime{638200000000000000LL, DateTimeKind::LOCAL};
  dated.inventoryItems.emplace_back("Item1767225600000", ITEM_TYPE::RING, "ring2", 3, 1, false);
  GameInfo foreign = sample::DefaultRecord();
  foreign.inventoryItems.emplace_back("Item9", ITEM_TYPE::GUN, "gun9", 2, 2, true);
  // The equipped slot refers to the item by its id, so this text must match the item added above.
  foreign.equippedGuns[1] = "Item9";
  const struct {
    const char* name;
    GameInfo record;
  } seeds[] = {{"default", sample::DefaultRecord()},
               {"large", sample::LargeRecord()},
               {"empty", empty},
               {"dated", dated},
               {"foreign", foreign}};
  for (const auto& seed : seeds) Write(folder + "/seed-" + seed.name, GameInfoEncoder::Encode(seed.record));
  int index = 0;
  for (const Hostile& hostile : HostileStreams()) {
    // The fuzzers take inputs of at most 64 KiB.
    if (hostile.bytes.size() <= 65536) Write(folder + "/hostile-" + std::to_string(index), hostile.bytes);
    // Counts skipped streams too, so a file's number is the stream's position in the list.
    ++index;
  }
  return 0;
}
