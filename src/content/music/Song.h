#pragma once
// A piece as notes in time: what plays (an instrument of the piece, a pitch, a loudness), from which
// frame, for how long. The notes are sorted by their first frame; the piece repeats after frameCount.

#include <cstdint>
#include <vector>

#include "content/music/Instrument.h"

namespace content {

struct NoteEvent {
  int start = 0;   // frame at 44.1 kHz
  int length = 0;  // frames the note is held
  std::uint8_t instrument = 0;
  std::uint8_t midi = 60;  // pitch, 69 = A 440 Hz; ignored by the drums but the tom
  float velocity = 1.f;
};

struct Song {
  std::vector<Instrument> instruments;
  std::vector<NoteEvent> notes;
  int frameCount = 0;
  int echoFrames = 0;  // the echo's delay
  float echoFeedback = 0.35f;
  float gain = 1.f;  // the whole piece
};

}  // namespace content
