/*
 * Takes one byte string through the life of a save file and returns a sentence about the first
 * rule it breaks, or an empty string. Run decodes the bytes alone first, which settles what a load
 * must give: the backup, nothing, or the repaired record. It then puts them on disk beside a good
 * backup, loads, runs the inspection tools, saves and loads again. The backup is made once, in the
 * constructor, and written afresh for each run.
 */
#include "LoadPathExercise.h"

#include <new>
#include <optional>
#include <sstream>

#include "SampleRecords.h"
#include "engine/core/Log.h"
#include "engine/platform/LocalClock.h"
#include "state/GameInfoConstant.h"
#include "state/GameInfoDecoder.h"
#include "state/GameInfoEncoder.h"
#include "state/GameInfoJson.h"
#include "state/GameInfoRepair.h"
#include "state/SaveInspector.h"
#include "state/SaveLoadSystem.h"

namespace {

void Put(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
  int handle = -1;
  SaveFileSystem& files = SaveFileSystem::Native();
  if (files.OpenForWrite(path, handle)) return;
  files.Write(handle, copy);
  files.Close(handle);
}

// Records compared as their files: a NaN read from a file is not equal to itself.
bool SameFile(const GameInfo& a, const GameInfo& b) {
  return GameInfoEncoder::Encode(a) == GameInfoEncoder::Encode(b);
}

// Holds the first error logged during its life; later ones do not replace it until Clear.
class ErrorCount {
 public:
  explicit ErrorCount(engine::Log& log)
      : log_(log), sink_(log.AddSink([this](engine::LogLevel level, std::string_view text) {
          if (level == engine::LogLevel::ERROR && first_.empty()) first_ = text;
        })) {}
  // The sink holds a pointer to this object, so it must be gone before the object is. Copying is
  // deleted for the same reason.
  ~ErrorCount() { log_.RemoveSink(sink_); }
  ErrorCount(const ErrorCount&) = delete;
  ErrorCount& operator=(const ErrorCount&) = delete;
  const std::string& First() const { return first_; }
  void Clear() { first_.clear(); }

 private:
  engine::Log& log_;
  int sink_;
  std::string first_;
};

}  // namespace

LoadPathExercise::LoadPathExercise(std::filesystem::path dir)
    : dir_(std::move(dir)), backup_(sample::DefaultRecord()) {
  // An unusual sum tells the backup apart from a plain default record.
  backup_.totalCoins = 4321;
  backupBytes_ = GameInfoEncoder::Encode(backup_);
}

std::string LoadPathExercise::Run(std::span<const std::uint8_t> file) {
  // The reader alone: a record it reads writes and reads back the same.
  enum class Read { ERROR, NO_RECORD, RECORD } read = Read::ERROR;
  std::optional<GameInfo> decoded;
  // Only NrbfError counts as a refusal, and it leaves read at ERROR. Running out of memory is a
  // failure of its own.
  try {
    decoded = GameInfoDecoder::Decode(file);
    read = decoded ? Read::RECORD : Read::NO_RECORD;
  } catch (const NrbfError&) {
  } catch (const std::bad_alloc&) {
    return "the reader ran out of memory: its budget let an allocation through";
  }
  if (decoded) {
    const std::vector<std::uint8_t> written = GameInfoEncoder::Encode(*decoded);
    std::optional<GameInfo> again;
    try {
      again = GameInfoDecoder::Decode(written);
    } catch (const NrbfError& error) {
      return std::string("a record it read, written again, does not read: ") + error.what();
    }
    if (!again || GameInfoEncoder::Encode(*again) != written)
      return "a record it read does not write back the same";
  }

  // A start: the file as the save, a good backup beside it.
  SaveLoadSystem saves(dir_, quiet_);
  // Files left by the previous Run could otherwise be loaded in place of this input.
  for (const std::filesystem::path& path :
       {saves.SavePath(), saves.BackupPath(), saves.DamagedPath(), saves.TemporaryPath()}) {
    SaveFileSystem::Native().Remove(path);
  }
  Put(saves.SavePath(), file);
  Put(saves.BackupPath(), backupBytes_);
  ErrorCount errors(quiet_);
  std::optional<GameInfo> loaded = saves.LoadGame();
  switch (read) {
    case Read::ERROR:
      if (!loaded || !SameFile(*loaded, backup_)) return "a damaged file did not give the backup";
      break;
    case Read::NO_RECORD:
      // The bytes were read without damage, so the backup must not step in either.
      if (loaded) return "a record of another class gave a record";
      break;
    case Read::RECORD: {
      GameInfo expected = *decoded;
      // The load repairs too, so the expected record needs the same step. Its warnings do not
      // disturb errors, which keeps the ERROR level only.
      GameInfoRepair::Repair(expected, quiet_);
      if (!loaded || !SameFile(*loaded, expected))
        return "a readable record did not load as it reads, repaired";
      if (!errors.First().empty()) return "a readable record logged an error: " + errors.First();
      break;
    }
  }

  // The tools a tester runs on the file.
  std::ostringstream out, err;
  // The output is not examined; the tools only have to get through the file.
  SaveInspector::Dump(saves.SavePath(), out, err);
  SaveInspector::Check(saves.SavePath(), out, err);
  const engine::FixedClock clock;
  GameInfo record = loaded ? std::move(*loaded) : GameInfoConstant::GetDefaultGameInfos(clock);
  // With the default handler, dump throws on text that is not valid UTF-8, which a record from
  // arbitrary bytes can contain.
  GameInfoJson::ToJson(record).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);

  // A save of what the game has, and the next start.
  errors.Clear();
  // Failure is judged by the log, so errors had to be cleared of what the first load may have
  // reported.
  saves.SaveGame(record);
  if (!errors.First().empty()) return "saving the loaded record failed: " + errors.First();
  const std::optional<GameInfo> next = saves.LoadGame();
  if (!errors.First().empty()) return "the saved record did not load cleanly: " + errors.First();
  if (!next || !SameFile(*next, record)) return "the saved record loaded as another";
  return {};
}
