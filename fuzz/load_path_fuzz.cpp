// libFuzzer entry: any bytes as the save file of a start, with a good backup beside it, then a save and the
// next start (LoadPathExercise). Any step that does not hold stops the fuzzer with what went wrong.

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>

#include "LoadPathExercise.h"

namespace {

// A directory of our own for the whole run, in memory where the machine has a place for it.
std::filesystem::path RunDirectory() {
  std::string pattern = (::access("/dev/shm", W_OK) == 0 ? std::string("/dev/shm")
                                                         : std::filesystem::temp_directory_path().string()) +
                        "/sticksiege-fuzz-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("load_path_fuzz: mkdtemp");
    std::abort();
  }
  return pattern;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path dir = RunDirectory();
  static LoadPathExercise exercise(dir);
  const std::string failure = exercise.Run(std::span(data, size));
  if (!failure.empty()) {
    std::fprintf(stderr, "load_path_fuzz: %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
