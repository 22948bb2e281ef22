#pragma once
// The game's command line: what to run and how.

#include <optional>
#include <string>
#include <vector>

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
  bool campaign = false;
  int untilLevel = 24;  // the campaign's last level
  bool framesGiven = false;
  bool sceneGiven = false;

  // Parses argv; on a bad command line returns nothing and sets error.
  static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
  static const char* Usage();
};
