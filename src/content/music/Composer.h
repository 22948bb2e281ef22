#pragma once
// Writes out a sketched piece note by note: the bass and arpeggio patterns on each bar's chord, the
// pad's chords voiced close to one another, the drums with a roll into each section, and the lead's
// tunes, made of short figures that come back on the changing chords (the same seed, the same tune).

#include <cstdint>
#include <string>
#include <vector>

#include "content/music/Song.h"
#include "content/music/SongPlan.h"

namespace content {

class Composer {
 public:
  static Song Compose(const SongPlan& plan);
  // Frames of the whole piece, from its tempo and bars alone (nothing is written).
  static int FrameCount(const SongPlan& plan);

 private:
  explicit Composer(const SongPlan& plan);
  int Frame(int step) const;
  int Pitch(int base, int index) const;
  float Next();  // 0..1
  void Add(Part part, int step, int steps, int midi, float velocity);
  void WriteBar(const SectionPlan& section, int bar, int barInSection, int degree);
  void WriteBass(const std::string& pattern, int step, int degree);
  void WriteArp(int step, int degree);
  void WritePad(const SectionPlan& section, int step, int barInSection);
  void WriteDrums(const SectionPlan& section, int step, int barInSection);
  void WriteLead(const SectionPlan& section, int firstStep);

  const SongPlan& plan_;
  Song song_;
  double framesPerStep_;
  std::uint32_t random_;
};

}  // namespace content
