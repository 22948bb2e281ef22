#pragma once
// The file operations that saving and loading need, behind an interface so tests can make any of them fail.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <system_error>
#include <vector>

class SaveFileSystem {
 public:
  virtual ~SaveFileSystem() = default;

  virtual bool Exists(const std::filesystem::path& path) = 0;
  // Makes the directory and its missing parents; one that is there already succeeds.
  virtual std::error_code CreateDirectories(const std::filesystem::path& directory) = 0;
  // The whole file, opened without blocking; a file larger than maxBytes fails with EFBIG and is not read,
  // and anything but a regular file (a FIFO, a device, a directory) fails with NotARegularFile().
  virtual std::error_code ReadAll(const std::filesystem::path& path, std::size_t maxBytes,
                                  std::vector<std::uint8_t>& bytes) = 0;
  // Creates a new file for Write, Sync and Close through handle: whatever stands at path is removed first,
  // the file is made exclusively and never through a symbolic link, and it must be a regular file of ours.
  virtual std::error_code OpenForWrite(const std::filesystem::path& path, int& handle) = 0;
  // Writes all of bytes, or fails (a full disk fails with ENOSPC).
  virtual std::error_code Write(int handle, std::span<const std::uint8_t> bytes) = 0;
  // Returns once the file's data is on the disk.
  virtual std::error_code Sync(int handle) = 0;
  virtual std::error_code Close(int handle) = 0;
  // Puts from in the place of to in one step; to, if it exists, is replaced.
  virtual std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // Removing a file that does not exist succeeds.
  virtual std::error_code Remove(const std::filesystem::path& path) = 0;
  // Returns once the directory's entries (renames, new names) are on the disk.
  virtual std::error_code SyncDirectory(const std::filesystem::path& directory) = 0;

  // The device's own file system.
  static SaveFileSystem& Native();
};

// Errors of the save files that the system's own codes do not name.
enum class SaveFileError { NOT_A_REGULAR_FILE = 1, NOT_OURS = 2 };
std::error_code MakeErrorCode(SaveFileError error);
inline std::error_code NotARegularFile() { return MakeErrorCode(SaveFileError::NOT_A_REGULAR_FILE); }
inline std::error_code NotOurs() { return MakeErrorCode(SaveFileError::NOT_OURS); }
