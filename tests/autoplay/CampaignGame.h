#pragma once
// The game as `--headless --campaign` runs it: the start-up scene loaded and the campaign at the
// controls, its JSON lines kept.

#include <sstream>

#include "HeadlessGame.h"
#include "autoplay/CampaignDriver.h"

class CampaignGame {
 public:
  CampaignGame(const std::filesystem::path& dataDir, unsigned seed, int untilLevel)
      : game_(dataDir, seed, 0),
        campaign_(game_.Engine(), CampaignDriver::Settings{dataDir, untilLevel}, lines_) {}

  CampaignDriver& Campaign() { return campaign_; }
  engine::Engine& Engine() { return game_.Engine(); }
  // Every JSON line the campaign has printed so far.
  std::string Lines() const { return lines_.str(); }

 private:
  HeadlessGame game_;
  std::ostringstream lines_;
  CampaignDriver campaign_;
};
