#pragma once
// Sound made while it plays: a long piece (a music track) renders its frames block by block instead
// of holding them, so minutes of music cost a few voices, not minutes of samples. One generator per
// playing source; only the mixer's thread calls it.

namespace engine {

class AudioGenerator {
 public:
  AudioGenerator() = default;
  AudioGenerator(const AudioGenerator&) = delete;
  AudioGenerator& operator=(const AudioGenerator&) = delete;
  virtual ~AudioGenerator() = default;

  // Adds the next frames (interleaved stereo) times gain into out and moves on by them; at gain 0
  // it still moves on, so a silenced piece goes on where it would have been.
  virtual void Render(float* out, int frames, float gain) = 0;
  // Goes to a frame of the piece, as if it had played up to there.
  virtual void Seek(int frame) = 0;
  // From the piece's end back to its start, letting what still rings go on: a loop without a seam.
  virtual void Rewind() = 0;
};

}  // namespace engine
