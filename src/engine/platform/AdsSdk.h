#pragma once
// The device's advertising SDK, as an application sees it: initialise, load interstitial and rewarded ads
// for an ad unit id, show them, and hear their events. Like a real SDK, an implementation may call
// back on a thread of its own: whoever listens hands the callbacks to the main loop.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct AdRequest {
  std::vector<std::pair<std::string, std::string>> extras;  // e.g. {"npa", "1"}: non-personalised
};

struct AdError {
  std::string message;
};

struct AdReward {
  double amount = 0.0;
  std::string type;
};

// A loaded full-screen ad. Events fire at most once per show.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  virtual bool CanShowAd() const = 0;
  virtual void Destroy() = 0;
  std::function<void()> onAdFullScreenContentClosed;
  std::function<void(const AdError&)> onAdFullScreenContentFailed;
};

class InterstitialAd : public FullScreenAd {
 public:
  virtual void Show() = 0;
};

class RewardedAd : public FullScreenAd {
 public:
  // onUserEarnedReward fires only when the ad was watched to its end.
  virtual void Show(std::function<void(const AdReward&)> onUserEarnedReward) = 0;
};

class AdsSdk {
 public:
  using InterstitialLoaded = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;
  using RewardedLoaded = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;

  virtual ~AdsSdk() = default;
  virtual void Initialize(std::function<void()> onInitialized) = 0;
  virtual void LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                InterstitialLoaded done) = 0;
  virtual void LoadRewarded(const std::string& adUnitId, const AdRequest& request, RewardedLoaded done) = 0;
  // A shown ad takes the whole screen now (any thread); the game stands still under it.
  virtual bool CoversScreen() const { return false; }
  // Called by the main loop once per frame with the frame's real seconds, before anything else.
  virtual void Tick(double /*frameSeconds*/) {}
};

}  // namespace engine
