/*
 * Turns a sound name into a synthesized clip through a table of recipes, each a callable that
 * fills a fresh SoundBuffer. The builders at the top cover the common shapes, such as bangs,
 * growls, blips and melodies, and one-off sounds are mixed in place in the table. SynthesizeSound
 * runs the matching recipe at once, levels the result and converts it, while SoundToSynthesize
 * only checks the name and returns a clip that makes the same call later. The table is the single
 * list of names, so a new row is enough to make a sound known to all three public functions.
 */
#include "content/sounds/SoundRecipes.h"

#include <cmath>
#include <functional>
#include <utility>

#include "content/sounds/SoundBuffer.h"
#include "services/SoundConstant.h"
#include "services/SoundManager.h"

namespace content {
namespace {

using C = SoundConstant;

// Equal temperament around A4: note 69 gives 440 Hz and every 12 notes double the pitch, so 81
// gives 880 Hz and 57 gives 220 Hz.
float Note(int midi) { return 440.f * std::pow(2.f, static_cast<float>(midi - 69) / 12.f); }

// A bang: a burst of noise over a falling thump.
SoundBuffer Shot(float seconds, float noiseDecay, float lowpassHz, float thumpHz, float thumpDecay,
                 std::uint32_t seed) {
  // The seed sets up the buffer's noise; each gun in the table passes its own.
  SoundBuffer b(seconds, false, seed);
  b.Add(0.f, seconds, Noise{.gain = 0.9f, .decay = noiseDecay, .lowpassHz = lowpassHz});
  // With no decay this burst holds its level until its 4 ms, about 176 samples, run out, so its
  // length alone makes it a snap.
  b.Add(0.f, 0.004f, Noise{.gain = 1.f, .highpassHz = 3000.f});  // the crack
  // The thump falls to 35% of its starting pitch over the whole sound: the plain gunshot goes from
  // 130 Hz to 45.5 Hz.
  b.Add(
      0.f, seconds,
      Tone{
          .startHz = thumpHz, .endHz = thumpHz * 0.35f, .gain = 0.8f, .attack = 0.002f, .decay = thumpDecay});
  return b;
}

// A short growl of a zombie: a low buzz with a shaking level and a rough breath.
SoundBuffer Growl(float seconds, float startHz, float endHz, std::uint32_t seed) {
  // The decays below are fractions of the length, so short and long growls fade in the same
  // proportion. A growl of 0.9 s gets a tone decay of 0.63 s and a breath decay of 0.54 s.
  SoundBuffer b(seconds, false, seed);
  b.Add(0.f, seconds,
        Tone{.wave = Wave::SAW,
             .startHz = startHz,
             .endHz = endHz,
             .gain = 0.8f,
             .attack = 0.04f,
             .decay = seconds * 0.7f,
             .lowpassHz = 700.f,
             .vibratoHz = 9.f,
             .vibratoDepth = 0.06f,
             .tremoloHz = 13.f});
  b.Add(0.f, seconds, Noise{.gain = 0.25f, .attack = 0.03f, .decay = seconds * 0.6f, .lowpassHz = 1200.f});
  return b;
}

// Spoken words as blips: one syllable per (length, pitch) pair, with a small gap between.
SoundBuffer Words(std::initializer_list<std::pair<float, float>> syllables, float brightnessHz) {
  // Adds up the same steps the second loop takes, plus 0.15 s of tail in all, so the last syllable
  // isn't cut off. For lengths 0.22 and 0.3 the buffer is 0.75 s long and the last syllable ends
  // at 0.56 s.
  float total = 0.05f;
  for (const auto& s : syllables) total += s.first + 0.04f;
  SoundBuffer b(total + 0.1f);
  float at = 0.f;
  for (const auto& [length, hz] : syllables) {
    // Each syllable drops 15% in pitch, as from 170 Hz to 144.5 Hz, which gives it a spoken fall.
    b.Syllable(at, length, hz, hz * 0.85f, brightnessHz);
    // This gap must match the one summed into total above, or late syllables would run past the
    // end of the buffer.
    at += length + 0.04f;
  }
  return b;
}

// Notes one after another, each ringing on a little.
SoundBuffer Melody(std::initializer_list<int> notes, float step, Wave wave, float ring) {
  // The last note starts at step * (count - 1) and lasts step + ring, so it ends exactly with the
  // buffer. Two notes with a step of 0.07 and a ring of 0.2 make 0.34 s, the second sounding from
  // 0.07 s.
  const float seconds = step * static_cast<float>(notes.size()) + ring;
  SoundBuffer b(seconds);
  float at = 0.f;
  for (int n : notes) {
    // Each note outlasts its step by ring, so neighbours overlap and their levels add up;
    // Normalize brings the sum back into range later. The ring is also the decay time, and a ring
    // of 0 would mean no decay at all.
    b.Add(at, step + ring,
          Tone{.wave = wave,
               .startHz = Note(n),
               .endHz = Note(n),
               .gain = 0.5f,
               .attack = 0.005f,
               .decay = ring,
               .lowpassHz = 5000.f});
    at += step;
  }
  return b;
}

// A falling blip with a touch of hiss at its front. The decay is 0.3 of the length, so the tone is
// down to about 4% of its level when the buffer ends and doesn't stop with a click of its own.
SoundBuffer Click(float hz, float seconds) {
  SoundBuffer b(seconds);
  b.Add(0.f, seconds,
        Tone{.startHz = hz, .endHz = hz * 0.7f, .gain = 0.8f, .attack = 0.001f, .decay = seconds * 0.3f});
  b.Add(0.f, 0.01f, Noise{.gain = 0.3f, .decay = 0.003f, .highpassHz = 4000.f});
  return b;
}

// Small metallic hits, each given as (start time, pitch). Every hit gets a quieter second tone at
// 1.47 times its pitch, 3200 Hz with 4704 Hz for instance; the ratio isn't a whole number, so the
// pair rings like metal rather than like one musical note. Starts must lie before seconds, since
// what remains after the start is the tone's duration.
SoundBuffer Tinks(std::initializer_list<std::pair<float, float>> hits, float seconds) {
  SoundBuffer b(seconds);
  for (const auto& [at, hz] : hits) {
    b.Add(at, seconds - at, Tone{.startHz = hz, .endHz = hz, .gain = 0.5f, .attack = 0.001f, .decay = 0.03f});
    b.Add(at, seconds - at,
          Tone{.startHz = hz * 1.47f, .endHz = hz * 1.47f, .gain = 0.25f, .attack = 0.001f, .decay = 0.02f});
  }
  return b;
}

// One gliding tone whose direction comes from the order of the pitches: the laser falls from 2200
// to 180 Hz and the jump rises from 280 to 720 Hz.
SoundBuffer Sweep(Wave wave, float seconds, float startHz, float endHz, float decay) {
  SoundBuffer b(seconds);
  b.Add(0.f, seconds,
        Tone{.wave = wave,
             .startHz = startHz,
             .endHz = endHz,
             .gain = 0.6f,
             .attack = 0.003f,
             .decay = decay,
             .lowpassHz = 6000.f});
  return b;
}

// Wind that swells twice over the loop, with birds (day) or crickets and an owl (night).
SoundBuffer Ambience(bool night) {
  // The loop's length in seconds. The times of the birds, crickets and owl below are written for 8
  // s, so they need another look if it changes.
  constexpr float LOOP = 8.f;
  SoundBuffer b(LOOP, true, night ? 11u : 5u);
  // The swell runs at 2 / 8 = 0.25 Hz, exactly two cycles per loop, so its level meets itself at
  // the seam. The attack is 0 because a fade-in would be heard as a dip on every repeat.
  b.Add(0.f, LOOP,
        Noise{.gain = night ? 0.18f : 0.25f, .attack = 0.f, .lowpassHz = 400.f, .tremoloHz = 2.f / LOOP});
  if (!night) {
    // Each entry is a start time and a pitch; the uneven spacing keeps the birds from sounding
    // mechanical.
    const float chirps[][2] = {{0.4f, 3200.f}, {1.9f, 3800.f}, {3.1f, 2900.f},
                               {4.6f, 3500.f}, {6.2f, 4100.f}, {7.1f, 3300.f}};
    for (const auto& c : chirps) {
      // Three quick chirps 0.09 s apart, each 0.06 s long with 0.03 s of silence after it, and
      // each rising by 30%, as from 3200 to 4160 Hz.
      for (int k = 0; k < 3; ++k) {
        const float at = c[0] + 0.09f * static_cast<float>(k);
        b.Add(at, 0.06f,
              Tone{.startHz = c[1], .endHz = c[1] * 1.3f, .gain = 0.18f, .attack = 0.005f, .decay = 0.03f});
      }
    }
  } else {
    // One cricket burst per second, at 0.2, 1.2 and so on to 7.2. The last ends at 7.55 s, so the
    // pause over the seam is 0.65 s like the others. The 32 Hz tremolo chops each burst into about
    // eleven pulses.
    for (int burst = 0; burst < 8; ++burst) {
      const float at = static_cast<float>(burst) + 0.2f;
      b.Add(at, 0.35f,
            Tone{.startHz = 4600.f, .endHz = 4600.f, .gain = 0.07f, .attack = 0.01f, .tremoloHz = 32.f});
    }
    // The owl: two hoots half a second apart, once per loop.
    for (float at : {2.5f, 3.0f}) {
      b.Add(at, 0.35f, Tone{.startHz = 420.f, .endHz = 380.f, .gain = 0.25f, .attack = 0.05f, .decay = 0.2f});
    }
  }
  return b;
}

using Recipe = std::function<SoundBuffer()>;

// Built on the first call and kept for the rest of the run. The keys are views that own no text,
// so the name constants have to outlive the table. Lookups scan from the top and take the first
// match, so a repeated name would hide the later row.
const std::vector<std::pair<std::string_view, Recipe>>& Recipes() {
  static const std::vector<std::pair<std::string_view, Recipe>> RECIPES = {
      // The interface.
      {C::SFX_BUTTON_CLICK, [] { return Click(1800.f, 0.06f); }},
      {C::SFX_BUTTON_CLOSE,
       [] {
         // Falls from about 587 Hz to 392 Hz, where the buy sound below rises.
         return Melody({74, 67}, 0.06f, Wave::TRIANGLE, 0.06f);
       }},
      {C::SFX_BUTTON_BUY,
       [] {
         return Melody({83, 88}, 0.07f, Wave::SQUARE, 0.2f);
       }},
      {C::SFX_BUTTON_ERROR,
       [] {
         // Two flat buzzes with 0.03 s between them, the second a little lower. Neither has a
         // decay, so each holds its level until its duration ends.
         SoundBuffer b(0.3f);
         b.Add(
             0.f, 0.12f,
             Tone{.wave = Wave::SQUARE, .startHz = 180.f, .endHz = 170.f, .gain = 0.5f, .lowpassHz = 1500.f});
         b.Add(
             0.15f, 0.12f,
             Tone{.wave = Wave::SQUARE, .startHz = 170.f, .endHz = 150.f, .gain = 0.5f, .lowpassHz = 1500.f});
         return b;
       }},
      {C::SFX_DROP_ITEM,
       [] {
         SoundBuffer b(0.18f);
         b.Add(0.f, 0.18f,
               Tone{.startHz = 170.f, .endHz = 60.f, .gain = 0.8f, .attack = 0.002f, .decay = 0.05f});
         b.Add(0.f, 0.05f, Noise{.gain = 0.4f, .decay = 0.015f, .lowpassHz = 2000.f});
         return b;
       }},
      // Guns and what they throw about.
      {C::SFX_RELOAD,
       [] {
         // Three stages: a click at the start, a softer scrape from 0.14 s, and at 0.36 s a louder
         // clack whose noise and short ring start together.
         SoundBuffer b(0.5f, false, 3);
         b.Add(0.f, 0.04f, Noise{.gain = 0.7f, .decay = 0.01f, .highpassHz = 2500.f});
         b.Add(0.14f, 0.12f, Noise{.gain = 0.3f, .attack = 0.03f, .lowpassHz = 5000.f, .highpassHz = 1500.f});
         b.Add(0.36f, 0.05f, Noise{.gain = 0.9f, .decay = 0.012f, .highpassHz = 2000.f});
         b.Add(0.36f, 0.08f,
               Tone{.startHz = 2400.f, .endHz = 2400.f, .gain = 0.3f, .attack = 0.001f, .decay = 0.02f});
         return b;
       }},
      {C::SFX_LAZER_SHOT, [] { return Sweep(Wave::SQUARE, 0.3f, 2200.f, 180.f, 0.12f); }},
      {C::SFX_GUNSHOT, [] { return Shot(0.35f, 0.06f, 4000.f, 130.f, 0.06f, 21); }},
      {C::SFX_REVOLVER, [] { return Shot(0.55f, 0.11f, 2500.f, 110.f, 0.1f, 22); }},
      {C::SFX_AK_47, [] { return Shot(0.22f, 0.035f, 5000.f, 160.f, 0.04f, 23); }},
      {C::SFX_MACHINE_GUN, [] { return Shot(0.15f, 0.025f, 6000.f, 180.f, 0.03f, 24); }},
      {C::SFX_SHOTGUN, [] { return Shot(0.7f, 0.16f, 1800.f, 90.f, 0.14f, 25); }},
      {C::SFX_POWER_GUN,
       [] {
         // The pitch climbs while the level decays, and the fast 30 Hz vibrato roughens the tone.
         SoundBuffer b(0.5f, false, 26);
         b.Add(0.f, 0.5f,
               Tone{.wave = Wave::SAW,
                    .startHz = 300.f,
                    .endHz = 1400.f,
                    .gain = 0.5f,
                    .attack = 0.01f,
                    .decay = 0.2f,
                    .lowpassHz = 3000.f,
                    .vibratoHz = 30.f,
                    .vibratoDepth = 0.05f});
         b.Add(0.f, 0.3f, Noise{.gain = 0.4f, .decay = 0.08f, .lowpassHz = 3000.f});
         return b;
       }},
      {C::SFX_BULLET_HIT,
       [] {
         SoundBuffer b(0.12f, false, 27);
         b.Add(0.f, 0.08f, Noise{.gain = 0.8f, .decay = 0.015f, .highpassHz = 1200.f});
         b.Add(0.f, 0.12f,
               Tone{.startHz = 900.f, .endHz = 300.f, .gain = 0.4f, .attack = 0.001f, .decay = 0.03f});
         return b;
       }},
      {C::SFX_SHELL_DROP,
       [] {
         // The gaps shrink from 0.09 s to 0.07 s, like a shell bouncing to rest.
         return Tinks({{0.f, 3200.f}, {0.09f, 4100.f}, {0.16f, 3600.f}}, 0.28f);
       }},
      // Zombies.
      {C::SFX_ZOMBIE_DEATH_VOICE_1, [] { return Growl(0.9f, 120.f, 55.f, 31); }},
      {C::SFX_ZOMBIE_DEATH_VOICE_2, [] { return Growl(0.8f, 150.f, 70.f, 32); }},
      {C::SFX_ZOMBIE_BONE_1,
       [] {
         SoundBuffer b(0.15f, false, 33);
         b.Add(0.f, 0.06f, Noise{.gain = 0.9f, .decay = 0.012f, .lowpassHz = 6000.f, .highpassHz = 800.f});
         b.Add(0.f, 0.15f,
               Tone{.wave = Wave::TRIANGLE, .startHz = 650.f, .endHz = 400.f, .gain = 0.4f, .decay = 0.03f});
         return b;
       }},
      {C::SFX_ZOMBIE_BONE_2,
       [] {
         // Unlike the first bone sound this one cracks twice, the second crack 0.06 s later,
         // thinner and quieter.
         SoundBuffer b(0.2f, false, 34);
         b.Add(0.f, 0.05f, Noise{.gain = 0.8f, .decay = 0.01f, .highpassHz = 1000.f});
         b.Add(0.06f, 0.05f, Noise{.gain = 0.6f, .decay = 0.01f, .highpassHz = 1500.f});
         b.Add(0.f, 0.2f,
               Tone{.wave = Wave::TRIANGLE, .startHz = 480.f, .endHz = 300.f, .gain = 0.4f, .decay = 0.04f});
         return b;
       }},
      {C::SFX_ZOMBIE_ATTACK_1, [] { return Growl(0.5f, 90.f, 110.f, 35); }},
      {C::SFX_ZOMBIE_ATTACK_2, [] { return Growl(0.45f, 120.f, 95.f, 36); }},
      {C::SFX_ZOMBIE_ATTACK_3, [] { return Growl(0.55f, 100.f, 140.f, 37); }},
      {C::SFX_ZOMBIE_ATTACK_4, [] { return Growl(0.4f, 150.f, 120.f, 38); }},
      // The stickman and what he picks up.
      {C::SFX_PICK_UP_COIN,
       [] {
         // The same two notes as the buy sound but quicker and with less ring: 0.27 s instead of
         // 0.34 s.
         return Melody({83, 88}, 0.06f, Wave::SQUARE, 0.15f);
       }},
      {C::SFX_PICK_UP_ITEM,
       [] {
         return Melody({72, 76, 79}, 0.06f, Wave::TRIANGLE, 0.15f);
       }},
      {C::SFX_EGG_BREAK,
       [] {
         SoundBuffer b(0.3f, false, 41);
         b.Add(0.f, 0.08f, Noise{.gain = 0.8f, .decay = 0.02f, .highpassHz = 1500.f});
         b.Add(0.05f, 0.2f, Noise{.gain = 0.3f, .decay = 0.05f, .lowpassHz = 1500.f});
         b.Add(0.f, 0.25f,
               Tone{.startHz = 2100.f, .endHz = 2100.f, .gain = 0.2f, .attack = 0.001f, .decay = 0.03f});
         return b;
       }},
      {C::SFX_JUMP, [] { return Sweep(Wave::SQUARE, 0.18f, 280.f, 720.f, 0.1f); }},
      {C::SFX_LEVEL_UP,
       [] {
         return Melody({72, 76, 79, 84, 88}, 0.09f, Wave::SQUARE, 0.35f);
       }},
      {C::SFX_HEADSHOT_VOICE,
       [] {
         return Words({{0.22f, 170.f}, {0.3f, 140.f}}, 1400.f);
       }},
      {C::SFX_STICKMAN_HURT,
       [] {
         SoundBuffer b(0.3f);
         // The false leaves out the opening breath of noise, so this is an open cry rather than a
         // spoken syllable; the death voice does the same.
         b.Syllable(0.f, 0.25f, 320.f, 230.f, 1600.f, false);
         return b;
       }},
      {C::SFX_STICKMAN_DEATH_VOICE,
       [] {
         SoundBuffer b(1.f);
         b.Syllable(0.f, 0.9f, 330.f, 110.f, 1300.f, false);
         return b;
       }},
      {C::SFX_MACHINE_TRANSFORM,
       [] {
         // The tone has no decay, so it climbs at full level to the end. The closing burst starts
         // at 0.95 s and lasts 0.15 s, ending exactly with the 1.1 s buffer; a change of length
         // has to move it too.
         SoundBuffer b(1.1f, false, 42);
         b.Add(0.f, 1.1f,
               Tone{.wave = Wave::SAW,
                    .startHz = 90.f,
                    .endHz = 900.f,
                    .gain = 0.5f,
                    .attack = 0.05f,
                    .lowpassHz = 2500.f,
                    .tremoloHz = 12.f});
         b.Add(0.f, 1.1f,
               Noise{.gain = 0.2f, .attack = 0.3f, .decay = 0.6f, .lowpassHz = 3000.f, .tremoloHz = 6.f});
         b.Add(0.95f, 0.15f, Noise{.gain = 0.8f, .decay = 0.04f, .highpassHz = 1500.f});
         return b;
       }},
      {C::SFX_MACHINE_SHUTDOWN,
       [] {
         // The counterpart of the transform sound: the pitch sinks from 700 to 45 Hz as the level
         // decays, and the noise burst comes first instead of last.
         SoundBuffer b(1.1f, false, 43);
         b.Add(0.f, 1.1f,
               Tone{.wave = Wave::SAW,
                    .startHz = 700.f,
                    .endHz = 45.f,
                    .gain = 0.5f,
                    .attack = 0.01f,
                    .decay = 0.7f,
                    .lowpassHz = 2000.f,
                    .tremoloHz = 9.f});
         b.Add(0.f, 0.12f, Noise{.gain = 0.6f, .decay = 0.04f, .highpassHz = 1200.f});
         return b;
       }},
      {C::SFX_RAMPAGE_VOICE,
       [] {
         return Words({{0.25f, 130.f}, {0.35f, 110.f}}, 1000.f);
       }},
      // Bangs and sparkles.
      {C::SFX_EXPLOSION,
       [] {
         // Three layers start together: a long dull rumble, a short bright crack and a very low
         // falling thump.
         SoundBuffer b(1.3f, false, 51);
         b.Add(0.f, 1.3f, Noise{.gain = 1.f, .attack = 0.003f, .decay = 0.35f, .lowpassHz = 900.f});
         b.Add(0.f, 0.2f, Noise{.gain = 0.6f, .decay = 0.05f, .highpassHz = 1500.f});
         b.Add(0.f, 1.f, Tone{.startHz = 70.f, .endHz = 25.f, .gain = 0.9f, .attack = 0.003f, .decay = 0.3f});
         return b;
       }},
      {C::SFX_FIREWORK,
       [] {
         // The whistle rises for 0.45 s and stops just as the bang starts. The crackle follows
         // from 0.6 s, its 23 Hz tremolo breaking the noise into separate sparks.
         SoundBuffer b(1.2f, false, 52);
         b.Add(0.f, 0.45f, Tone{.startHz = 700.f, .endHz = 2200.f, .gain = 0.25f, .attack = 0.05f});
         b.Add(0.45f, 0.7f, Noise{.gain = 0.9f, .attack = 0.002f, .decay = 0.15f, .lowpassHz = 2500.f});
         b.Add(0.6f, 0.6f, Noise{.gain = 0.35f, .decay = 0.2f, .highpassHz = 3000.f, .tremoloHz = 23.f});
         return b;
       }},
      // The announcer.
      {C::SFX_FIGHT_VOICE,
       [] {
         return Words({{0.4f, 190.f}}, 1500.f);
       }},
      {C::SFX_FINISH_VOICE,
       [] {
         return Words({{0.22f, 200.f}, {0.32f, 160.f}}, 1500.f);
       }},
      {C::SFX_MONSTER_KILL_VOICE,
       [] {
         return Words({{0.2f, 150.f}, {0.16f, 140.f}, {0.35f, 115.f}}, 1100.f);
       }},
      {C::SFX_VICTORY,
       [] {
         // Climbs a C major chord, while the defeat below steps down a C minor one more slowly.
         return Melody({60, 64, 67, 72, 67, 72}, 0.14f, Wave::SQUARE, 0.5f);
       }},
      {C::SFX_DEFEATED,
       [] {
         return Melody({67, 63, 60, 55}, 0.25f, Wave::TRIANGLE, 0.6f);
       }},
      {C::SFX_ACHIEVEMENT_UNLOCKED,
       [] {
         return Words({{0.16f, 170.f}, {0.16f, 200.f}, {0.3f, 230.f}}, 1700.f);
       }},
      {C::SFX_FINAL_ROUND,
       [] {
         return Words({{0.2f, 190.f}, {0.16f, 170.f}, {0.36f, 150.f}}, 1400.f);
       }},
      {C::SFX_FLAWLESS_VICTORY,
       [] {
         return Words({{0.18f, 200.f}, {0.2f, 180.f}, {0.14f, 210.f}, {0.14f, 190.f}, {0.3f, 160.f}}, 1500.f);
       }},
      {C::SFX_WELL_DONE,
       [] {
         return Words({{0.22f, 190.f}, {0.34f, 150.f}}, 1400.f);
       }},
      // The home's ambience (the levels' music is streamed, see content/music).
      {SoundManager::DAY_AMBIENCE, [] { return Ambience(false); }},
      {SoundManager::NIGHT_AMBIENCE, [] { return Ambience(true); }},
  };
  return RECIPES;
}

// Picks out the two ambience loops, which are levelled to a lower peak than the effects.
bool IsMusic(std::string_view name) {
  return name == SoundManager::DAY_AMBIENCE || name == SoundManager::NIGHT_AMBIENCE;
}

}  // namespace

engine::AudioClipRef SynthesizeSound(std::string_view name) {
  for (const auto& [recipeName, recipe] : Recipes()) {
    if (recipeName != name) continue;
    SoundBuffer buffer = recipe();
    // The order matters: Normalize sets the peak, then LimitLoudness may only turn the sound down.
    // A buzz at peak 0.85 with a root-mean-square level of 0.5 is halved to a peak of 0.425; the
    // other way round, Normalize would undo that.
    buffer.Normalize(IsMusic(name) ? 0.6f : 0.85f);
    buffer.LimitLoudness(0.25f);
    // ToClip can only be called on an expiring buffer, hence the move; the buffer must not be used
    // after it.
    return std::move(buffer).ToClip(std::string(name));
  }
  return nullptr;
}

engine::AudioClipRef SoundToSynthesize(std::string_view name) {
  for (const auto& [recipeName, recipe] : Recipes()) {
    if (recipeName != name) continue;
    // No recipe runs here. The lookup only rejects unknown names early, and SynthesizeSound
    // searches the table again when the samples are wanted.
    return std::make_shared<const engine::AudioClip>(
        engine::AudioClip::OnFirstUse{}, std::string(name), 1, [name] {
          const engine::AudioClipRef made = SynthesizeSound(name);
          // A null clip becomes an empty list of samples instead of being dereferenced.
          return made ? made->Samples() : std::vector<float>{};
        });
  }
  return nullptr;
}

// The names come in table order, the two ambiences last, as views of the same text the table's
// keys refer to.
std::vector<std::string_view> SynthesizedSoundNames() {
  std::vector<std::string_view> names;
  for (const auto& [name, recipe] : Recipes()) names.push_back(name);
  return names;
}

}  // namespace content
