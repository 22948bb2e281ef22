#pragma once
// What an application asks of the device: where it keeps data, the local clock, the network, the browser.

#include <filesystem>
#include <string>
#include <string_view>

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

}  // namespace engine
