/*
 * Sleeps at each frame's end until that frame's due time, counted from the end of the first frame.
 */
#include "backend/headless/RealTimePacer.h"

#include <thread>

namespace engine {

void RealTimePacer::OnFrameEnd(Engine& /*engine*/) {
  if (frames_++ == 0) {
    start_ = Clock::now();
    return;
  }
  // Counting from start_ keeps sleep errors from adding up: at 1/60 s, the 61st call is due one
  // second after the first.
  const auto due = start_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                                static_cast<double>(frames_ - 1) * frameSeconds_));
  std::this_thread::sleep_until(due);
}

}  // namespace engine
