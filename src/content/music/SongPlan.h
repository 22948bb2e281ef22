#pragma once
// A piece described as a musician would sketch it: a key, a tempo, the sound of each part, and
// sections of bars, each with its chords (scale degrees), the parts that play and the patterns they
// play. Patterns are one bar of sixteen steps, one character a step.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "content/music/Instrument.h"

namespace content {

// The parts of a piece, which are also the indices of its instruments.
enum class Part : std::uint8_t { BASS, PAD, LEAD, ARP, KICK, SNARE, HAT, TOM, CRASH, COUNT };

constexpr unsigned Bit(Part part) { return 1u << static_cast<unsigned>(part); }
constexpr unsigned DRUMS = Bit(Part::KICK) | Bit(Part::SNARE) | Bit(Part::HAT);

// One bar of drums: 'x' a hit, 'o' a soft hit, '.' nothing.
struct DrumPattern {
  std::string kick;
  std::string snare;
  std::string hat;
};

struct SectionPlan {
  int bars = 8;
  // A scale degree per bar (0 the key's own chord), repeated over the section.
  std::vector<int> chords;
  unsigned parts = 0;  // Bit(Part) of those that play
  int drums = 0;       // which of the plan's drum patterns
  int bass = 0;        // which of the plan's bass patterns
  int tune = 0;        // the lead's tune: sections with the same number share it
  bool fill = true;    // the drums roll into the next section on the last bar
};

struct SongPlan {
  float beatsPerMinute = 120.f;
  int key = 57;                                    // the tonic, as a MIDI note of the lead's octave
  std::array<int, 7> scale{0, 2, 4, 5, 7, 9, 11};  // semitones of the seven degrees
  std::array<Instrument, static_cast<std::size_t>(Part::COUNT)> sounds{};
  // Bass: 'R' the chord's root, 'F' its fifth, 'O' the root an octave up, 'T' its third, '-' the note
  // before goes on, '.' a rest.
  std::vector<std::string> bassPatterns;
  // Arpeggio: '0'..'4' the chord's notes upwards (root, third, fifth, octave, tenth), '-', '.'.
  std::string arpPattern = "0.1.2.3.0.1.2.3.";
  std::vector<DrumPattern> drumPatterns;
  // The lead's rhythms to choose from: 'x' a note, '-' it goes on, '.' a rest.
  std::vector<std::string> rhythms;
  std::vector<SectionPlan> sections;
  std::uint32_t seed = 1;
  float echoBeats = 0.75f;
  float echoFeedback = 0.35f;
  // The parts add up to about 2.5 times what the piece should peak at: the music stays under the
  // effects, so a shot over it still has room at the same slider.
  float gain = 0.38f;
};

}  // namespace content
