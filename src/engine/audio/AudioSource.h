#pragma once
// A sound emitter on a scene object: one clip played, paused or stopped (the music), and any number
// of overlapping one-shot clips (the effects), all under the source's volume and mute.

#include <array>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class Mixer;

class AudioSource final : public Component {
 public:
  // One-shots sounding at once; a new one replaces the oldest when all are busy.
  static constexpr int MAX_ONE_SHOTS = 32;
  // Copies of one clip sounding at once: a fifth replaces the oldest of them. A fast gun's shots and
  // their shells would otherwise pile up into one loud smear that takes the mix's headroom.
  static constexpr int MAX_SAME_CLIP = 4;

  ~AudioSource() override;

  // Sets the clip and stops what was playing; the position goes back to the start.
  void SetClip(AudioClipRef clip);
  const AudioClipRef& Clip() const { return clip_; }
  bool loop = false;

  // Plays the clip from the start.
  void Play();
  // Sets the clip and plays it from the start.
  void Play(AudioClipRef clip, bool looping);
  // Stops the clip and the one-shots; the position goes back to the start.
  void Stop();
  // Holds the clip and the one-shots where they are; UnPause goes on from there.
  void Pause();
  void UnPause();
  // The clip is sounding (not paused, stopped or finished). A muted clip still plays.
  bool IsPlaying() const { return playing_ && !paused_; }
  bool IsPaused() const { return paused_; }

  // Position in the clip, in seconds.
  float Time() const;
  void SetTime(float seconds);
  int TimeSamples() const { return position_; }

  // 0..1 (clamped); applies to the clip and every one-shot, also those already sounding.
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  // A muted source keeps playing silently, so unmuting goes on where the sound is by then.
  bool Mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }

  // Plays clip once over whatever else is sounding, at volumeScale of the source's volume. A streamed
  // clip plays only as the source's clip, never as a one-shot.
  void PlayOneShot(AudioClipRef clip, float volumeScale = 1.f);
  // One-shots still sounding.
  int OneShotCount() const;

  // Adds this source's next frames into out (interleaved stereo) and moves on; called by the mixer.
  void MixInto(float* out, int frames);

 protected:
  void OnBecameLive() override;
  void OnBecameDead() override;

 private:
  // A clip playing once over the rest.
  struct OneShot {
    AudioClipRef clip;
    int position = 0;
    float gain = 1.f;
    long long order = 0;  // when it started, for replacing the oldest
  };
  // Adds frames of clip from position at gain into out; returns the frames it had left to give.
  static int AddClip(const AudioClip& clip, int position, float gain, float* out, int frames);
  // The clip's part of MixInto for a streamed clip: its generator is made when it is first heard.
  void MixStreamed(float* out, int frames, float gain);

  AudioClipRef clip_;
  int position_ = 0;
  bool playing_ = false;
  bool paused_ = false;
  float volume_ = 1.f;
  bool mute_ = false;
  std::array<OneShot, MAX_ONE_SHOTS> oneShots_{};
  long long oneShotOrder_ = 0;
  Mixer* mixer_ = nullptr;                     // where it is heard while live
  std::unique_ptr<AudioGenerator> generator_;  // a streamed clip's sound
  int generatorAt_ = -1;                       // the frame the generator is at; -1: to be sought
};

}  // namespace engine
