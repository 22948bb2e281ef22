/*
 * Builds the sketches of five pieces, one function for each, with nothing shared between them but
 * the constants and helpers at the top. A plan starts from the defaults, takes the standard drum
 * kit, replaces the sounds it wants different, and then lists its patterns and sections. Sections
 * name drum and bass patterns by their position in the plan's lists, so reordering a list changes
 * what the sections play. The order of the sections is the order of the piece, and its last chord
 * leads back into its first when it repeats.
 */
#include "content/music/TrackPlans.h"

#include <utility>

namespace content {
namespace {

constexpr unsigned BASS = Bit(Part::BASS);
constexpr unsigned PAD = Bit(Part::PAD);
constexpr unsigned LEAD = Bit(Part::LEAD);
constexpr unsigned ARP = Bit(Part::ARP);
constexpr unsigned KICK = Bit(Part::KICK);
constexpr unsigned HAT = Bit(Part::HAT);
constexpr unsigned FILLS = Bit(Part::TOM) | Bit(Part::CRASH);
// The accompaniment without LEAD and ARP, which the sections add themselves to thin out or build
// up the sound.
constexpr unsigned BAND = BASS | PAD | DRUMS | FILLS;

constexpr std::array<int, 7> MAJOR{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> MINOR{0, 2, 3, 5, 7, 8, 10};
// MINOR with the sixth raised from 8 to 9, which makes the chord on degree 3 major (5, 9, 12).
constexpr std::array<int, 7> DORIAN{0, 2, 3, 5, 7, 9, 10};
// MINOR with the seventh raised to 11, a semitone below the octave. The chord on degree 4 becomes
// major (7, 11, 14) and pulls back to the tonic.
constexpr std::array<int, 7> HARMONIC_MINOR{0, 2, 3, 5, 7, 8, 11};
// The notes of HARMONIC_MINOR counted from its fifth degree: 7, 8, 11, 12, 14, 15, 17 less 7. The
// second lies a semitone above the tonic, and three semitones separate it from the third.
constexpr std::array<int, 7> PHRYGIAN_DOMINANT{0, 1, 4, 5, 7, 8, 10};

// The chord list may be shorter than the section: four chords over eight bars go round twice. The
// drums and bass arguments are positions in the plan's lists, while tune is just a label that
// sections share.
SectionPlan Section(int bars, std::vector<int> chords, unsigned parts, int drums, int bass, int tune,
                    bool fill = true) {
  SectionPlan s;
  s.bars = bars;
  s.chords = std::move(chords);
  s.parts = parts;
  s.drums = drums;
  s.bass = bass;
  s.tune = tune;
  s.fill = fill;
  return s;
}

// Returns the slot itself, so a caller can replace the whole instrument or change one field.
// Replacing it drops earlier changes, so single fields have to be set afterwards.
Instrument& Sound(SongPlan& plan, Part part) { return plan.sounds[static_cast<std::size_t>(part)]; }

Instrument Tone(Oscillator wave, float gain, float attack, float decay, float sustain, float release,
                float cutoffHz) {
  Instrument i;
  i.wave = wave;
  // The second oscillator copies the first, but its level keeps the default 0; a caller has to
  // raise secondLevel for it to have a share.
  i.secondWave = wave;
  i.gain = gain;
  i.attack = attack;
  i.decay = decay;
  i.sustain = sustain;
  i.release = release;
  i.cutoffHz = cutoffHz;
  return i;
}

Instrument Drum(InstrumentKind kind, float gain, float decay, float cutoffHz = 2000.f, float pan = 0.f) {
  Instrument i;
  i.kind = kind;
  i.gain = gain;
  i.decay = decay;
  i.cutoffHz = cutoffHz;
  i.pan = pan;
  return i;
}

// The drum kit most pieces share; a piece changes what it needs.
void StandardKit(SongPlan& plan) {
  Sound(plan, Part::KICK) = Drum(InstrumentKind::KICK, 0.55f, 0.22f);
  Sound(plan, Part::SNARE) = Drum(InstrumentKind::SNARE, 0.26f, 0.11f, 1500.f, 0.05f);
  Sound(plan, Part::HAT) = Drum(InstrumentKind::HAT, 0.09f, 0.035f, 7000.f, 0.25f);
  Sound(plan, Part::TOM) = Drum(InstrumentKind::TOM, 0.35f, 0.2f, 2000.f, -0.15f);
  // The crash is a hat with a long decay, 0.9 s against 0.035 s, and a lower cutoff, placed on the
  // other side of the stereo field.
  Sound(plan, Part::CRASH) = Drum(InstrumentKind::HAT, 0.08f, 0.9f, 5000.f, -0.3f);
}

// A warm pad: two detuned saws, slow to come and go, well filtered.
Instrument Pad(float gain, float cutoffHz) {
  Instrument i = Tone(Oscillator::SAW, gain, 0.35f, 1.2f, 0.7f, 0.6f, cutoffHz);
  i.secondLevel = 0.5f;
  // Nine cents apart, the two saws beat slowly: at 440 Hz the second runs near 442.3 Hz, a little
  // over two beats a second.
  i.detuneCents = 9.f;
  i.echo = 0.15f;
  return i;
}

}  // namespace

SongPlan MeadowPlan() {
  SongPlan p;
  p.beatsPerMinute = 112.f;
  p.key = 67;  // G
  p.scale = MAJOR;
  p.seed = 101;
  StandardKit(p);
  Sound(p, Part::BASS) = Tone(Oscillator::TRIANGLE, 0.34f, 0.004f, 0.25f, 0.5f, 0.06f, 1200.f);
  Sound(p, Part::PAD) = Pad(0.075f, 1400.f);
  Instrument lead = Tone(Oscillator::SQUARE, 0.12f, 0.006f, 0.3f, 0.45f, 0.12f, 2600.f);
  lead.secondWave = Oscillator::TRIANGLE;
  lead.secondLevel = 0.5f;
  lead.secondOctave = 1.f;
  lead.cutoffOpenHz = 2000.f;
  lead.vibratoHz = 5.f;
  lead.vibratoCents = 8.f;
  lead.echo = 0.25f;
  lead.pan = 0.1f;
  Sound(p, Part::LEAD) = lead;
  // With a sustain of 0 the pluck dies away even while its note is held, so long steps in the
  // pattern do not blur together.
  Instrument pluck = Tone(Oscillator::TRIANGLE, 0.13f, 0.002f, 0.12f, 0.f, 0.08f, 3000.f);
  pluck.pan = -0.35f;
  pluck.echo = 0.3f;
  Sound(p, Part::ARP) = pluck;
  p.bassPatterns = {"R-..R.F.R-..O.F.", "R-.RF-.FO-.OF-.T"};
  // On the home chord this climbs in zigzag: G, D, B, high G, then G, D, high B, high G.
  p.arpPattern = "0.2.1.3.0.2.4.3.";
  // Three grooves: a plain one for the tune, a busier one for the fuller sections, and a sparse
  // one without snare for the opening and the break.
  p.drumPatterns = {{"x.......x.......", "....x.......x...", "x.o.x.o.x.o.x.o."},
                    {"x.....x.x.......", "....x.......x..o", "xooxxooxxooxxoox"},
                    {"x...............", "................", "..o...o...o...o."}};
  p.rhythms = {"x-x-x---x---x-x-", "x---x-x-x---x---", "x-x---x-x-x-x---",
               "..x-x-x-x---x-x-", "x--x--x-x-x-x---", "x---x---x-x-x---"};
  // In G the second section's chords are G, D, E minor and C. They return with the same tune in
  // the fifth section, now with the arpeggio on top. The sections numbered tune 0 have no lead.
  p.sections = {
      Section(4, {0, 3, 0, 4}, PAD | ARP | HAT | BASS, 2, 0, 0),
      Section(8, {0, 4, 5, 3}, BAND | LEAD, 0, 0, 1),
      Section(8, {3, 4, 2, 5, 1, 4, 0, 0}, BAND | LEAD | ARP, 1, 1, 2),
      Section(4, {5, 3, 0, 4}, PAD | ARP | KICK, 2, 0, 0),
      Section(8, {0, 4, 5, 3}, BAND | LEAD | ARP, 0, 0, 1),
      Section(4, {3, 4, 0, 0}, BAND | ARP, 1, 1, 0),
  };
  return p;
}

SongPlan DesertPlan() {
  SongPlan p;
  p.beatsPerMinute = 100.f;
  p.key = 62;  // D
  p.scale = PHRYGIAN_DOMINANT;
  p.seed = 202;
  p.gain = 0.34f;
  // The kit must come before the changes below: it writes the five drum slots and would undo them.
  StandardKit(p);
  Sound(p, Part::KICK) = Drum(InstrumentKind::KICK, 0.6f, 0.3f);
  Sound(p, Part::TOM) = Drum(InstrumentKind::TOM, 0.4f, 0.25f, 2000.f, 0.2f);
  Sound(p, Part::HAT) = Drum(InstrumentKind::HAT, 0.1f, 0.06f, 5000.f, -0.3f);  // a shaker
  Sound(p, Part::BASS) = Tone(Oscillator::SINE, 0.42f, 0.004f, 0.35f, 0.4f, 0.1f, 900.f);
  Sound(p, Part::BASS).secondWave = Oscillator::SAW;
  Sound(p, Part::BASS).secondLevel = 0.25f;
  Sound(p, Part::PAD) = Pad(0.05f, 1100.f);
  Instrument lead = Tone(Oscillator::SAW, 0.1f, 0.02f, 0.4f, 0.6f, 0.15f, 1800.f);
  lead.secondWave = Oscillator::SQUARE;
  lead.secondLevel = 0.4f;
  lead.detuneCents = 5.f;
  lead.vibratoHz = 6.f;
  lead.vibratoCents = 18.f;
  lead.cutoffOpenHz = 1200.f;
  lead.echo = 0.3f;
  Sound(p, Part::LEAD) = lead;
  Instrument plucked = Tone(Oscillator::SAW, 0.07f, 0.002f, 0.15f, 0.f, 0.1f, 2200.f);
  plucked.pan = 0.4f;
  plucked.echo = 0.35f;
  Sound(p, Part::ARP) = plucked;
  p.bassPatterns = {"R-----R-R-----..", "R--R--R-F--R--O-"};
  p.arpPattern = "0..1..2.3..2..1.";
  p.drumPatterns = {{"x.....x...x.....", "........x.......", "x.ox.ox.x.ox.oxo"},
                    {"x..x..x...x..x..", "....x.......x...", "xoxoxoxoxoxoxoxo"},
                    {"x.........x.....", "................", "x...o...x...o..."}};
  p.rhythms = {"x-----x-x-x-x---", "x---x-x-x-------", "x-xxx---x---x-x-", "x-------x-x-x-x-",
               "..x-x-x-x-----x-"};
  // Degrees 0 and 1 are D major and E flat major, a semitone apart, and the piece leans on that
  // step. The fifth section repeats the second's chords and tune with the busier bass and the
  // arpeggio.
  p.sections = {
      Section(4, {0, 1, 0, 1}, PAD | BASS | HAT | KICK, 2, 0, 0),
      Section(8, {0, 1, 0, 6}, BAND | LEAD, 0, 0, 1),
      Section(8, {3, 1, 0, 0, 6, 1, 0, 1}, BAND | LEAD | ARP, 1, 1, 2),
      Section(4, {0, 6, 1, 0}, PAD | ARP | HAT, 2, 0, 0, false),
      Section(8, {0, 1, 0, 6}, BAND | LEAD | ARP, 0, 1, 1),
      Section(4, {3, 1, 0, 0}, BAND, 1, 0, 0),
  };
  return p;
}

SongPlan CityPlan() {
  SongPlan p;
  p.beatsPerMinute = 124.f;
  p.key = 69;  // A
  p.scale = MINOR;
  p.seed = 303;
  StandardKit(p);
  Sound(p, Part::SNARE) = Drum(InstrumentKind::SNARE, 0.3f, 0.14f, 1200.f);
  Instrument bass = Tone(Oscillator::SAW, 0.26f, 0.003f, 0.12f, 0.35f, 0.05f, 500.f);
  // The filter opens with each note's attack and falls back towards 500 Hz within a fraction of a
  // second, giving the bass a short bright edge.
  bass.cutoffOpenHz = 1400.f;
  bass.filterDecay = 0.08f;
  bass.secondWave = Oscillator::SQUARE;
  bass.secondLevel = 0.3f;
  bass.secondOctave = -1.f;
  Sound(p, Part::BASS) = bass;
  Sound(p, Part::PAD) = Pad(0.05f, 1800.f);
  Instrument lead = Tone(Oscillator::SAW, 0.1f, 0.01f, 0.3f, 0.6f, 0.2f, 2400.f);
  lead.secondLevel = 0.5f;
  lead.detuneCents = 12.f;
  lead.vibratoHz = 5.5f;
  lead.vibratoCents = 10.f;
  lead.echo = 0.3f;
  Sound(p, Part::LEAD) = lead;
  Instrument arp = Tone(Oscillator::SQUARE, 0.07f, 0.002f, 0.08f, 0.1f, 0.05f, 1800.f);
  arp.cutoffOpenHz = 2500.f;
  arp.filterDecay = 0.05f;
  arp.pan = -0.3f;
  arp.echo = 0.35f;
  Sound(p, Part::ARP) = arp;
  p.bassPatterns = {"R.O.R.O.R.O.R.O.", "RROORROORROOFFOO"};
  // No rests or holds, so a note falls on each step: on the home chord A, C, E, high A, then E, C,
  // A, high A, twice a bar.
  p.arpPattern = "0123210301232103";
  p.drumPatterns = {{"x...x...x...x...", "....x.......x...", "..x...x...x...x."},
                    {"x...x...x...x...", "....x.......x...", "xoxoxoxoxoxoxoxo"},
                    {"x.......x.......", "................", "..o...o...o...o."}};
  p.rhythms = {"x---x---x-x-x---", "x-x-x-------x-x-", "x-----x-x---x---", "x---x-x---x-x---",
               "x-x-x-x-x---x---"};
  // The first three sections go round the same chords, A minor, F, C and G, while the parts build
  // up: first pad and arpeggio over the kick, then the band, then the lead.
  p.sections = {
      Section(4, {0, 5, 2, 6}, PAD | ARP | KICK, 2, 0, 0),
      Section(8, {0, 5, 2, 6}, BAND | ARP, 0, 0, 0),
      Section(8, {0, 5, 2, 6}, BAND | LEAD | ARP, 1, 0, 1),
      Section(8, {3, 5, 6, 0, 3, 5, 4, 4}, BAND | LEAD, 1, 1, 2),
      Section(4, {5, 6, 0, 0}, PAD | ARP, 2, 0, 0, false),
      Section(8, {0, 5, 2, 6}, BAND | LEAD | ARP, 1, 1, 1),
  };
  return p;
}

SongPlan NightPlan() {
  SongPlan p;
  p.beatsPerMinute = 90.f;
  p.key = 64;  // E
  p.scale = DORIAN;
  p.seed = 404;
  // A beat lasts 60 / 90 s, so 1.5 beats put the echoes one second apart; the higher feedback lets
  // them linger.
  p.echoBeats = 1.5f;
  p.echoFeedback = 0.45f;
  StandardKit(p);
  Sound(p, Part::KICK) = Drum(InstrumentKind::KICK, 0.45f, 0.25f);
  Sound(p, Part::SNARE) = Drum(InstrumentKind::SNARE, 0.14f, 0.08f, 2500.f, 0.1f);  // a rim
  Sound(p, Part::HAT) = Drum(InstrumentKind::HAT, 0.06f, 0.05f, 8000.f, 0.3f);
  Sound(p, Part::BASS) = Tone(Oscillator::SINE, 0.4f, 0.01f, 0.5f, 0.6f, 0.2f, 800.f);
  Sound(p, Part::PAD) = Pad(0.06f, 900.f);
  Instrument lead = Tone(Oscillator::TRIANGLE, 0.16f, 0.02f, 0.6f, 0.5f, 0.35f, 2200.f);
  lead.secondWave = Oscillator::SINE;
  lead.secondLevel = 0.4f;
  lead.secondOctave = 1.f;
  lead.vibratoHz = 4.5f;
  lead.vibratoCents = 10.f;
  lead.echo = 0.4f;
  Sound(p, Part::LEAD) = lead;
  Instrument bell = Tone(Oscillator::SINE, 0.08f, 0.002f, 0.35f, 0.f, 0.3f, 4000.f);
  bell.secondWave = Oscillator::SINE;
  bell.secondLevel = 0.3f;
  // Two octaves up is four times the note's frequency, which adds a glassy overtone to the plain
  // sine.
  bell.secondOctave = 2.f;
  bell.pan = 0.35f;
  bell.echo = 0.5f;
  Sound(p, Part::ARP) = bell;
  p.bassPatterns = {"R-------R---F---", "R-----F-O---F---"};
  p.arpPattern = "0...2...3...1...";
  p.drumPatterns = {{"x.........x.....", "........x.......", "x.o.x.o.x.o.x.o."},
                    {"x......x..x.....", "....x.......x...", "xoooxoooxoooxooo"},
                    {"................", "................", "x...o...x...o..."}};
  p.rhythms = {"x-----x-x-------", "x---x---x-----..", "..x-x-x-x-------", "x-------x---x---",
               "x-x-x-----x-x---"};
  // Opens with E minor and A major, the major chord coming from the raised sixth of the scale. The
  // closing section ends on D, one degree below the tonic, so the repeat resolves it.
  p.sections = {
      Section(4, {0, 3, 0, 3}, PAD | ARP, 2, 0, 0, false),
      Section(8, {0, 3, 0, 6}, BAND | LEAD, 0, 0, 1),
      Section(8, {1, 4, 0, 3, 1, 4, 6, 6}, BAND | LEAD | ARP, 1, 1, 2),
      Section(4, {2, 3, 0, 0}, PAD | ARP | HAT, 2, 0, 0, false),
      Section(8, {0, 3, 0, 6}, BAND | LEAD | ARP, 0, 1, 1),
  };
  return p;
}

SongPlan BossPlan() {
  SongPlan p;
  p.beatsPerMinute = 146.f;
  p.key = 60;  // C
  p.scale = HARMONIC_MINOR;
  p.seed = 505;
  // Half a beat at 146 beats a minute is about 0.21 s: short echoes with little feedback, which
  // keep the fast notes distinct.
  p.echoBeats = 0.5f;
  p.echoFeedback = 0.25f;
  StandardKit(p);
  Sound(p, Part::KICK) = Drum(InstrumentKind::KICK, 0.6f, 0.18f);
  Sound(p, Part::SNARE) = Drum(InstrumentKind::SNARE, 0.32f, 0.12f, 1300.f);
  Sound(p, Part::HAT) = Drum(InstrumentKind::HAT, 0.08f, 0.03f, 8000.f, 0.2f);
  Instrument bass = Tone(Oscillator::SAW, 0.24f, 0.002f, 0.09f, 0.4f, 0.04f, 450.f);
  bass.cutoffOpenHz = 1800.f;
  bass.filterDecay = 0.06f;
  bass.secondWave = Oscillator::SQUARE;
  bass.secondLevel = 0.35f;
  bass.secondOctave = -1.f;
  Sound(p, Part::BASS) = bass;
  Instrument power = Pad(0.05f, 2400.f);  // the chords, harder and brighter
  // Pad's 0.35 s rise is longer than three steps at this tempo, so the chords would swell in late;
  // at 0.02 s they strike with the beat.
  power.attack = 0.02f;
  power.detuneCents = 14.f;
  Sound(p, Part::PAD) = power;
  Instrument lead = Tone(Oscillator::SQUARE, 0.1f, 0.005f, 0.2f, 0.6f, 0.1f, 3000.f);
  lead.secondWave = Oscillator::SAW;
  lead.secondLevel = 0.5f;
  lead.detuneCents = 7.f;
  lead.vibratoHz = 6.5f;
  lead.vibratoCents = 12.f;
  lead.echo = 0.2f;
  Sound(p, Part::LEAD) = lead;
  Instrument stab = Tone(Oscillator::SAW, 0.06f, 0.002f, 0.06f, 0.f, 0.04f, 2500.f);
  stab.pan = 0.35f;
  stab.echo = 0.2f;
  Sound(p, Part::ARP) = stab;
  // Each letter strikes the note anew, so the run of R is a repeated pulse; holding a note takes
  // '-' instead.
  p.bassPatterns = {"RRRRRRRRRRRRFFOO", "R.RR.RR.F.FF.OO."};
  p.arpPattern = "0.0.3.0.2.0.3.4.";
  p.drumPatterns = {{"x.x...x.x.x...x.", "....x.......x...", "x.x.x.x.x.x.x.x."},
                    {"x.x.x.x.x.x.x.x.", "....x.......x.xo", "xxxxxxxxxxxxxxxx"},
                    {"x.......x.......", "....x.......x...", "x...x...x...x..."}};
  p.rhythms = {"x-x-x-x-x---x---", "x--x--x-x-x-x-x-", "x---x-xxx---x---", "x-x-x---xxx-x---",
               "x-----x-x-x-x-x-"};
  // In C minor the chords 0, 5, 3, 4 are C minor, A flat, F minor and G. The G holds the raised
  // seventh, B, so ending on it drives into the next section and, at the close, into the repeat.
  // The first tune comes back in the last section.
  p.sections = {
      Section(4, {0, 0, 5, 4}, BASS | KICK | HAT | FILLS, 2, 1, 0),
      Section(8, {0, 5, 3, 4}, BAND | LEAD, 0, 0, 1),
      Section(8, {0, 5, 3, 4}, BAND | LEAD | ARP, 1, 0, 2),
      Section(4, {5, 3, 4, 4}, PAD | ARP | KICK | FILLS, 2, 1, 0),
      Section(8, {3, 4, 0, 0, 3, 4, 5, 4}, BAND | LEAD | ARP, 1, 1, 3),
      Section(8, {0, 5, 3, 4}, BAND | LEAD | ARP, 1, 0, 1),
  };
  return p;
}

}  // namespace content
