// The save file: our writer and reader on the default and a large record (200 stars, 500 items), in memory
// (what bench/save-vs-binaryformatter compares with Mono's BinaryFormatter), through the files, and what a
// save point costs the frame with the background writer.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "SampleRecords.h"
#include "engine/core/Log.h"
#include "state/GameInfoDecoder.h"
#include "state/GameInfoEncoder.h"
#include "state/SaveLoadSystem.h"
#include "state/SaveWriter.h"

namespace {

const GameInfo& Record(bool large) {
  static const GameInfo DEFAULT_RECORD = sample::DefaultRecord();
  static const GameInfo LARGE_RECORD = sample::LargeRecord();
  return large ? LARGE_RECORD : DEFAULT_RECORD;
}

void Label(benchmark::State& state, std::size_t bytes) {
  state.SetLabel(std::to_string(bytes) + " bytes");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void Save(benchmark::State& state, bool large) {
  const GameInfo& record = Record(large);
  std::size_t size = 0;
  for ([[maybe_unused]] auto _ : state) {
    std::vector<std::uint8_t> bytes = GameInfoEncoder::Encode(record);
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  Label(state, size);
}

void Load(benchmark::State& state, bool large) {
  const std::vector<std::uint8_t> bytes = GameInfoEncoder::Encode(Record(large));
  for ([[maybe_unused]] auto _ : state) {
    std::optional<GameInfo> record = GameInfoDecoder::Decode(bytes);
    benchmark::DoNotOptimize(record);
  }
  Label(state, bytes.size());
}

// A data directory of its own under the temporary directory, removed afterwards.
class DataDir {
 public:
  DataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sticksiege-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~DataDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// SaveGame with its syncs, backup and rename: bound by the disk, shown for scale.
void SaveFile(benchmark::State& state, bool large) {
  DataDir dir;
  engine::Log log;
  SaveLoadSystem system(dir.Path(), log);
  system.SaveGame(Record(large));
  for ([[maybe_unused]] auto _ : state) system.SaveGame(Record(large));
}

// What a save point costs the frame: the encoding and the hand-over to the background writer, whose
// writing, syncing and renaming is waited for outside the timing.
void SaveFrame(benchmark::State& state, bool large) {
  DataDir dir;
  engine::Log log;
  SaveWriter writer;
  for ([[maybe_unused]] auto _ : state) {
    writer.Enqueue(dir.Path(), GameInfoEncoder::Encode(Record(large)), log);
    state.PauseTiming();
    writer.Flush(log);
    state.ResumeTiming();
  }
}

void LoadFile(benchmark::State& state, bool large) {
  DataDir dir;
  engine::Log log;
  SaveLoadSystem system(dir.Path(), log);
  system.SaveGame(Record(large));
  for ([[maybe_unused]] auto _ : state) {
    std::optional<GameInfo> record = system.LoadGame();
    benchmark::DoNotOptimize(record);
  }
}

}  // namespace

BENCHMARK_CAPTURE(Save, Default, false);
BENCHMARK_CAPTURE(Save, Large, true);
BENCHMARK_CAPTURE(Load, Default, false);
BENCHMARK_CAPTURE(Load, Large, true);
BENCHMARK_CAPTURE(SaveFile, Default, false)->UseRealTime();
BENCHMARK_CAPTURE(SaveFile, Large, true)->UseRealTime();
BENCHMARK_CAPTURE(SaveFrame, Default, false)->UseRealTime();
BENCHMARK_CAPTURE(SaveFrame, Large, true)->UseRealTime();
BENCHMARK_CAPTURE(LoadFile, Default, false);
BENCHMARK_CAPTURE(LoadFile, Large, true);

BENCHMARK_MAIN();
