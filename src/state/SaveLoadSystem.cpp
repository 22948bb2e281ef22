/*
 * Saves and loads the game record so that a save cut short leaves the former file in place. A save
 * is written whole to a temporary file and synced, the previous save is kept as a backup, and a
 * rename then puts the new file in its place. A load reads the save file and turns to the backup
 * when that file is damaged or cannot be read. File and decoding failures end up in the log, and
 * the caller sees at most an empty result.
 */
#include "state/SaveLoadSystem.h"

#include <new>
#include <utility>

#include "state/GameInfoConstant.h"
#include "state/GameInfoDecoder.h"
#include "state/GameInfoEncoder.h"
#include "state/GameInfoRepair.h"
#include "state/SaveWriter.h"

namespace {

constexpr std::string_view LOAD_ERROR = "Error loading game info : ";
constexpr std::string_view SAVE_ERROR = "Error saving game info : ";

std::string NameOf(const std::filesystem::path& path) { return path.filename().string(); }

}  // namespace

SaveLoadSystem::SaveLoadSystem(std::filesystem::path dataDir, engine::Log& log, SaveFileSystem& files)
    : dataDir_(std::move(dataDir)), log_(log), files_(files) {}

// The save and its companions share one directory, which the renames rely on: a rename cannot
// cross file systems.
std::filesystem::path SaveLoadSystem::Sibling(std::string_view suffix) const {
  return dataDir_ / (std::string(GameInfoConstant::fileName) + std::string(suffix));
}
std::filesystem::path SaveLoadSystem::SavePath() const { return Sibling(""); }
std::filesystem::path SaveLoadSystem::BackupPath() const { return Sibling(".bak"); }
std::filesystem::path SaveLoadSystem::DamagedPath() const { return Sibling(".damaged"); }
std::filesystem::path SaveLoadSystem::TemporaryPath() const { return Sibling(".tmp"); }

// An empty result stands for failure, already logged, and SaveGame then leaves the files alone.
std::vector<std::uint8_t> SaveLoadSystem::Encode(const GameInfo& gameInfos) {
  try {
    return GameInfoEncoder::Encode(gameInfos);
  } catch (const std::bad_alloc&) {
    log_.Error(std::string(SAVE_ERROR) + "out of memory");
    return {};
  }
}

void SaveLoadSystem::SaveGame(const GameInfo& gameInfos) {
  const std::vector<std::uint8_t> bytes = Encode(gameInfos);
  if (!bytes.empty()) SaveEncoded(bytes);
}

void SaveLoadSystem::SaveEncoded(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() > MAX_FILE_BYTES) {
    // What is written must load: the reader refuses files past this size.
    log_.Error(std::string(SAVE_ERROR) + "the record takes " + std::to_string(bytes.size()) +
               " bytes, more than a save may hold (" + std::to_string(MAX_FILE_BYTES) + ")");
    return;
  }
  if (const std::error_code error = files_.CreateDirectories(dataDir_)) {
    log_.Error(std::string(SAVE_ERROR) + "cannot create the data directory " + dataDir_.string() + ": " +
               error.message());
    return;
  }
  RemoveStaleTemporaries();
  const std::filesystem::path temporary = TemporaryPath();
  // Up to this point the current save is untouched, so a full disk costs the new save but not the
  // old one.
  if (std::string error = WriteWhole(temporary, bytes); !error.empty()) {
    files_.Remove(temporary);
    log_.Error(std::string(SAVE_ERROR) + error);
    return;
  }
  // Has to come before the rename, which replaces the previous file. Trouble in keeping the backup
  // is logged as a warning and does not stop the save.
  KeepPrevious();
  if (const std::error_code error = files_.Rename(temporary, SavePath())) {
    files_.Remove(temporary);
    log_.Error(std::string(SAVE_ERROR) + "cannot replace " + NameOf(SavePath()) + ": " + error.message());
    return;
  }
  // The new save is already in place, so there is nothing to undo; the rename may just not be on
  // the disk yet.
  if (const std::error_code error = files_.SyncDirectory(dataDir_)) {
    log_.Error(std::string(SAVE_ERROR) +
               "cannot sync the data directory, so the save may not outlast a power cut: " + error.message());
  }
}

std::optional<GameInfo> SaveLoadSystem::LoadGame() {
  // Comes before the file is looked for, so that a save still waiting in the writer is not
  // overlooked.
  SaveWriter::Instance().Flush(log_);
  const std::filesystem::path path = SavePath();
  if (!files_.Exists(path)) {
    // A new game, also with a backup beside it: deleting the save is how a player starts over. The backup
    // stands in only for a damaged file.
    log_.Info("File not found.");
    // Said plainly, since a first start's log is the first thing a new player may read.
    log_.Info("No saved game yet (" + path.string() + "), starting a new one.");
    return std::nullopt;
  }
  ReadOutcome outcome = Read(path);
  if (outcome.record) {
    GameInfoRepair::Repair(*outcome.record, log_);
    // The record is a member of a local object, which a plain return would copy; the move avoids
    // that.
    return std::move(outcome.record);
  }
  if (outcome.error.empty()) return std::nullopt;  // a record of another class: no record, and no fault
  log_.Error(std::string(LOAD_ERROR) + outcome.error);
  // A file that could not be read may read at the next start; it stays where it is until a save replaces it.
  if (!outcome.unread) KeepDamaged(outcome);
  return LoadBackup("the damaged save file");
}

