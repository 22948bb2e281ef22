/*
 * Gives a test a directory of its own, created by the constructor and deleted with its contents by
 * the destructor, so the object must outlive the use of any path below it.
 */
#pragma once
// A fresh directory under the system's temporary directory, removed with everything in it afterwards.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

class TempDir {
 public:
  TempDir() {
    // mkdtemp replaces the X characters in place, so the string must be writable and holds the
    // real name only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "sticksiege-state-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary directory");
    path_ = pattern;
  }
  ~TempDir() {
    // With an error code, a failed removal does not throw out of the destructor, which would end
    // the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};
