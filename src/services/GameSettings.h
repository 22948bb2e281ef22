#pragma once
// The desktop player's settings that are not part of the game's record: the window, vertical sync,
// aiming with the mouse and the keys. The volumes stay in the record, which peers read.

#include <array>

#include "services/KeyBindings.h"

struct WindowSize {
  int width = 1280;
  int height = 720;
  bool operator==(const WindowSize&) const = default;
};

struct GameSettings {
  // The window sizes the options panel offers, smallest first.
  static constexpr std::array<WindowSize, 4> WINDOW_SIZES{
      {{1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}}};
  static constexpr WindowSize MIN_WINDOW{320, 180};
  static constexpr WindowSize MAX_WINDOW{7680, 4320};

  bool fullscreen = false;
  WindowSize window{};
  bool vsync = true;
  bool mouseAim = true;  // the gun aims at the cursor and fires while the left button is held
  KeyBindings keys;

  bool operator==(const GameSettings&) const = default;
};
