/*
 * Steps the engine in fixed-length frames and counts them, including the frame after which a stop
 * is noticed.
 */
#include "backend/headless/HeadlessRunner.h"

#include "engine/core/Engine.h"

namespace engine {

long long HeadlessRunner::Run(long long frames, const std::function<bool()>& stop) {
  long long run = 0;
  while (run < frames) {
    engine_.Frame(FRAME_TIME);
    ++run;
    if (engine_.display.quitRequested || (stop && stop())) break;
  }
  return run;
}

}  // namespace engine
