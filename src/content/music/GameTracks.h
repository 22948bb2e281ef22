#pragma once
// The game's music: a track for each landscape of the levels and one for the boss fights, each a
// streamed clip whose notes are written the first time it is heard and whose sound is made as it
// plays. A run that mixes no sound writes and makes none.

#include <memory>
#include <string_view>
#include <vector>

#include "content/music/Song.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class AudioLibrary;
}

namespace content {

struct GameTrack {
  std::string_view name;   // its name in the clip library
  std::string_view theme;  // the levels' theme it belongs to; empty for the boss fights
};

// Every track, the first theme's first.
const std::vector<GameTrack>& GameTracks();
// The track of a level's theme; the first theme's for a theme it does not know.
std::string_view TrackForTheme(std::string_view theme);
// The clip of a track (made once per run and shared), or nullptr for a name it does not know.
engine::AudioClipRef TrackClip(std::string_view name);
// A track's notes, written on the first call and kept; nullptr for a name it does not know.
std::shared_ptr<const Song> TrackScore(std::string_view name);
// Adds every track to a library under its own name.
void RegisterGameTracks(engine::AudioLibrary& library);

}  // namespace content
