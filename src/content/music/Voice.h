#pragma once
// One sounding note of a piece: a pitched tone (two oscillators, a low-pass, an envelope) or a drum
// hit, rendered block by block into the piece's dry stereo mix and its echo send.

#include <cstdint>

#include "content/music/Instrument.h"
#include "content/music/Song.h"

namespace content {

class Voice {
 public:
  // Starts the note age frames after its first frame (a piece sought into the middle of it).
  void Start(const Instrument& instrument, const NoteEvent& note, int age, std::uint32_t seed);
  // Adds the next frames into dry (interleaved stereo) and send (mono); the voice goes quiet by
  // itself once it has faded out.
  void Render(float* dry, float* send, int frames);
  bool Active() const { return active_; }
  // How loud it is now, to choose the voice a new note takes when all are busy.
  float Level() const { return active_ ? level_ * gain_ : 0.f; }

 private:
  float Tone(float phase, float step, Oscillator wave) const;
  float Noise();
  float RenderTone();
  float RenderDrum();
  void UpdateFilter();

  const Instrument* instrument_ = nullptr;
  bool active_ = false;
  int age_ = 0;
  int gate_ = 0;  // frames the note is held
  float gain_ = 0.f;
  float level_ = 0.f;
  float filterEnvelope_ = 0.f;
  float attackStep_ = 0.f;
  float decayFactor_ = 1.f;
  float releaseFactor_ = 1.f;
  float filterFactor_ = 1.f;  // the filter's opening over one update
  float step_ = 0.f;          // cycles per frame of the first oscillator
  float secondStep_ = 0.f;
  float phase_ = 0.f;
  float secondPhase_ = 0.f;
  float vibratoPhase_ = 0.f;
  float vibratoStep_ = 0.f;
  float vibratoDepth_ = 0.f;
  float pitchEnvelope_ = 0.f;  // drums: the fall of the pitch
  float pitchFactor_ = 1.f;
  float low1_ = 0.f;
  float low2_ = 0.f;
  float pole_ = 1.f;
  float left_ = 1.f;
  float right_ = 1.f;
  std::uint32_t noise_ = 1;
};

}  // namespace content
