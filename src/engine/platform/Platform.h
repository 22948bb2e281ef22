#pragma once
// What the game asks of the device: where it keeps data, the local clock, the network, the browser.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/AdsSdk.h"
#include "engine/platform/LocalClock.h"

namespace engine {

class Platform {
 public:
  virtual ~Platform() = default;
  // The application's private, persistent data directory (exists once asked for).
  virtual std::filesystem::path DataDirectory() = 0;
  virtual const LocalClock& Clock() const = 0;
  // True when a non-loopback network interface is up.
  virtual bool IsInternetReachable() = 0;
  // Opens an http(s) address in the browser or store; other schemes are refused.
  virtual bool OpenUrl(std::string_view url) = 0;
  // The advertising SDK, or nullptr on a device without one.
  virtual AdsSdk* Ads() { return nullptr; }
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
  AdsSdk* Ads() override { return ads_.get(); }
  void SetAds(std::unique_ptr<AdsSdk> ads) { ads_ = std::move(ads); }

  void SetClock(const LocalClock* clock) { clock_ = clock; }
  // Overrides the reachability answer (-1: ask the system, 0: offline, 1: online).
  void SetReachabilityOverride(int value) { reachability_ = value; }
  // Addresses handed to OpenUrl, newest last (the desktop build also starts xdg-open).
  const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
  void SetLaunchBrowser(bool launch) { launchBrowser_ = launch; }

  // Where the desktop keeps the data when neither a directory nor SDL's preference path is at hand:
  // $XDG_DATA_HOME/StickSiege/StickSiege or ~/.local/share/StickSiege/StickSiege (as SDL would).
  static std::filesystem::path DefaultDataDirectory();

 private:
  std::filesystem::path dataDirectory_;
  SystemClock systemClock_;
  const LocalClock* clock_ = nullptr;
  int reachability_ = -1;
  bool launchBrowser_ = false;
  std::vector<std::string> openedUrls_;
  std::unique_ptr<AdsSdk> ads_;
};

}  // namespace engine
