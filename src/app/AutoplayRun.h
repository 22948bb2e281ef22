#pragma once
// The --autoplay run of the command line: the bot plays the loaded scene's level to its end and the
// outcome goes out as one JSON line.

#include <iosfwd>

struct CommandLine;

namespace engine {
class Engine;
}

class AutoplayRun {
 public:
  // Plays until the level ends (or --frames frames have run) and writes the JSON line to out;
  // returns the process exit code: 0, or 1 when the run had to give up (said on problems).
  static int Run(engine::Engine& engine, const CommandLine& commandLine, std::ostream& out,
                 std::ostream& problems);
};
