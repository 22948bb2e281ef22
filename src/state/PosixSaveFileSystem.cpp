/*
 * Carries out the save file operations with POSIX calls and hands system failures back as error
 * codes. A new file goes through OpenForWrite, Write, Sync and Close, and the handle passed
 * between them is a plain file descriptor that the caller must close once opening has succeeded.
 * ReadAll and OpenForWrite examine the opened descriptor rather than the path, so the file they
 * check is the one they use.
 */
#include "state/PosixSaveFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace {

// A later call may overwrite errno, so this has to run straight after the one that failed, before
// any close.
std::error_code LastError() { return {errno, std::generic_category()}; }

// A category of its own keeps codes 1 and 2 from being taken for the system errors with the same
// numbers.
class SaveFileCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "save file"; }
  std::string message(int code) const override {
    switch (static_cast<SaveFileError>(code)) {
      case SaveFileError::NOT_A_REGULAR_FILE:
        return "not a regular file";
      case SaveFileError::NOT_OURS:
        return "owned by another user";
    }
    return "unknown save file error";
  }
};

}  // namespace

std::error_code MakeErrorCode(SaveFileError error) {
  // An error_code keeps a pointer to its category, and categories compare by address, so one
  // lasting object must serve all codes.
  static const SaveFileCategory CATEGORY;
  return {static_cast<int>(error), CATEGORY};
}

SaveFileSystem& SaveFileSystem::Native() {
  static PosixSaveFileSystem files;
  return files;
}

// Any failure of stat reads as absent, including a directory that may not be searched. A link
// counts by its target.
bool PosixSaveFileSystem::Exists(const std::filesystem::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

std::error_code PosixSaveFileSystem::CreateDirectories(const std::filesystem::path& directory) {
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  return error;
}

std::error_code PosixSaveFileSystem::ReadAll(const std::filesystem::path& path, std::size_t maxBytes,
                                             std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  // Without blocking: opening a FIFO for reading would wait for a writer that never comes.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return LastError();
  std::error_code error;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    error = LastError();
  } else if (!S_ISREG(info.st_mode)) {
    error = NotARegularFile();
  } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    // Checked before the resize, so an oversized file costs no memory.
    error = std::make_error_code(std::errc::file_too_large);
  } else {
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t count = ::read(fd, bytes.data() + done, bytes.size() - done);
      if (count < 0 && errno == EINTR) continue;
      if (count < 0) {
        error = LastError();
        break;
      }
      if (count == 0) break;  // the file shrank while we read it
      done += static_cast<std::size_t>(count);
    }
    // Cuts off the zeros that resize put behind the bytes really read. After a read error the part
    // before it remains, so callers must go by the returned code and not by the contents.
    bytes.resize(done);
  }
  ::close(fd);
  return error;
}

std::error_code PosixSaveFileSystem::OpenForWrite(const std::filesystem::path& path, int& handle) {
  // A stale file of a killed save goes first; then only a new file will do, never one a link points to (a
  // link planted in a shared data directory would have the save overwrite its target).
  if (const std::error_code error = Remove(path)) return error;
  // O_EXCL makes the call fail if something appears at the path after the removal. Mode 0600 gives
  // access to the owner alone.
  handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
  if (handle < 0) return LastError();
  struct stat info {};
  std::error_code error;
  if (::fstat(handle, &info) != 0) {
    error = LastError();
  } else if (!S_ISREG(info.st_mode)) {
    error = NotARegularFile();
  } else if (info.st_uid != ::geteuid()) {
    error = NotOurs();
  }
  if (error) {
    ::close(handle);
    // The caller is not left with the number of a closed descriptor, which a later open could
    // reuse. The file itself stays on disk for the caller to remove.
    handle = -1;
  }
  return error;
}

std::error_code PosixSaveFileSystem::Write(int handle, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // One call may take only part of the data: if 4096 of 10000 bytes go through, the next starts
    // at offset 4096 with 5904 left.
    const ssize_t count = ::write(handle, bytes.data() + done, bytes.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return LastError();
    // Without this, a call that makes no progress would repeat forever.
    if (count == 0) return std::make_error_code(std::errc::no_space_on_device);
    done += static_cast<std::size_t>(count);
  }
  return {};
}

std::error_code PosixSaveFileSystem::Sync(int handle) {
  return ::fsync(handle) != 0 ? LastError() : std::error_code();
}

// Not retried when interrupted, since the descriptor may already be released and its number in use
// again.
std::error_code PosixSaveFileSystem::Close(int handle) {
  return ::close(handle) != 0 ? LastError() : std::error_code();
}

std::error_code PosixSaveFileSystem::Rename(const std::filesystem::path& from,
                                            const std::filesystem::path& to) {
  return ::rename(from.c_str(), to.c_str()) != 0 ? LastError() : std::error_code();
}

std::error_code PosixSaveFileSystem::Remove(const std::filesystem::path& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return LastError();
  return {};
}

std::error_code PosixSaveFileSystem::SyncDirectory(const std::filesystem::path& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return LastError();
  // The error is taken before the close below, which could change errno.
  const std::error_code error = ::fsync(fd) != 0 ? LastError() : std::error_code();
  ::close(fd);
  return error;
}
