#pragma once
// The game's pieces as sketches: one for each landscape of the levels and one for the boss fights.

#include "content/music/SongPlan.h"

namespace content {

// Light and bouncy, G major.
SongPlan MeadowPlan();
// A snake charmer's scale over a slow heavy beat, D.
SongPlan DesertPlan();
// Driving arpeggios over a four-on-the-floor beat, A minor.
SongPlan CityPlan();
// Slow and soft with a long echo, E dorian.
SongPlan NightPlan();
// Fast and hard, C harmonic minor.
SongPlan BossPlan();

}  // namespace content
