#pragma once
// The platform of an ordinary desktop system (POSIX), for both backends: a data directory, the
// machine's clock, reachability from the network interfaces, and xdg-open for addresses.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/AdsSdk.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/Platform.h"

namespace engine {

// The real clock of the machine.
class SystemClock final : public LocalClock {
 public:
  LocalDateTime Now() const override;
  std::int64_t UnixMilliseconds() const override;
};

// A platform on an ordinary desktop system, for both backends. Tests swap the clock and the
// reachability answer.
class DesktopPlatform : public Platform {
 public:
  explicit DesktopPlatform(std::filesystem::path dataDirectory);
  std::filesystem::path DataDirectory() override;
  const LocalClock& Clock() const override { return clock_ ? *clock_ : systemClock_; }
  bool IsInternetReachable() override;
  bool OpenUrl(std::string_view url) override;
  DisplayArea UsableDisplay() const override { return usableDisplay_; }
  void SetUsableDisplay(DisplayArea area) override { usableDisplay_ = area; }
  AdsSdk* Ads() override { return ads_.get(); }
  void SetAds(std::unique_ptr<AdsSdk> ads) { ads_ = std::move(ads); }

  void SetClock(const LocalClock* clock) { clock_ = clock; }
  // Overrides the reachability answer (-1: ask the system, 0: offline, 1: online).
  void SetReachabilityOverride(int value) { reachability_ = value; }
  // Addresses handed to OpenUrl, newest last (the desktop build also starts xdg-open).
  const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
  void SetLaunchBrowser(bool launch) { launchBrowser_ = launch; }

  // Where the desktop keeps an application's data when no directory is given:
  // $XDG_DATA_HOME/<organisation>/<application> or ~/.local/share/<organisation>/<application> (as SDL
  // would), else <application>Data in the working directory.
  static std::filesystem::path DefaultDataDirectory(std::string_view organisation,
                                                    std::string_view application);

 private:
  std::filesystem::path dataDirectory_;
  SystemClock systemClock_;
  const LocalClock* clock_ = nullptr;
  int reachability_ = -1;
  bool launchBrowser_ = false;
  std::vector<std::string> openedUrls_;
  DisplayArea usableDisplay_;
  std::unique_ptr<AdsSdk> ads_;
};

}  // namespace engine
