/*
 * Writes a song as a list of timed notes from a plan of sections, chords and text patterns. Time
 * is counted in sixteenth steps and turned into audio frames only when a note is added; pitch is
 * counted in scale steps and turned into a MIDI number by Pitch. Compose walks the sections,
 * writes bass, arpeggio, pad and drums bar by bar, then the lead over the whole section, and
 * finally sorts the notes by start. All chance comes from one seeded generator, so the same plan
 * gives the same song.
 */
#include "content/music/Composer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio/AudioClip.h"

namespace content {
namespace {

constexpr int STEPS = 16;     // sixteenths in a bar
constexpr int LEAD_LOW = -1;  // the lead's range, in scale steps from the key
constexpr int LEAD_HIGH = 9;

// Rounds down, where plain division rounds towards zero: -1 / 7 gives -1 and -8 / 7 gives -2.
// Pitch needs this for notes below the key. b must be positive.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Steps until the next onset or rest of a pattern: the length of the note at step.
int Held(const std::string& pattern, int step) {
  // In "R--." the note at step 0 lasts 3 steps. A note never runs past the bar. A short pattern is
  // fine as long as step lies inside it: the string's closing zero is not '-', so the count stops
  // there.
  int length = 1;
  while (step + length < STEPS && pattern[static_cast<std::size_t>(step + length)] == '-') ++length;
  return length;
}

// Steps past the end of a short pattern read as rests.
char At(const std::string& pattern, int step) {
  return step < static_cast<int>(pattern.size()) ? pattern[static_cast<std::size_t>(step)] : '.';
}

// The chord tone (degree, third, fifth, in any octave) nearest to a scale step.
int NearestChordTone(int index, int degree) {
  // Candidates are tried from low to high and only a smaller distance replaces the best, so a tie
  // goes to the lower tone: for degree 0, step 1 lies between 0 and 2 and becomes 0.
  int best = index;
  int bestDistance = 99;
  for (int octave = -2; octave <= 2; ++octave) {
    for (int tone : {0, 2, 4}) {
      const int candidate = degree + tone + 7 * octave;
      const int distance = std::abs(candidate - index);
      if (distance < bestDistance) {
        best = candidate;
        bestDistance = distance;
      }
    }
  }
  return best;
}

}  // namespace

// A step is a quarter of a beat: at 120 beats a minute it lasts 0.125 seconds. The generator's
// state must not be zero, or it would return zero for ever; setting the lowest bit prevents that.
Composer::Composer(const SongPlan& plan)
    : plan_(plan),
      framesPerStep_(engine::AudioClip::SAMPLE_RATE * 60.0 / plan.beatsPerMinute / 4.0),
      random_(plan.seed | 1u) {}

// Gives the length without composing. It uses the same step length and rounding as Frame, so it
// equals the song's frameCount when every section has chords and at least one bar.
int Composer::FrameCount(const SongPlan& plan) {
  int bars = 0;
  for (const SectionPlan& section : plan.sections) bars += section.bars;
  const double perStep = engine::AudioClip::SAMPLE_RATE * 60.0 / plan.beatsPerMinute / 4.0;
  return static_cast<int>(std::lround(bars * STEPS * perStep));
}

// Rounds the distance from the song's start, so rounding errors do not pile up. With 5512.5 frames
// a step, step 2 starts at 11025; adding rounded steps would give 11026.
int Composer::Frame(int step) const { return static_cast<int>(std::lround(step * framesPerStep_)); }

// Splits the index into an octave and a place in the seven-note scale, also below zero: index 9 is
// an octave up plus scale[2], index -1 an octave down plus scale[6]. The scale needs seven
// entries.
int Composer::Pitch(int base, int index) const {
  return base + 12 * FloorDiv(index, 7) + plan_.scale[static_cast<std::size_t>(((index % 7) + 7) % 7)];
}

// An xorshift generator giving values from 0 up to but not including 1; the upper 24 bits fit a
// float exactly. Each call moves the shared state, so an added or dropped call changes every later
// draw.
float Composer::Next() {
  random_ ^= random_ << 13;
  random_ ^= random_ >> 17;
  random_ ^= random_ << 5;
  return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

void Composer::Add(Part part, int step, int steps, int midi, float velocity) {
  NoteEvent note;
  note.start = Frame(step);
  // The note ends 12% of a step early, so a repeated pitch is struck anew. With 5000 frames a
  // step, a two-step note lasts 10000 - 600 = 9400 frames. The minimum of 1 keeps a note from
  // vanishing.
  note.length = std::max(1, Frame(step + steps) - note.start - static_cast<int>(framesPerStep_ * 0.12));
  note.instrument = static_cast<std::uint8_t>(part);
  note.midi = static_cast<std::uint8_t>(std::clamp(midi, 12, 120));
  note.velocity = velocity;
  song_.notes.push_back(note);
}

void Composer::WriteBass(const std::string& pattern, int step, int degree) {
  // Two octaves below the key. The letters choose a chord tone by counting scale steps from the
  // chord's degree: R the root, T the third, F the fifth, O the root an octave up.
  const int base = plan_.key - 24;
  for (int s = 0; s < STEPS; ++s) {
    int midi = 0;
    switch (At(pattern, s)) {
      case 'R':
        midi = Pitch(base, degree);
        break;
      case 'F':
        midi = Pitch(base, degree + 4);
        break;
      case 'O':
        midi = Pitch(base, degree) + 12;
        break;
      case 'T':
        midi = Pitch(base, degree + 2);
        break;
      default:
        // Moves on to the next step of the bar. A '-' lands here too: Held already counted it into
        // the note before it.
        continue;
    }
    Add(Part::BASS, step + s, Held(pattern, s), midi, s % 4 == 0 ? 1.f : 0.8f);
  }
}

void Composer::WriteArp(int step, int degree) {
  const std::string& pattern = plan_.arpPattern;
  // Digits 0 to 4 climb through root, third, fifth, and root and third an octave higher. The check
  // below skips other characters and keeps the index inside this table.
  const int tones[5] = {0, 2, 4, 7, 9};
  for (int s = 0; s < STEPS; ++s) {
    const char c = At(pattern, s);
    if (c < '0' || c > '4') continue;
    const int midi = Pitch(plan_.key - 12, degree + tones[c - '0']);
    Add(Part::ARP, step + s, Held(pattern, s), midi, s % 4 == 0 ? 0.9f : 0.7f);
  }
}

void Composer::WritePad(const SectionPlan& section, int step, int barInSection) {
  const std::vector<int>& chords = section.chords;
  const auto count = static_cast<int>(chords.size());
  const int degree = chords[static_cast<std::size_t>(barInSection % count)];
  // A chord held over several bars is one long chord.
  if (barInSection > 0 && chords[static_cast<std::size_t>((barInSection - 1) % count)] == degree) return;
  // Counts how long the chord stays the same, up to the section's end. With chords 0, 0, 3, 3 over
  // four bars, bar 0 writes a two-bar chord, bar 1 returns early and bar 2 writes the next.
  int bars = 1;
  while (barInSection + bars < section.bars &&
         chords[static_cast<std::size_t>((barInSection + bars) % count)] == degree)
    ++bars;
  // Each tone in the octave around the middle of the pad, so one chord moves little to the next.
  const int middle = plan_.key - 7;
  // The window is exactly twelve semitones, key - 12 to key - 1, so each tone has one place in it.
  // With key 60 it is 48 to 59, and a 62 is moved down to 50.
  for (int tone : {0, 2, 4, 6}) {
    // Of the degrees 0 to 6, only 1 and 4 get the seventh.
    if (tone == 6 && (degree % 3) != 1) continue;  // a seventh on some chords only, for colour
    int midi = Pitch(plan_.key - 12, degree + tone);
    while (midi < middle - 5) midi += 12;
    while (midi >= middle + 7) midi -= 12;
    Add(Part::PAD, step, STEPS * bars, midi, tone == 6 ? 0.45f : 0.6f);
  }
}

void Composer::WriteDrums(const SectionPlan& section, int step, int barInSection) {
  if (plan_.drumPatterns.empty()) return;
  // A drum number outside the list takes the nearest existing pattern.
  const DrumPattern& p = plan_.drumPatterns[static_cast<std::size_t>(
      std::clamp(section.drums, 0, static_cast<int>(plan_.drumPatterns.size()) - 1))];
  const bool fill = section.fill && barInSection == section.bars - 1;
  if (barInSection == 0 && (section.parts & Bit(Part::CRASH))) Add(Part::CRASH, step, 8, 60, 0.9f);
  for (int s = 0; s < STEPS; ++s) {
    // Drawn once for each step, before looking at which drums play, so muting a part does not
    // shift the random values of the others.
    const float human = 0.92f + 0.08f * Next();
    if (fill && s >= 8) {
      // The roll: toms falling over the last half bar, snares growing between them.
      if (s % 2 == 0 && (section.parts & Bit(Part::TOM))) {
        // The pitch falls with each hit, from key - 5 at step 8 to key - 11 at step 14. With the
        // toms off, the even steps fall through to the snare, which then plays every sixteenth.
        Add(Part::TOM, step + s, 2, plan_.key - 12 + 7 - (s - 8), 0.9f * human);
      } else if (section.parts & Bit(Part::SNARE)) {
        Add(Part::SNARE, step + s, 1, 60, (0.4f + 0.07f * static_cast<float>(s - 8)) * human);
      }
      if (s == 8 && (section.parts & Bit(Part::KICK))) Add(Part::KICK, step + s, 1, 36, human);
      // The roll replaces the written pattern in the second half of the bar, hats included.
      continue;
    }
    const struct {
      Part part;
      const std::string& line;
    } lines[] = {{Part::KICK, p.kick}, {Part::SNARE, p.snare}, {Part::HAT, p.hat}};
    for (const auto& line : lines) {
      if (!(section.parts & Bit(line.part))) continue;
      const char c = At(line.line, s);
      // An 'x' is a full hit and an 'o' a soft one at 55%; other characters are silent.
      if (c == 'x') Add(line.part, step + s, 1, 60, human);
      if (c == 'o') Add(line.part, step + s, 1, 60, 0.55f * human);
    }
  }
}

void Composer::WriteLead(const SectionPlan& section, int firstStep) {
  if (plan_.rhythms.empty()) return;
  // The tune's own dice: the same tune number gives the same figures wherever it comes back.
  const std::uint32_t kept = random_;
  // The seed and the tune number fix the state; the last bit keeps it from being zero. The four
  // throws after it mix the bits before any value is used.
  random_ = ((plan_.seed * 2654435761u) ^ (static_cast<std::uint32_t>(section.tune + 1) * 40503u)) | 1u;
  for (int i = 0; i < 4; ++i) Next();
  // Next stays below 1, but the product can round up to the size itself; the remainder keeps the
  // index valid.
  const auto pick = [this] {
    return static_cast<std::size_t>(Next() * static_cast<float>(plan_.rhythms.size())) % plan_.rhythms.size();
  };
  // Figures A to D: a rhythm and the steps the tune takes on each of its notes.
  struct Figure {
    std::size_t rhythm;
    std::vector<int> moves;
  };
  Figure figures[4];
  for (Figure& f : figures) {
    f.rhythm = pick();
    // Sixteen moves are drawn whatever the rhythm, enough for a note on every step, so each figure
    // uses the same number of draws.
    for (int s = 0; s < STEPS; ++s) {
      const float r = Next();
      f.moves.push_back(r < 0.2f ? -2 : r < 0.5f ? -1 : r < 0.58f ? 0 : r < 0.88f ? 1 : 2);
    }
  }
  // Which figure each bar of a phrase plays; -1 closes the phrase on a long chord tone.
  static constexpr int EIGHT[8] = {0, 1, 0, 2, 0, 1, 3, -1};
  // Sections whose length is a multiple of 8 use the long form, others repeat this one: 12 bars
  // play it three times, and 6 bars end on its second figure without a closing note.
  static constexpr int FOUR[4] = {0, 1, 0, -1};
  // The tune starts on the chord tone nearest the key's third. The first chord must exist; Compose
  // skips sections without chords.
  int index = NearestChordTone(2, section.chords[0]);
  for (int bar = 0; bar < section.bars; ++bar) {
    const int degree =
        section.chords[static_cast<std::size_t>(bar % static_cast<int>(section.chords.size()))];
    const int step = firstStep + bar * STEPS;
    const int use = section.bars % 8 == 0 ? EIGHT[bar % 8] : FOUR[bar % 4];
    if (use < 0) {
      index = NearestChordTone(index, degree);
      // Twelve steps leave the last quarter of the bar free as a breath before the next phrase.
      Add(Part::LEAD, step, 12, Pitch(plan_.key, index), 0.85f);
      continue;
    }
    const Figure& f = figures[use];
    const std::string& rhythm = plan_.rhythms[f.rhythm];
    int note = 0;
    for (int s = 0; s < STEPS; ++s) {
      if (At(rhythm, s) != 'x') continue;
      // Moves are counted by note, not by step. They are relative to the last note, which carries
      // over from bar to bar, so a figure that returns can sound at another height.
      int next = index + f.moves[static_cast<std::size_t>(note++)];
      if (s % 8 == 0) next = NearestChordTone(next, degree);  // the strong beats sit on the chord
      // A note past either end turns back by two scale steps: 10 becomes 8 and -2 becomes 0.
      if (next > LEAD_HIGH) next -= 2;
      if (next < LEAD_LOW) next += 2;
      index = next;
      Add(Part::LEAD, step + s, Held(rhythm, s), Pitch(plan_.key, index), s % 4 == 0 ? 0.85f : 0.7f);
    }
  }
  // Puts the shared generator back, so the drums of later sections do not depend on the tune.
  random_ = kept;
}

// bar counts from the song's start and sets the time; barInSection counts from the section's start
// and drives chord runs, crash and fill. The drums are called without a test because WriteDrums
// checks each drum's bit itself.
void Composer::WriteBar(const SectionPlan& section, int bar, int barInSection, int degree) {
  const int step = bar * STEPS;
  if ((section.parts & Bit(Part::BASS)) && !plan_.bassPatterns.empty()) {
    const auto which = static_cast<std::size_t>(
        std::clamp(section.bass, 0, static_cast<int>(plan_.bassPatterns.size()) - 1));
    WriteBass(plan_.bassPatterns[which], step, degree);
  }
  if (section.parts & Bit(Part::ARP)) WriteArp(step, degree);
  if (section.parts & Bit(Part::PAD)) WritePad(section, step, barInSection);
  WriteDrums(section, step, barInSection);
}

Song Composer::Compose(const SongPlan& plan) {
  Composer c(plan);
  // Add stores a Part's number as the note's instrument, so the plan's sounds must stand in the
  // order of Part.
  c.song_.instruments.assign(plan.sounds.begin(), plan.sounds.end());
  int bar = 0;
  for (const SectionPlan& section : plan.sections) {
    // A skipped section takes no time. The test also protects the remainders by the chord count
    // below, which would divide by zero.
    if (section.chords.empty() || section.bars < 1) continue;
    for (int b = 0; b < section.bars; ++b) {
      c.WriteBar(section, bar + b, b,
                 section.chords[static_cast<std::size_t>(b % static_cast<int>(section.chords.size()))]);
    }
    // Runs before bar moves on, so the lead starts on the section's first step.
    if (section.parts & Bit(Part::LEAD)) c.WriteLead(section, bar * STEPS);
    bar += section.bars;
  }
  c.song_.frameCount = c.Frame(bar * STEPS);
  // Notes were written part by part, so they are out of time order. The stable sort keeps notes
  // with the same start in the order they were written.
  std::stable_sort(c.song_.notes.begin(), c.song_.notes.end(),
                   [](const NoteEvent& a, const NoteEvent& b) { return a.start < b.start; });
  // The echo follows the tempo: 0.75 beats is three steps.
  c.song_.echoFrames = static_cast<int>(std::lround(plan.echoBeats * 4 * c.framesPerStep_));
  c.song_.echoFeedback = plan.echoFeedback;
  c.song_.gain = plan.gain;
  return c.song_;
}

}  // namespace content
