#include "autoplay/AutoplayHands.h"

#include "engine/input/Input.h"

namespace {

// Closer than this (pixels), two places are the same: a finger held on a control does not follow
// every sub-pixel change of its aim, and each move costs the interface a look under the finger.
constexpr float SAME_PLACE = 1.5f;

bool Near(engine::Vector2 a, engine::Vector2 b) {
  const engine::Vector2 d = a - b;
  return d.x * d.x + d.y * d.y <= SAME_PLACE * SAME_PLACE;
}

}  // namespace

void AutoplayHands::Hold(Finger finger, engine::Vector2 pixel, bool slide) {
  State& state = At(finger);
  state.wantDown = true;
  state.want = pixel;
  state.slide = slide;
}

void AutoplayHands::Release(Finger finger) { At(finger).wantDown = false; }

void AutoplayHands::ReleaseAll() {
  for (State& state : fingers_) state.wantDown = false;
  tapPending_ = false;
}

void AutoplayHands::Tap(engine::Vector2 pixel) {
  if (!TapDone()) return;
  tapPending_ = true;
  tapAt_ = pixel;
}

void AutoplayHands::Apply(engine::Input& input) {
  for (std::size_t i = 0; i < fingers_.size(); ++i) {
    const auto finger = static_cast<Finger>(i);
    if (finger == Finger::TAP) continue;
    State& state = fingers_[i];
    const int id = FingerId(finger);
    if (!state.wantDown) {
      if (state.isDown) input.TouchUp(id, state.at);
      state.isDown = false;
      continue;
    }
    if (!state.isDown) {
      input.TouchDown(id, state.want);
      state.isDown = true;
      state.at = state.want;
    } else if (!Near(state.at, state.want)) {
      if (state.slide) {
        input.TouchMove(id, state.want);
        state.at = state.want;
      } else {
        // Another control: lift now, press there in the next frame.
        input.TouchUp(id, state.at);
        state.isDown = false;
      }
    }
  }
  State& tap = At(Finger::TAP);
  const int tapId = FingerId(Finger::TAP);
  if (tap.isDown) {
    input.TouchUp(tapId, tap.at);
    tap.isDown = false;
  } else if (tapPending_) {
    input.TouchDown(tapId, tapAt_);
    tap.isDown = true;
    tap.at = tapAt_;
    tapPending_ = false;
  }
}
