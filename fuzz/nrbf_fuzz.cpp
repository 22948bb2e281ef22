// libFuzzer entry: any bytes as a save file. The reader must refuse or read them without a sanitizer report,
// and a record it reads must write and read back the same.

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/Log.h"
#include "state/GameInfoDecoder.h"
#include "state/GameInfoEncoder.h"
#include "state/GameInfoRepair.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    std::optional<GameInfo> record = GameInfoDecoder::Decode(std::span(data, size));
    if (!record) return 0;
    // Compared as bytes: a NaN read from the file is not equal to itself.
    const std::vector<std::uint8_t> written = GameInfoEncoder::Encode(*record);
    const std::optional<GameInfo> again = GameInfoDecoder::Decode(written);
    if (!again || GameInfoEncoder::Encode(*again) != written) __builtin_trap();
    engine::Log quiet;
    GameInfoRepair::Repair(*record, quiet);
  } catch (const NrbfError&) {
    // Refused: what the game logs as the error line.
  }
  return 0;
}
