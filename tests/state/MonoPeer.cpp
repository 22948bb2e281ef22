/*
 * Finds or installs Mono, compiles the C# peer when its executable is missing or older than its
 * source, and keeps one object per process that runs it. Commands go through the shell in
 * RunCommand, which gathers both output streams and the exit code. Environment variables can name
 * other source and build folders.
 */
#include "MonoPeer.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

std::string Quote(const std::string& text) { return "'" + text + "'"; }

fs::path SourceDir() {
  if (const char* dir = std::getenv("STICKSIEGE_SOURCE_DIR")) return dir;
  // Three steps up from tests/state/MonoPeer.cpp, by way of tests/state and tests, reach the
  // project's root.
  return fs::path(__FILE__).parent_path().parent_path().parent_path();
}

fs::path BinaryDir() {
  if (const char* dir = std::getenv("STICKSIEGE_BINARY_DIR")) return dir;
  return fs::temp_directory_path() / "sticksiege-build";
}

bool HaveMono() {
  return std::system("command -v mono >/dev/null 2>&1 && command -v mcs >/dev/null 2>&1") == 0;
}

// Debian's packages, as scripts/setup installs them; only root can.
void InstallMono() {
  if (geteuid() != 0) return;
  const char* install =
      "DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends mono-mcs mono-runtime "
      ">/dev/null 2>&1";
  // The first try can fail on missing or stale package lists, so they are refreshed before one
  // more try. The outcome is not reported: Get looks for the commands again.
  if (std::system(install) != 0) {
    std::system("apt-get update -qq >/dev/null 2>&1");
    std::system(install);
  }
}

}  // namespace

int RunCommand(const std::string& command, std::string& out, std::string& err) {
  char errPattern[] = "/tmp/sticksiege-peer-err-XXXXXX";
  const int errFd = mkstemp(errPattern);
  // Only the unique name is needed; the shell opens the file again for the command's errors.
  if (errFd >= 0) close(errFd);
  out.clear();
  FILE* pipe = popen((command + " 2>" + Quote(errPattern)).c_str(), "r");
  if (pipe == nullptr) return -1;
  char buffer[4096];
  // Read to the end before pclose: a child facing a full pipe would block and never exit.
  for (std::size_t count; (count = fread(buffer, 1, sizeof(buffer), pipe)) > 0;) out.append(buffer, count);
  const int status = pclose(pipe);
  std::ifstream errFile(errPattern);
  err.assign(std::istreambuf_iterator<char>(errFile), std::istreambuf_iterator<char>());
  std::remove(errPattern);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const MonoPeer* MonoPeer::Get(std::string& whyNot) {
  static std::string failure;
  // Runs once per process, so a failure is remembered as well and later calls give the same
  // reason.
  static const MonoPeer* peer = []() -> const MonoPeer* {
    if (!HaveMono()) InstallMono();
    if (!HaveMono()) {
      failure = "Mono (mono, mcs) is missing and could not be installed";
      return nullptr;
    }
    const fs::path source = SourceDir() / "tools" / "nrbf-peer" / "NrbfPeer.cs";
    const fs::path outDir = BinaryDir() / "tools" / "nrbf-peer";
    const fs::path exe = outDir / "NrbfPeer.exe";
    std::error_code ignored;
    if (!fs::exists(exe) || fs::last_write_time(exe, ignored) < fs::last_write_time(source, ignored)) {
      // Tests run in parallel processes: each compiles in a folder of its own and renames the result into
      // place.
      const fs::path work = outDir / ("build-" + std::to_string(getpid()));
      fs::create_directories(work, ignored);
      std::string out, err;
      const int code = RunCommand(
          "mcs -nologo -out:" + Quote((work / "NrbfPeer.exe").string()) + " " + Quote(source.string()), out,
          err);
      if (code != 0) {
        failure = "mcs failed on " + source.string() + ":\n" + out + err;
        fs::remove_all(work, ignored);
        return nullptr;
      }
      // The rename puts a finished executable in place in one step, so a parallel test does not
      // meet a half-written one.
      fs::rename(work / "NrbfPeer.exe", exe, ignored);
      fs::remove_all(work, ignored);
    }
    return new MonoPeer(exe.string());
  }();
  whyNot = failure;
  return peer;
}

int MonoPeer::Run(const std::string& arguments, std::string& out, std::string& err) const {
  return RunCommand("mono " + Quote(exe_) + " " + arguments, out, err);
}
