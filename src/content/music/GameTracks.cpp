/*
 * Holds one table of tracks, built on first use, that the lookups below read. The first request
 * for a clip makes the clips of the whole table, with lengths measured from their sketches. When a
 * clip needs its player, its callback asks for the track's score, which is composed at that point
 * and shared with anyone who calls TrackScore.
 */
#include "content/music/GameTracks.h"

#include <mutex>

#include "content/music/Composer.h"
#include "content/music/SongPlayer.h"
#include "content/music/TrackPlans.h"
#include "engine/audio/AudioLibrary.h"
#include "services/SoundManager.h"

namespace content {
namespace {

// A track's sketch, its notes once written and its clip.
struct TrackEntry {
  GameTrack track;
  SongPlan (*plan)();
  std::once_flag written;
  std::shared_ptr<const Song> score;
  engine::AudioClipRef clip;
};

std::vector<TrackEntry>& Entries() {
  static std::vector<TrackEntry> entries = [] {
    // Sized once here: a once_flag can be neither copied nor moved, and the clips' callbacks keep
    // pointers to these elements, so the vector must not grow later.
    std::vector<TrackEntry> made(5);
    const std::pair<GameTrack, SongPlan (*)()> all[] = {
        {{"meadow music", "meadow"}, MeadowPlan},   {{"desert music", "desert"}, DesertPlan},
        {{"city music", "city"}, CityPlan},         {{"night music", "night"}, NightPlan},
        {{SoundManager::BOSS_MUSIC, ""}, BossPlan},
    };
    for (std::size_t i = 0; i < made.size(); ++i) {
      made[i].track = all[i].first;
      made[i].plan = all[i].second;
    }
    return made;
  }();
  return entries;
}

TrackEntry* Find(std::string_view name) {
  for (TrackEntry& e : Entries()) {
    if (e.track.name == name) return &e;
  }
  return nullptr;
}

std::shared_ptr<const Song> Score(TrackEntry& e) {
  // Threads that arrive together wait here until the notes are written; if composing throws, the
  // flag stays unset and the next call tries again.
  std::call_once(e.written, [&e] { e.score = std::make_shared<const Song>(Composer::Compose(e.plan())); });
  return e.score;
}

}  // namespace

const std::vector<GameTrack>& GameTracks() {
  static const std::vector<GameTrack> tracks = [] {
    std::vector<GameTrack> list;
    for (const TrackEntry& e : Entries()) list.push_back(e.track);
    return list;
  }();
  return tracks;
}

std::string_view TrackForTheme(std::string_view theme) {
  for (const GameTrack& t : GameTracks()) {
    // An entry without a theme is skipped, or an empty argument would equal it and miss the
    // fallback to the first track.
    if (!t.theme.empty() && t.theme == theme) return t.name;
  }
  return GameTracks().front().name;
}

std::shared_ptr<const Song> TrackScore(std::string_view name) {
  TrackEntry* e = Find(name);
  return e ? Score(*e) : nullptr;
}

engine::AudioClipRef TrackClip(std::string_view name) {
  static std::once_flag made;
  std::call_once(made, [] {
    for (TrackEntry& e : Entries()) {
      // The length comes from the sketch's tempo and bars; the notes wait for the first mix.
      TrackEntry* entry = &e;
      e.clip = std::make_shared<const engine::AudioClip>(
          engine::AudioClip::Streamed{}, std::string(e.track.name), Composer::FrameCount(e.plan()),
          [entry] { return std::make_unique<SongPlayer>(Score(*entry)); });
    }
  });
  TrackEntry* e = Find(name);
  return e ? e->clip : nullptr;
}

void RegisterGameTracks(engine::AudioLibrary& library) {
  for (const GameTrack& t : GameTracks()) library.Add(TrackClip(t.name));
}

}  // namespace content
