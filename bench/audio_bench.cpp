// Sound: a game frame's worth (1/60 s) of each music track made as it plays, and of the whole mix in
// a busy fight (the boss track and three effects started every frame), with the heap allocations of
// each (steady playing makes none). "realtime" is how many seconds of sound one second of one core
// makes.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "AllocationCounter.h"
#include "backend/headless/DesktopPlatform.h"
#include "content/music/Composer.h"
#include "content/music/GameTracks.h"
#include "content/music/TrackPlans.h"
#include "content/sounds/GameSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "services/SoundConstant.h"
#include "services/SoundManager.h"

namespace {

constexpr int FRAME = engine::Mixer::SAMPLE_RATE / 60;

void Report(benchmark::State& state, std::uint64_t allocations) {
  const auto frames = static_cast<double>(state.iterations());
  state.counters["realtime"] = benchmark::Counter(frames / 60.0, benchmark::Counter::kIsRate);
  state.counters["allocs/frame"] = static_cast<double>(allocations) / frames;
}

void MusicTrack(benchmark::State& state, std::string_view name) {
  const engine::AudioClipRef clip = content::TrackClip(name);
  std::unique_ptr<engine::AudioGenerator> player = clip->NewGenerator();
  std::vector<float> out(static_cast<std::size_t>(FRAME) * 2);
  player->Seek(clip->FrameCount() / 3);
  player->Render(out.data(), FRAME, 1.f);
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    player->Render(out.data(), FRAME, 1.f);
    benchmark::DoNotOptimize(out.data());
  }
  Report(state, bench::AllocationCount() - before);
}

void BusyFightMix(benchmark::State& state) {
  engine::DesktopPlatform platform(std::filesystem::temp_directory_path() / "sticksiege-audio-bench");
  engine::Engine engine(platform);
  engine.sceneManager.Register(1, "Sound", [](engine::Scene& scene) { content::AddSoundManager(scene); });
  engine.sceneManager.LoadSceneImmediately(1);
  engine.Frame(1.f / 60.f);
  SoundManager& sound = *SoundManager::Instance;
  sound.OnSliderMusicChange(1.f);
  sound.OnSliderSFXChange(1.f);
  sound.PlayBossMusic();
  const std::string_view barrage[] = {SoundConstant::SFX_MACHINE_GUN,
                                      SoundConstant::SFX_BULLET_HIT,
                                      SoundConstant::SFX_SHOTGUN,
                                      SoundConstant::SFX_SHELL_DROP,
                                      SoundConstant::SFX_ZOMBIE_DEATH_VOICE_1,
                                      SoundConstant::SFX_EXPLOSION,
                                      SoundConstant::SFX_AK_47,
                                      SoundConstant::SFX_HEADSHOT_VOICE,
                                      SoundConstant::SFX_ZOMBIE_ATTACK_2,
                                      SoundConstant::SFX_STICKMAN_HURT};
  std::vector<float> out(static_cast<std::size_t>(FRAME) * 2);
  std::size_t next = 0;
  const auto frame = [&] {
    for (int k = 0; k < 3; ++k) sound.PlaySoundEffect(barrage[next++ % std::size(barrage)]);
    engine.audio.mixer.Mix(out.data(), FRAME);
  };
  for (int i = 0; i < 120; ++i) frame();  // every effect made once, the track under way
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    frame();
    benchmark::DoNotOptimize(out.data());
  }
  Report(state, bench::AllocationCount() - before);
}

// What start-up pays for the music: each track's sketch made once for its length (the clips are
// made so at the first scene's sound manager); the notes wait for the first mix.
void TrackLengthsAtStartUp(benchmark::State& state) {
  for (auto _ : state) {
    int frames = 0;
    for (auto plan : {content::MeadowPlan, content::DesertPlan, content::CityPlan, content::NightPlan,
                      content::BossPlan}) {
      frames += content::Composer::FrameCount(plan());
    }
    benchmark::DoNotOptimize(frames);
  }
}

// The notes of a track written out, on the game loop the first time the track is mixed.
void ComposeTrack(benchmark::State& state) {
  for (auto _ : state) {
    content::Song song = content::Composer::Compose(content::BossPlan());
    benchmark::DoNotOptimize(song.notes.data());
  }
}

}  // namespace

BENCHMARK(TrackLengthsAtStartUp)->Unit(benchmark::kMicrosecond);
BENCHMARK(ComposeTrack)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MusicTrack, meadow, "meadow music")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MusicTrack, desert, "desert music")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MusicTrack, city, "city music")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MusicTrack, night, "night music")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MusicTrack, boss, "boss music")->Unit(benchmark::kMicrosecond);
BENCHMARK(BusyFightMix)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
