#pragma once
// What an application asks of the device: where it keeps data, the local clock, the network, the browser.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/AdsSdk.h"
#include "engine/platform/LocalClock.h"

namespace engine {

// A part of the screen in screen coordinates; 0 × 0 when not known.
struct DisplayArea {
  int width = 0;
  int height = 0;
  bool Known() const { return width > 0 && height > 0; }
  bool operator==(const DisplayArea&) const = default;
};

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
  // The largest window (its inside, in screen coordinates) that fits on the display the window is
  // on: the display less its task bars and docks, less the window's own frame. Unknown (0 × 0)
  // without a display (headless) and before the window opens.
  virtual DisplayArea UsableDisplay() const = 0;
  // The window's backend says it when the window opens and when it moves to another display (tests
  // make up a display of their own).
  virtual void SetUsableDisplay(DisplayArea area) = 0;
  // The advertising SDK, or nullptr on a device without one.
  virtual AdsSdk* Ads() { return nullptr; }
};

}  // namespace engine
