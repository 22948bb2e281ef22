#pragma once
// The level flow of the scene being played, as the services see it: which level it is (0 the home)
// and the end of a revive advertisement it asked for. The services sit below the level flow: its
// manager implements this and registers from its Awake, so the services never include it.

#include "engine/core/SceneSlot.h"

class PlayedLevel {
 public:
  // The level flow of the scene being played, or nullptr.
  static PlayedLevel* Current() { return current_.Get(); }

  // Map level 1..24; 0 in the home scene.
  virtual int PlayedLevelNumber() const = 0;
  // The player watched the revive advertisement through.
  virtual void CompleteWatchingVideoReward() = 0;
  // The revive advertisement closed (after its reward, or without one).
  virtual void CloseVideoRewardAd() = 0;

 protected:
  PlayedLevel() = default;
  PlayedLevel(const PlayedLevel&) = default;
  PlayedLevel& operator=(const PlayedLevel&) = default;
  ~PlayedLevel() = default;
  // From Awake: this is the played level until owner's scene unloads.
  void RegisterPlayedLevel(const engine::Component& owner) { current_.Fill(this, owner); }

 private:
  static inline engine::SceneSlot<PlayedLevel> current_;
};
