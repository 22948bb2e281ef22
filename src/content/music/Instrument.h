#pragma once
// How one part of a piece sounds: a pitched voice (two detuned oscillators through a low-pass whose
// opening follows the note) or one of the drums, with its envelope, place in the stereo field and
// share of the echo.

namespace content {

enum class InstrumentKind { TONE, KICK, SNARE, HAT, TOM };
enum class Oscillator { SINE, TRIANGLE, SAW, SQUARE };

struct Instrument {
  InstrumentKind kind = InstrumentKind::TONE;
  Oscillator wave = Oscillator::SAW;
  Oscillator secondWave = Oscillator::SAW;
  float secondLevel = 0.f;   // 0..1, the second oscillator's share
  float detuneCents = 0.f;   // the second oscillator's offset
  float secondOctave = 0.f;  // whole octaves up (+) or down (-) of the second oscillator
  float gain = 0.3f;
  float attack = 0.005f;     // seconds to full level
  float decay = 0.2f;        // seconds for the level to fall by e towards the sustain
  float sustain = 0.6f;      // 0..1 while the note is held
  float release = 0.1f;      // seconds for the level to fall by e once the note ends
  float cutoffHz = 2000.f;   // the low-pass at rest
  float cutoffOpenHz = 0.f;  // how far the attack opens it, falling back over filterDecay
  float filterDecay = 0.15f;
  float vibratoHz = 0.f;
  float vibratoCents = 0.f;
  float pan = 0.f;   // -1 left .. 1 right
  float echo = 0.f;  // 0..1 sent to the echo
};

}  // namespace content
