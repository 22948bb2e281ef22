#pragma once
// The game's command line: what to run and how.

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/LocalClock.h"

struct CommandLine {
  enum class Mode { WINDOW, HEADLESS, SAVE_DUMP, SAVE_CHECK, HELP };

  Mode mode = Mode::WINDOW;
  int scene = 0;
  long long frames = 600;
  std::optional<unsigned> seed;
  std::string dataDir;
  std::string screenshot;
  std::string saveFile;
  std::string ads = "ok";
  bool autoplay = false;
  bool loseFocus = false;  // headless: the window loses the focus before the last frame
  bool campaign = false;
  bool sound = false;   // headless: the sound device plays, at the wall clock's pace
  int untilLevel = 24;  // the campaign's last level
  bool framesGiven = false;
  // The local date and time the game sees instead of the machine's (--clock).
  std::optional<engine::LocalDateTime> clock;
  bool sceneGiven = false;
  // Headless, home scene: a panel staged for a picture (--home-view), see HomeShowcase.
  std::string homeView;

  // Parses argv; on a bad command line returns nothing and sets error.
  static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
  static const char* Usage();
  // "YYYY-MM-DDTHH:MM" (seconds optional) as a local date and time, or nothing when malformed.
  static std::optional<engine::LocalDateTime> ParseClock(const std::string& text);
};
