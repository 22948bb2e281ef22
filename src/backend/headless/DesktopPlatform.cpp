/*
 * Answers the engine's questions about the machine: the time, the data folder, whether a network
 * is up, and the opening of web addresses. SystemClock reads the system clock afresh on each call.
 * A reachability override is consulted before the interfaces are, and OpenUrl records an address
 * before deciding whether to start a program, so both can be exercised without involving the
 * system.
 */
#include "backend/headless/DesktopPlatform.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <system_error>

// POSIX leaves this declaration to the program. OpenUrl passes it on so that the child gets this
// process's environment.
extern char** environ;

namespace engine {

LocalDateTime SystemClock::Now() const {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // Taken from the same now as the calendar fields, so both describe one instant; the remainder
  // drops the whole seconds.
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become year 2024, month 1.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,       local.tm_hour,
          local.tm_min,         local.tm_sec,     static_cast<int>(ms)};
}

std::int64_t SystemClock::UnixMilliseconds() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

DesktopPlatform::DesktopPlatform(std::filesystem::path dataDirectory)
    : dataDirectory_(std::move(dataDirectory)) {}

std::filesystem::path DesktopPlatform::DataDirectory() {
  std::error_code ec;
  // An existing directory is no error. A failure lands in ec instead of throwing, and the path is
  // returned either way, so a caller learns of it only when using the path.
  std::filesystem::create_directories(dataDirectory_, ec);
  return dataDirectory_;
}

std::filesystem::path DesktopPlatform::DefaultDataDirectory(std::string_view organisation,
                                                            std::string_view application) {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / organisation / application;
  }
  // Empty variables count as unset, as the XDG rules say; without HOME the account's home is asked for.
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') {
    const passwd* account = ::getpwuid(::getuid());
    home = account != nullptr ? account->pw_dir : nullptr;
  }
  if (home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / organisation / application;
  }
  return std::filesystem::current_path() / (std::string(application) + "Data");
}

bool DesktopPlatform::IsInternetReachable() {
  if (reachability_ >= 0) return reachability_ == 1;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
    // One interface that is up, running and not loopback is enough. getifaddrs may list entries
    // with a null address, which do not count. No remote host is contacted.
    up = a->ifa_addr && (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) &&
         !(a->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(list);
  return up;
}

bool DesktopPlatform::OpenUrl(std::string_view url) {
  // Only web addresses, handed over as one argument (never through a shell).
  if (!(url.starts_with("https://") || url.starts_with("http://"))) return false;
  openedUrls_.emplace_back(url);
  if (!launchBrowser_) return true;
  // argv needs writable, null-terminated strings, which a string_view does not promise, hence this
  // copy and the char array below.
  std::string arg(url);
  char program[] = "xdg-open";
  char* argv[] = {program, arg.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
  return true;
}

}  // namespace engine
