#pragma once
// Who hears of the home scene's rewarded ads (the doubled daily reward and the ad coins): the
// home scene's reward manager, while its scene lives. The ad manager tells it when a reward was
// earned and when the ad closed.

#include "tables/REWARD_TYPE.h"

class AdRewardReceiver {
 public:
  // The receiver of the current scene, or nullptr.
  static inline AdRewardReceiver* current = nullptr;

  virtual ~AdRewardReceiver() = default;
  virtual void OnAdRewardEarned(REWARD_TYPE type) = 0;
  virtual void OnRewardedAdClosed(REWARD_TYPE type) = 0;
};
