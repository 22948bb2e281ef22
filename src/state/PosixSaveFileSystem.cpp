#include "state/PosixSaveFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

}  // namespace

SaveFileSystem& SaveFileSystem::Native() {
  static PosixSaveFileSystem files;
  return files;
}

bool PosixSaveFileSystem::Exists(const std::filesystem::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

std::error_code PosixSaveFileSystem::ReadAll(const std::filesystem::path& path, std::size_t maxBytes,
                                             std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return LastError();
  std::error_code error;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    error = LastError();
  } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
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
    bytes.resize(done);
  }
  ::close(fd);
  return error;
}

std::error_code PosixSaveFileSystem::OpenForWrite(const std::filesystem::path& path, int& handle) {
  handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  return handle < 0 ? LastError() : std::error_code();
}

std::error_code PosixSaveFileSystem::Write(int handle, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t count = ::write(handle, bytes.data() + done, bytes.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return LastError();
    if (count == 0) return std::make_error_code(std::errc::no_space_on_device);
    done += static_cast<std::size_t>(count);
  }
  return {};
}

std::error_code PosixSaveFileSystem::Sync(int handle) {
  return ::fsync(handle) != 0 ? LastError() : std::error_code();
}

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
  const std::error_code error = ::fsync(fd) != 0 ? LastError() : std::error_code();
  ::close(fd);
  return error;
}
