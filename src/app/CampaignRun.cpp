/*
 * Fills the campaign's settings from the command line and the engine's platform, runs it and
 * reports a nonzero exit code.
 */
#include "app/CampaignRun.h"

#include <ostream>

#include "app/CommandLine.h"
#include "autoplay/CampaignDriver.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"

int CampaignRun::Run(engine::Engine& engine, engine::FixedClock& clock, const CommandLine& commandLine,
                     std::ostream& out, std::ostream& problems) {
  CampaignDriver::Settings settings;
  // Only a pointer is handed over, so the caller's clock must outlive the run.
  settings.clock = &clock;
  settings.dataDir = engine.platform.DataDirectory();
  settings.untilLevel = commandLine.untilLevel;
  CampaignDriver campaign(engine, settings, out);
  // A warning is reported before the run and does not stop it.
  if (!campaign.Warning().empty()) problems << "sticksiege: " << campaign.Warning() << "\n";
  const int exitCode = campaign.Run();
  if (exitCode != 0) problems << "sticksiege: the campaign gave up: " << campaign.Problem() << "\n";
  return exitCode;
}
