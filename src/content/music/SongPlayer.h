#pragma once
// Plays a piece as it is mixed: starts its notes on voices as their frames come, adds the voices
// up with a ping-pong echo and rounds off the loudest peaks, so the piece never needs its samples
// held. Made the first time a source mixes the piece; steady playing allocates nothing.

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "content/music/Song.h"
#include "content/music/Voice.h"
#include "engine/audio/AudioGenerator.h"

namespace content {

class SongPlayer final : public engine::AudioGenerator {
 public:
  static constexpr int VOICES = 40;
  static constexpr int BLOCK = 256;
  // The piece's own peaks stay under this before its source's volume.
  static constexpr float PEAK = 0.75f;

  explicit SongPlayer(std::shared_ptr<const Song> song);

  void Render(float* out, int frames, float gain) override;
  void Seek(int frame) override;
  void Rewind() override;

  int Position() const { return position_; }
  int ActiveVoices() const;

 private:
  void StartNote(const NoteEvent& note, int age);
  // Frames up to BLOCK in which no note starts.
  void RenderBlock(float* out, int frames, float gain);

  std::shared_ptr<const Song> song_;
  std::array<Voice, VOICES> voices_{};
  std::size_t next_ = 0;  // the first note not started yet
  int position_ = 0;
  std::uint32_t notesStarted_ = 0;
  std::vector<float> echo_;  // interleaved stereo ring of the echo's delay
  std::size_t echoAt_ = 0;
  float echoLowLeft_ = 0.f;
  float echoLowRight_ = 0.f;
  std::array<float, static_cast<std::size_t>(BLOCK) * 2> dry_{};
  std::array<float, BLOCK> send_{};
};

}  // namespace content
