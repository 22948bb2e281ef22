/*
 * Hands the engine to the driver and writes the result before asking for a problem, so a run that
 * gave up still leaves its JSON line.
 */
#include "app/AutoplayRun.h"

#include <ostream>

#include "app/CommandLine.h"
#include "autoplay/AutoplayDriver.h"

int AutoplayRun::Run(engine::Engine& engine, const CommandLine& commandLine, std::ostream& out,
                     std::ostream& problems) {
  AutoplayDriver driver(engine);
  // Without --frames the driver gets -1 instead of the default count.
  const AutoplayResult result = driver.Run(commandLine.framesGiven ? commandLine.frames : -1);
  out << result.ToJson() << std::endl;
  if (!driver.Problem().empty()) {
    problems << "sticksiege: autoplay of scene " << commandLine.scene << " gave up: " << driver.Problem()
             << "\n";
    return 1;
  }
  return 0;
}
