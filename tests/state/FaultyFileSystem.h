#pragma once
// The native file system with one chosen operation failing, to test what a save leaves behind.

#include <map>

#include "state/PosixSaveFileSystem.h"

class FaultyFileSystem final : public SaveFileSystem {
 public:
  enum class Step { NONE, OPEN, WRITE, FULL_DISK, SYNC, CLOSE, RENAME, SYNC_DIRECTORY, READ };

  // Fails the nth call (from 1) of step, or every call from the nth on when always is set; several steps can
  // fail. FULL_DISK is a Write that writes half of its bytes and then fails with ENOSPC.
  void Fail(Step step, int nth = 1, bool always = false) { rules_[step] = {nth, always, 0}; }

  bool Exists(const std::filesystem::path& path) override { return native_.Exists(path); }
  std::error_code CreateDirectories(const std::filesystem::path& directory) override {
    return native_.CreateDirectories(directory);
  }
  std::error_code ReadAll(const std::filesystem::path& path, std::size_t maxBytes,
                          std::vector<std::uint8_t>& bytes) override {
    if (Hit(Step::READ)) return Error(std::errc::io_error);
    return native_.ReadAll(path, maxBytes, bytes);
  }
  std::error_code OpenForWrite(const std::filesystem::path& path, int& handle) override {
    if (Hit(Step::OPEN)) return Error(std::errc::permission_denied);
    return native_.OpenForWrite(path, handle);
  }
  std::error_code Write(int handle, std::span<const std::uint8_t> bytes) override {
    if (Hit(Step::WRITE)) return Error(std::errc::io_error);
    if (Hit(Step::FULL_DISK)) {
      native_.Write(handle, bytes.first(bytes.size() / 2));
      return Error(std::errc::no_space_on_device);
    }
    return native_.Write(handle, bytes);
  }
  std::error_code Sync(int handle) override {
    if (Hit(Step::SYNC)) return Error(std::errc::io_error);
    return native_.Sync(handle);
  }
  std::error_code Close(int handle) override {
    const std::error_code error = native_.Close(handle);
    return Hit(Step::CLOSE) ? Error(std::errc::io_error) : error;
  }
  std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (Hit(Step::RENAME)) return Error(std::errc::read_only_file_system);
    return native_.Rename(from, to);
  }
  std::error_code Remove(const std::filesystem::path& path) override { return native_.Remove(path); }
  std::error_code SyncDirectory(const std::filesystem::path& directory) override {
    if (Hit(Step::SYNC_DIRECTORY)) return Error(std::errc::io_error);
    return native_.SyncDirectory(directory);
  }

 private:
  static std::error_code Error(std::errc code) { return std::make_error_code(code); }
  struct Rule {
    int nth = 1;
    bool always = false;
    int calls = 0;
  };

  bool Hit(Step step) {
    const auto it = rules_.find(step);
    if (it == rules_.end()) return false;
    Rule& rule = it->second;
    ++rule.calls;
    return rule.always ? rule.calls >= rule.nth : rule.calls == rule.nth;
  }

  PosixSaveFileSystem native_;
  std::map<Step, Rule> rules_;
};
