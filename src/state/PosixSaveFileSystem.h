#pragma once
// The save file operations on a POSIX file system: open, write, fsync, rename. Files are opened without
// blocking (a FIFO planted in the data directory must not hang the game) and new ones never through a link.

#include "state/SaveFileSystem.h"

class PosixSaveFileSystem final : public SaveFileSystem {
 public:
  bool Exists(const std::filesystem::path& path) override;
  std::error_code CreateDirectories(const std::filesystem::path& directory) override;
  std::error_code ReadAll(const std::filesystem::path& path, std::size_t maxBytes,
                          std::vector<std::uint8_t>& bytes) override;
  std::error_code OpenForWrite(const std::filesystem::path& path, int& handle) override;
  std::error_code Write(int handle, std::span<const std::uint8_t> bytes) override;
  std::error_code Sync(int handle) override;
  std::error_code Close(int handle) override;
  std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  std::error_code Remove(const std::filesystem::path& path) override;
  std::error_code SyncDirectory(const std::filesystem::path& directory) override;
};