// There are three outcomes: a record, an error text, or neither when the root object is of another
// class. The unread flag marks the case where the contents could not be obtained, so there are no
// complete bytes to copy aside.
SaveLoadSystem::ReadOutcome SaveLoadSystem::Read(const std::filesystem::path& path) {
  ReadOutcome outcome;
  if (const std::error_code error = files_.ReadAll(path, MAX_FILE_BYTES, outcome.bytes)) {
    outcome.unread = true;
    outcome.error =
        error == std::errc::file_too_large
            ? "the file is larger than any save (over " + std::to_string(MAX_FILE_BYTES) + " bytes)"
            : "cannot read " + NameOf(path) + ": " + error.message();
    return outcome;
  }
  try {
    outcome.record = GameInfoDecoder::Decode(outcome.bytes);
  } catch (const NrbfError& error) {
    // The bytes stay in the outcome, so KeepDamaged can copy them without reading the file again.
    outcome.error = error.what();
  } catch (const std::bad_alloc&) {
    outcome.error = "out of memory";
  }
  return outcome;
}

std::string SaveLoadSystem::WriteWhole(const std::filesystem::path& path,
                                       const std::vector<std::uint8_t>& bytes) {
  const std::string name = NameOf(path);
  int handle = -1;
  // A failed open leaves no handle, so this return skips the close.
  if (const std::error_code error = files_.OpenForWrite(path, handle)) {
    return "cannot create " + name + ": " + error.message();
  }
  std::string failure;
  if (const std::error_code error = files_.Write(handle, bytes)) {
    failure = "cannot write " + name + ": " + error.message();
  } else if (const std::error_code syncError = files_.Sync(handle)) {
    failure = "cannot sync " + name + ": " + syncError.message();
  }
  // Closes after a failed write or sync too, or the descriptor would leak. The earlier failure is
  // the one reported, since it is closer to the cause.
  const std::error_code closeError = files_.Close(handle);
  // Some file systems report a late write error at close, so a file is not taken as whole until
  // this succeeds.
  if (failure.empty() && closeError) failure = "cannot close " + name + ": " + closeError.message();
  return failure;
}

// What a save killed half-way leaves behind: the next save clears it.
void SaveLoadSystem::RemoveStaleTemporaries() {
  // The last two names are those CopyAside uses while it makes the backup and the damaged copy. A
  // file that will not go is just a warning here.
  for (const std::filesystem::path& path :
       {TemporaryPath(), std::filesystem::path(BackupPath().string() + ".tmp"),
        std::filesystem::path(DamagedPath().string() + ".tmp")}) {
    if (const std::error_code error = files_.Remove(path)) {
      log_.Warning("Could not remove the stale " + NameOf(path) + ": " + error.message());
    }
  }
}

// Writes beside the target and then renames, so an older file at that place stays whole if the
// copy fails. On failure the temporary is removed and the reason returned for the caller to log.
std::string SaveLoadSystem::CopyAside(const std::vector<std::uint8_t>& bytes,
                                      const std::filesystem::path& to) {
  const std::filesystem::path temporary = to.string() + ".tmp";
  if (std::string error = WriteWhole(temporary, bytes); !error.empty()) {
    files_.Remove(temporary);
    return error;
  }
  if (const std::error_code error = files_.Rename(temporary, to)) {
    files_.Remove(temporary);
    return "cannot rename " + NameOf(temporary) + ": " + error.message();
  }
  return {};
}

// The file about to be replaced becomes the backup when it holds a record; a damaged one is set aside
// instead, so it never takes the place of a good backup.
void SaveLoadSystem::KeepPrevious() {
  if (!files_.Exists(SavePath())) return;
  // Decodes the old file at each save, because only a file that yields a record may replace the
  // backup. A root object of another class gives neither record nor error and is replaced without
  // a copy.
  const ReadOutcome previous = Read(SavePath());
  if (previous.record) {
    if (std::string error = CopyAside(previous.bytes, BackupPath()); !error.empty()) {
      log_.Warning("Could not keep the previous save as " + NameOf(BackupPath()) + ": " + error);
    }
  } else if (!previous.error.empty()) {
    KeepDamaged(previous);
  }
}

void SaveLoadSystem::KeepDamaged(const ReadOutcome& damaged) {
  if (files_.Exists(DamagedPath())) return;  // the first damaged file is kept, never overwritten
  std::string error;
  // A file whose bytes were read is copied and stays in place. One that could not be read can only
  // be moved, which leaves the save path empty until the new save is renamed there; LoadGame does
  // not call this for such a file.
  if (!damaged.unread) {
    error = CopyAside(damaged.bytes, DamagedPath());
  } else if (const std::error_code renameError = files_.Rename(SavePath(), DamagedPath())) {
    error = "cannot rename " + NameOf(SavePath()) + ": " + renameError.message();
  }
  if (!error.empty()) {
    log_.Warning("Could not set the damaged save file aside: " + error);
  } else {
    log_.Warning("The damaged save file is kept as " + NameOf(DamagedPath()));
  }
}

// No backup, or one without a record, gives an empty result. The backup is read but not moved: at
// the next save the damaged file still stands at SavePath, so KeepPrevious leaves this one as it
// is.
std::optional<GameInfo> SaveLoadSystem::LoadBackup(std::string_view instead) {
  const std::filesystem::path path = BackupPath();
  if (!files_.Exists(path)) return std::nullopt;
  ReadOutcome outcome = Read(path);
  if (!outcome.record) {
    if (!outcome.error.empty())
      log_.Error(std::string(LOAD_ERROR) + "backup " + NameOf(path) + ": " + outcome.error);
    return std::nullopt;
  }
  log_.Warning("Loaded the backup " + NameOf(path) + " in place of " + std::string(instead));
  GameInfoRepair::Repair(*outcome.record, log_);
  return std::move(outcome.record);
}
