/*
 * Mixes a piece in short stretches. Render starts the notes that are due, cuts the stretch at the
 * next note's start, and RenderBlock sums the voices, runs the echo and adds the rounded result to
 * the output. position_ and next_ describe the same moment, so whatever moves one must move the
 * other, as Seek and Rewind do.
 */
#include "content/music/SongPlayer.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

constexpr float KNEE = 0.5f;  // below this the piece passes untouched

// Linear up to the knee, then bends smoothly towards PEAK: the odd loud chord is rounded, not cut.
float Round(float x) {
  const float a = std::fabs(x);
  if (a <= KNEE) return x;
  const float over = a - KNEE;
  const float room = SongPlayer::PEAK - KNEE;
  // The slope is 1 at the knee, so the bend starts without a corner. An input of 1 is 0.5 over
  // with 0.25 of room: 0.5 + 0.5 / 3, about 0.667.
  const float y = KNEE + over / (1.f + over / room);
  return x < 0.f ? -y : y;
}

}  // namespace

// The song must not be null. The ring holds at least one frame, so echoAt_ has a valid slot even
// when the delay is zero.
SongPlayer::SongPlayer(std::shared_ptr<const Song> song)
    : song_(std::move(song)), echo_(static_cast<std::size_t>(std::max(1, song_->echoFrames)) * 2, 0.f) {}

int SongPlayer::ActiveVoices() const {
  return static_cast<int>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.Active(); }));
}

void SongPlayer::StartNote(const NoteEvent& note, int age) {
  if (note.instrument >= song_->instruments.size()) return;
  Voice* chosen = &voices_[0];
  for (Voice& voice : voices_) {
    if (!voice.Active()) {
      chosen = &voice;
      break;
    }
    if (voice.Level() < chosen->Level()) chosen = &voice;  // all busy: the quietest gives way
  }
  chosen->Start(song_->instruments[note.instrument], note, age, 0x9E3779B9u * ++notesStarted_);
}

void SongPlayer::Render(float* out, int frames, float gain) {
  const std::vector<NoteEvent>& notes = song_->notes;
  while (frames > 0) {
    while (next_ < notes.size() && notes[next_].start <= position_) {
      StartNote(notes[next_], position_ - notes[next_].start);
      ++next_;
    }
    int count = std::min(frames, BLOCK);
    // Notes due by now have been started, so the next start lies ahead: the count is at least 1
    // and the stretch ends exactly where that note begins.
    if (next_ < notes.size()) count = std::min(count, notes[next_].start - position_);
    RenderBlock(out, count, gain);
    out += 2 * static_cast<std::ptrdiff_t>(count);
    frames -= count;
    position_ += count;
  }
}

void SongPlayer::RenderBlock(float* out, int frames, float gain) {
  const auto n = static_cast<std::size_t>(frames);
  std::fill(dry_.begin(), dry_.begin() + static_cast<std::ptrdiff_t>(2 * n), 0.f);
  std::fill(send_.begin(), send_.begin() + static_cast<std::ptrdiff_t>(n), 0.f);
  for (Voice& voice : voices_) voice.Render(dry_.data(), send_.data(), frames);
  const float feedback = song_->echoFeedback;
  const float master = song_->gain;
  for (std::size_t i = 0; i < n; ++i) {
    // The slot is read before it is overwritten, so it still holds what was written one full ring
    // ago; the ring's length is the delay.
    float* tap = &echo_[2 * echoAt_];
    const float left = tap[0];
    const float right = tap[1];
    // Ping-pong: what comes back on one side goes out again on the other, a little duller.
    echoLowLeft_ += (left - echoLowLeft_) * 0.35f;
    echoLowRight_ += (right - echoLowRight_) * 0.35f;
    // New sound enters on the left, so its first echo is heard left, the second right after
    // another delay, each scaled by the feedback.
    tap[0] = send_[i] + feedback * echoLowRight_;
    tap[1] = feedback * echoLowLeft_;
    echoAt_ = echoAt_ + 1 == echo_.size() / 2 ? 0 : echoAt_ + 1;
    out[2 * i] += gain * Round(master * (dry_[2 * i] + left));
    out[2 * i + 1] += gain * Round(master * (dry_[2 * i + 1] + right));
  }
}

void SongPlayer::Seek(int frame) {
  for (Voice& voice : voices_) voice = Voice{};
  std::fill(echo_.begin(), echo_.end(), 0.f);
  echoLowLeft_ = echoLowRight_ = 0.f;
  position_ = std::clamp(frame, 0, song_->frameCount);
  const std::vector<NoteEvent>& notes = song_->notes;
  next_ = static_cast<std::size_t>(
      std::lower_bound(notes.begin(), notes.end(), position_,
                       [](const NoteEvent& note, int at) { return note.start < at; }) -
      notes.begin());
  // Notes held across the frame sound on from where they would be.
  for (std::size_t i = 0; i < next_; ++i) {
    // A note ending exactly at the frame is left out, and one starting there is left to Render.
    if (notes[i].start + notes[i].length > position_) StartNote(notes[i], position_ - notes[i].start);
  }
}

void SongPlayer::Rewind() {
  // Unlike Seek, this leaves the voices and the echo alone, so the sounds of the piece's end ring
  // on over its start.
  position_ = 0;
  next_ = 0;
}

}  // namespace content
