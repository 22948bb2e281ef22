/*
 * Adds one main clip and a fixed array of one-shots into the mixer's buffer. Playback advances
 * only inside MixInto, so a paused source, or one the mixer doesn't hold, stays where it is. A
 * streamed clip is rendered by a generator, and generatorAt_ records which frame that has reached;
 * when it differs from position_, the next mix seeks. Becoming live registers the source with the
 * mixer, and becoming dead stops its sounds and takes it out.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/audio/Mixer.h"
#include "engine/core/Engine.h"

namespace engine {

AudioSource::~AudioSource() {
  // The mixer keeps raw pointers, so a source destroyed while still live must take itself out.
  if (mixer_) mixer_->Remove(this);
}

void AudioSource::SetClip(AudioClipRef clip) {
  playing_ = false;
  paused_ = false;
  position_ = 0;
  // A generator belongs to its clip; setting the same clip again keeps it and only forces a seek.
  if (clip != clip_) generator_.reset();
  generatorAt_ = -1;
  clip_ = std::move(clip);
}

void AudioSource::Play() {
  position_ = 0;
  generatorAt_ = -1;
  paused_ = false;
  playing_ = clip_ != nullptr;
}

void AudioSource::Play(AudioClipRef clip, bool looping) {
  SetClip(std::move(clip));
  loop = looping;
  Play();
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  position_ = 0;
  generatorAt_ = -1;
  for (OneShot& shot : oneShots_) shot.clip.reset();
}

void AudioSource::Pause() {
  // Pausing a silent source does nothing: PlayOneShot leaves paused_ alone, so later one-shots
  // would otherwise be held until UnPause.
  if (playing_ || OneShotCount() > 0) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

float AudioSource::Time() const { return static_cast<float>(position_) / AudioClip::SAMPLE_RATE; }

void AudioSource::SetTime(float seconds) {
  if (!clip_) return;
  const int frame = static_cast<int>(std::lround(std::max(0.f, seconds) * AudioClip::SAMPLE_RATE));
  // A time past the end is held at the clip's length; the next mix gets no frames there and ends
  // or loops the clip.
  position_ = std::min(frame, clip_->FrameCount());
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.f, 1.f); }

void AudioSource::PlayOneShot(AudioClipRef clip, float volumeScale) {
  // A clip not made yet is made when it is first mixed (an empty one then drops out there).
  if (!clip || clip->IsStreamed() || (clip->IsMade() && clip->FrameCount() == 0)) return;
  OneShot* slot = &oneShots_[0];
  OneShot* free = nullptr;
  OneShot* oldestSame = nullptr;
  int same = 0;
  for (OneShot& shot : oneShots_) {
    if (!shot.clip) {
      if (!free) free = &shot;
      continue;
    }
    // The search starts at element 0, which may be free with a stale order; the second test swaps
    // it for the first busy one.
    if (shot.order < slot->order || !slot->clip) slot = &shot;
    if (shot.clip == clip) {
      ++same;
      if (!oldestSame || shot.order < oldestSame->order) oldestSame = &shot;
    }
  }
  // The limit per clip comes before free slots: with copies of order 3, 7, 8 and 9 sounding,
  // number 3 is replaced even when other slots are empty.
  if (same >= MAX_SAME_CLIP) {
    slot = oldestSame;
  } else if (free) {
    slot = free;
  }
  slot->clip = std::move(clip);
  slot->position = 0;
  slot->gain = std::max(0.f, volumeScale);
  slot->order = ++oneShotOrder_;
}

int AudioSource::OneShotCount() const {
  return static_cast<int>(
      std::count_if(oneShots_.begin(), oneShots_.end(), [](const OneShot& s) { return s.clip; }));
}

int AudioSource::AddClip(const AudioClip& clip, int position, float gain, float* out, int frames) {
  const int count = std::min(frames, clip.FrameCount() - position);
  if (gain <= 0.f) return count;  // silent, but the sound moves on
  for (int i = 0; i < count; ++i) {
    const std::ptrdiff_t at = 2 * static_cast<std::ptrdiff_t>(i);
    out[at] += clip.Sample(position + i, 0) * gain;
    out[at + 1] += clip.Sample(position + i, 1) * gain;
  }
  return count;
}

void AudioSource::MixStreamed(float* out, int frames, float gain) {
  if (!generator_) {
    generator_ = clip_->NewGenerator();
    generatorAt_ = 0;
  }
  // Catches every jump made since the last mix, by SetTime or by the -1 that Play leaves.
  if (generatorAt_ != position_) generator_->Seek(position_);
  int done = 0;
  while (done < frames) {
    const int count = std::min(frames - done, clip_->FrameCount() - position_);
    generator_->Render(out + 2 * static_cast<std::ptrdiff_t>(done), count, gain);
    done += count;
    position_ += count;
    if (position_ >= clip_->FrameCount()) {
      position_ = 0;
      if (!loop) {
        playing_ = false;
        break;
      }
      generator_->Rewind();
    }
  }
  // A finished clip has its generator at the end but position_ at 0, so -1 forces a seek on
  // replay.
  generatorAt_ = playing_ ? position_ : -1;
}

void AudioSource::MixInto(float* out, int frames) {
  if (paused_) return;
  const float gain = mute_ ? 0.f : volume_;
  if (playing_ && clip_ && clip_->IsStreamed()) {
    MixStreamed(out, frames, gain);
  } else if (playing_ && clip_ && clip_->FrameCount() > 0) {
    int done = 0;
    // A loop continues within the same buffer: with 100 frames left and 256 wanted, the first pass
    // adds 100 and the second 156 from the clip's start.
    while (done < frames) {
      const int count =
          AddClip(*clip_, position_, gain, out + 2 * static_cast<std::ptrdiff_t>(done), frames - done);
      done += count;
      position_ += count;
      if (position_ >= clip_->FrameCount()) {
        position_ = 0;
        if (!loop) {
          playing_ = false;
          break;
        }
      }
    }
  }
  for (OneShot& shot : oneShots_) {
    if (!shot.clip) continue;
    shot.position += AddClip(*shot.clip, shot.position, gain * shot.gain, out, frames);
    if (shot.position >= shot.clip->FrameCount()) shot.clip.reset();
  }
}

void AudioSource::OnBecameLive() {
  mixer_ = &GetEngine().audio.mixer;
  mixer_->Add(this);
}

void AudioSource::OnBecameDead() {
  Stop();
  if (mixer_) mixer_->Remove(this);
  mixer_ = nullptr;
}

}  // namespace engine
