// The game's music: a track for every landscape and for the boss, each longer than a minute before
// it comes round again, made as it plays and within its own peak.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "content/music/Composer.h"
#include "content/music/GameTracks.h"
#include "content/music/SongPlayer.h"
#include "content/music/TrackPlans.h"
#include "content/scenery/SceneryDefs.h"
#include "services/SoundManager.h"

namespace {

using content::GameTrack;
using content::GameTracks;

constexpr int RATE = engine::AudioClip::SAMPLE_RATE;

TEST(MusicTest, EveryThemeAndTheBossHaveATrackOfTheirOwnLongerThanAMinute) {
  std::set<std::string> tracks;
  for (const content::ThemeDef& theme : content::SceneryDef::Load().themes) {
    SCOPED_TRACE(theme.name);
    const std::string_view name = content::TrackForTheme(theme.name);
    const auto track = std::find_if(GameTracks().begin(), GameTracks().end(),
                                    [&](const GameTrack& t) { return t.name == name; });
    ASSERT_NE(track, GameTracks().end());
    EXPECT_EQ(track->theme, theme.name) << "the theme falls back on another's track";
    tracks.insert(std::string(name));
  }
  tracks.insert(std::string(SoundManager::BOSS_MUSIC));
  EXPECT_EQ(tracks.size(), GameTracks().size()) << "a theme shares a track, or a track has no use";
  for (const GameTrack& t : GameTracks()) {
    SCOPED_TRACE(std::string(t.name));
    const engine::AudioClipRef clip = content::TrackClip(t.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->IsStreamed());
    EXPECT_GT(clip->Length(), 60.f);
    EXPECT_EQ(clip->FrameCount(), content::TrackScore(t.name)->frameCount);
  }
  EXPECT_EQ(content::TrackForTheme("no such place"), GameTracks().front().name);
}

// Shifting the notes by a whole number of bars under a minute never gives the same piece: nothing
// comes round again before the minute is up.
TEST(MusicTest, NoTrackRepeatsItselfWithinAMinute) {
  const std::pair<std::string_view, content::SongPlan (*)()> plans[] = {
      {"meadow music", content::MeadowPlan},
      {"desert music", content::DesertPlan},
      {"city music", content::CityPlan},
      {"night music", content::NightPlan},
      {SoundManager::BOSS_MUSIC, content::BossPlan}};
  for (const auto& [name, plan] : plans) {
    SCOPED_TRACE(std::string(name));
    const content::Song& song = *content::TrackScore(name);
    ASSERT_GT(song.notes.size(), 500u);
    const double bar = 4.0 * 60.0 / plan().beatsPerMinute * RATE;
    using Key = std::tuple<int, int, int>;
    std::set<Key> notes;
    for (const content::NoteEvent& n : song.notes) notes.insert({n.start, n.instrument, n.midi});
    for (int bars = 1; bars * bar < 60.0 * RATE; ++bars) {
      const int shift = static_cast<int>(std::lround(bars * bar));
      bool same = true;
      for (const content::NoteEvent& n : song.notes) {
        const int moved = (n.start + shift) % song.frameCount;
        // Rounding of the steps' frames may differ by one.
        if (!notes.count({moved, n.instrument, n.midi}) && !notes.count({moved - 1, n.instrument, n.midi}) &&
            !notes.count({moved + 1, n.instrument, n.midi})) {
          same = false;
          break;
        }
      }
      EXPECT_FALSE(same) << "it repeats after " << bars << " bars";
    }
  }
}

// Ten seconds from the middle of each track, reached by seeking as a source does.
TEST(MusicTest, EveryTrackIsHeardAndStaysUnderItsPeak) {
  constexpr int FRAMES = 10 * RATE;
  for (const GameTrack& t : GameTracks()) {
    SCOPED_TRACE(std::string(t.name));
    const engine::AudioClipRef clip = content::TrackClip(t.name);
    std::unique_ptr<engine::AudioGenerator> player = clip->NewGenerator();
    player->Seek(clip->FrameCount() / 2);
    std::vector<float> sound(static_cast<std::size_t>(FRAMES) * 2, 0.f);
    player->Render(sound.data(), FRAMES, 1.f);
    double sum = 0.0;
    float peak = 0.f;
    for (float s : sound) {
      ASSERT_TRUE(std::isfinite(s));
      sum += static_cast<double>(s) * s;
      peak = std::max(peak, std::fabs(s));
    }
    const double rms = std::sqrt(sum / static_cast<double>(sound.size()));
    EXPECT_LE(peak, content::SongPlayer::PEAK);
    EXPECT_GT(peak, 0.25f);
    EXPECT_GT(rms, 0.04);
    EXPECT_LT(rms, 0.2) << "the music should leave room for the fight";
  }
}

// A track rendered in odd pieces sounds exactly as in one go, and goes round its end without a
// break: what rings at the end rings on into the start.
TEST(MusicTest, ATrackPlaysTheSameInAnyPiecesAndLoopsWithoutASeam) {
  const engine::AudioClipRef clip = content::TrackClip("night music");
  constexpr int FRAMES = 3 * RATE;
  std::unique_ptr<engine::AudioGenerator> whole = clip->NewGenerator();
  std::unique_ptr<engine::AudioGenerator> pieces = clip->NewGenerator();
  std::vector<float> a(static_cast<std::size_t>(FRAMES) * 2, 0.f);
  std::vector<float> b(a.size(), 0.f);
  whole->Render(a.data(), FRAMES, 0.7f);
  for (int done = 0, piece = 1; done < FRAMES; done += piece, piece = piece * 7 % 1013 + 1) {
    pieces->Render(b.data() + 2 * done, std::min(piece, FRAMES - done), 0.7f);
  }
  EXPECT_EQ(a, b);

  std::unique_ptr<engine::AudioGenerator> looped = clip->NewGenerator();
  const int end = clip->FrameCount();
  looped->Seek(end - RATE);
  std::vector<float> round(static_cast<std::size_t>(2 * RATE) * 2, 0.f);
  looped->Render(round.data(), RATE, 1.f);
  looped->Rewind();
  looped->Render(round.data() + 2 * RATE, RATE, 1.f);
  float jump = 0.f;
  for (int i = RATE - 2; i < RATE + 2; ++i) {
    jump = std::max(
        jump, std::fabs(round[static_cast<std::size_t>(2 * i + 2)] - round[static_cast<std::size_t>(2 * i)]));
  }
  EXPECT_LT(jump, 0.1f) << "a click where the track comes round";
  float tail = 0.f;
  for (int i = RATE; i < RATE + 2000; ++i)
    tail = std::max(tail, std::fabs(round[static_cast<std::size_t>(2 * i)]));
  EXPECT_GT(tail, 0.f);
}

}  // namespace
