#pragma once
// Writes the record to the save file and reads it back.
//
// A save writes the whole stream to a temporary file, syncs it, keeps the previous good file as the backup
// and renames the new one over the save file, so a crash, a kill or a full disk never leaves a half-written
// save. A load that finds the file damaged sets it aside once and falls back to the backup; a missing file is
// a new game. Neither operation
// throws: failures are log lines, and the game goes on with the record it has in memory.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "state/GameInfo.h"
#include "state/SaveFileSystem.h"

class SaveLoadSystem {
 public:
  // A file larger than this is no save of ours and is not read; a record that would encode larger is not
  // written, so whatever the game writes loads.
  static constexpr std::size_t MAX_FILE_BYTES = std::size_t{8} << 20;

  explicit SaveLoadSystem(std::filesystem::path dataDir, engine::Log& log = engine::Log::Default(),
                          SaveFileSystem& files = SaveFileSystem::Native());

  // Replaces the save file with the record; on any failure the previous file stays whole and an error is
  // logged.
  void SaveGame(const GameInfo& gameInfos);
  // The stored record, repaired where it would crash the game; none when there is no readable record, after
  // "File not found." (info) or "Error loading game info : " + the reason (error).
  std::optional<GameInfo> LoadGame();

  std::filesystem::path SavePath() const;       // <dataDir>/gameinfo.vornakel
  std::filesystem::path BackupPath() const;     // the previous good save, gameinfo.vornakel.bak
  std::filesystem::path DamagedPath() const;    // the first damaged file found, gameinfo.vornakel.damaged
  std::filesystem::path TemporaryPath() const;  // the save being written, gameinfo.vornakel.tmp

 private:
  struct ReadOutcome {
    std::optional<GameInfo> record;
    std::string error;  // empty when the file read cleanly, even as another class
    std::vector<std::uint8_t> bytes;
    bool unread = false;  // the file itself could not be read, so bytes hold nothing of it
  };

  ReadOutcome Read(const std::filesystem::path& path);
  // Writes, syncs and closes a new file; returns what failed, or an empty text.
  std::string WriteWhole(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
  // Puts a synced copy of bytes at to in one step. A copy, not a second name: a program that writes the save
  // file in place (an older version of the game) must not change the backup with it.
  std::string CopyAside(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& to);
  void KeepPrevious();
  void RemoveStaleTemporaries();
  // Sets the damaged save file aside, unless one is there already: a copy of what was read, or, for a file
  // that could not be read, the file itself (only just before a save replaces it).
  void KeepDamaged(const ReadOutcome& damaged);
  std::optional<GameInfo> LoadBackup(std::string_view instead);
  std::filesystem::path Sibling(std::string_view suffix) const;

  std::filesystem::path dataDir_;
  engine::Log& log_;
  SaveFileSystem& files_;
};
