#pragma once
// The --campaign run of the command line: the bots play the game from the record in the data
// directory on, level after level, one JSON line per level and a last one for the whole.

#include <iosfwd>

struct CommandLine;

namespace engine {
class Engine;
class FixedClock;
}  // namespace engine

class CampaignRun {
 public:
  // Plays from the start-up scene until --until-level is won; returns the exit code: 0, or 1 when
  // the campaign gave up (said on problems). clock is the local clock the game reads; the campaign
  // moves it on with the game seconds it plays, from where it shows at the campaign's first start.
  static int Run(engine::Engine& engine, engine::FixedClock& clock, const CommandLine& commandLine,
                 std::ostream& out, std::ostream& problems);
};
