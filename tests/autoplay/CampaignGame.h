#pragma once
// The game as `--headless --campaign` runs it: the start-up scene loaded and the campaign at the
// controls on a local clock of its own (from 08:00 on the given day unless told otherwise), its JSON
// lines kept.

#include <sstream>

#include "HeadlessGame.h"
#include "autoplay/CampaignDriver.h"

class CampaignGame {
 public:
  static constexpr engine::LocalDateTime MORNING{2026, 12, 25, 8};

  CampaignGame(const std::filesystem::path& dataDir, unsigned seed, int untilLevel,
               engine::LocalDateTime start = MORNING)
      : clock_(start),
        game_(dataDir, seed, 0, &clock_),
        campaign_(game_.Engine(), CampaignDriver::Settings{dataDir, untilLevel, 8, &clock_}, lines_) {}

  CampaignDriver& Campaign() { return campaign_; }
  engine::Engine& Engine() { return game_.Engine(); }
  const engine::FixedClock& Clock() const { return clock_; }
  // Every JSON line the campaign has printed so far.
  std::string Lines() const { return lines_.str(); }

 private:
  engine::FixedClock clock_;
  HeadlessGame game_;
  std::ostringstream lines_;
  CampaignDriver campaign_;
};
