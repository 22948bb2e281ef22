/*
 * Loads, shows and pays for the two kinds of ad on the main loop, while the SDK answers on threads
 * of its own. Start initialises the SDK, and its answers come back as mailbox tasks that Update
 * runs, so the ad pointers and rewardType are touched without a lock. Each ad goes round a loop:
 * requested, loaded, shown, closed or failed to show, then requested again. A failed load ends
 * that loop until the next Show or Request call starts it anew.
 */
#include "services/AdManager.h"

#include <mutex>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "services/AdRewardReceiver.h"
#include "services/PlayedLevel.h"

#if !defined(STICKSIEGE_INTERSTITIAL_AD_UNIT) || !defined(STICKSIEGE_REWARDED_AD_UNIT)
#error "the ad unit ids are build settings: configure with CMake (STICKSIEGE_*_AD_UNIT)"
#endif

const char* const AdManager::INTERSTITIAL_AD_UNIT = STICKSIEGE_INTERSTITIAL_AD_UNIT;
const char* const AdManager::REWARDED_AD_UNIT = STICKSIEGE_REWARDED_AD_UNIT;

// Work posted by the SDK's threads for the main loop. Shared with every callback handed to the SDK,
// so it outlives the manager; once shut it drops whatever still comes.
class AdManager::Mailbox {
 public:
  void Post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    if (open_) tasks_.push_back(std::move(task));
  }
  // Swaps the waiting work into out (which must be empty).
  void TakeAll(std::vector<std::function<void()>>& out) {
    // A swap holds the lock only briefly, and the tasks run with it released, so a task that makes
    // the SDK post again cannot deadlock.
    std::lock_guard lock(mutex_);
    out.swap(tasks_);
  }
  void Shut() {
    // Declared before the lock and so destroyed after it: whatever the dropped tasks own is freed
    // with the mutex already released.
    std::vector<std::function<void()>> dropped;
    std::lock_guard lock(mutex_);
    open_ = false;
    dropped.swap(tasks_);
  }

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> tasks_;
  bool open_ = true;
};

template <class... Args, class F>
std::function<void(Args...)> AdManager::OnMainLoop(F handler) {
  // The callback holds its own share of the mailbox, not of the manager. The inner lambda copies
  // the arguments, even those passed by reference, so an SDK object such as the reward need only
  // live until Post returns.
  return [box = mailbox_, handler = std::move(handler)](Args... args) {
    box->Post([handler, args...] { handler(args...); });
  };
}

AdManager::AdManager() : mailbox_(std::make_shared<Mailbox>()) {}

AdManager::~AdManager() {
  // The handlers capture a bare this. Shutting the mailbox drops the queued ones and refuses later
  // ones, so none runs on a destroyed manager.
  mailbox_->Shut();
  // A duplicate that removes itself must not clear the pointer to the first manager.
  if (Instance == this) Instance = nullptr;
}

void AdManager::Awake() {
  if (Instance && Instance != this) {
    GetScene().Destroy(gameObject);
    return;
  }
  Instance = this;
}

void AdManager::Start() {
  // Moved here rather than in Awake: objects must not change scenes while their scene wakes them.
  GetSceneManager().DontDestroyOnLoad(transform->Root()->gameObject);
  _interstitialAdId = INTERSTITIAL_AD_UNIT;
  _rewardedAdId = REWARDED_AD_UNIT;
  sdk_ = GetEngine().platform.Ads();
  // With sdk_ left null the Request methods return before loading anything, and the Show methods
  // only log that no ad is ready.
  if (!sdk_) {
    GetLog().Warning("AdManager: this device has no advertising SDK; no ads will be shown");
    return;
  }
  sdk_->Initialize(OnMainLoop<>([this] { OnSdkInitialized(); }));
}

void AdManager::OnSdkInitialized() {
  GetLog().Info("Mobile Ads SDK initialized.");
  // In the home scene (level 0), or with no level registered, only the rewarded ad is loaded up
  // front. An interstitial is then first fetched when something asks for one.
  if (PlayedLevel::Current() && PlayedLevel::Current()->PlayedLevelNumber() != 0) RequestInterstitialAd();
  RequestRewardedAd();
}

void AdManager::Update() {
  // Under a full-screen ad (or minimised) the game stands still: what the ad pays comes as the game
  // resumes, not behind the ad.
  if (GetEngine().IsStandingStill()) return;
  // work_ is empty here because the last run cleared it. Tasks posted while the loop below runs
  // land in the mailbox's own vector and wait for the next Update, so work_ never grows under the
  // iteration.
  mailbox_->TakeAll(work_);
  for (std::function<void()>& task : work_) task();
  work_.clear();
}

void AdManager::ShowInterstitialAd() {
  if (_interstitialAd && _interstitialAd->CanShowAd()) {
    _interstitialAd->Show();
    return;
  }
  // The new request only prepares an ad for a later call; this call shows nothing, even once the
  // load succeeds.
  GetLog().Warning("Interstitial Ad is not ready yet.");
  RequestInterstitialAd();
}

void AdManager::ShowRewardedAd() {
  if (_rewardedAd && _rewardedAd->CanShowAd()) {
    // The callback does not carry the reward type. rewardType is read when the reward and closing
    // tasks run, so it must be set before the show and left alone until the ad has closed.
    _rewardedAd->Show(OnMainLoop<const engine::AdReward&>(
        [this](const engine::AdReward& reward) { HandleUserEarnedReward(reward); }));
    return;
  }
  GetLog().Warning("Rewarded Ad is not ready yet.");
  RequestRewardedAd();
}

engine::AdRequest AdManager::CreateAdRequest() const {
  engine::AdRequest request;
  request.extras.emplace_back("npa", "1");  // non-personalised ads
  return request;
}

void AdManager::DestroyInterstitialAd() {
  if (!_interstitialAd) return;
  _interstitialAd->Destroy();
  _interstitialAd.reset();
}

void AdManager::RequestInterstitialAd() {
  // The old ad goes before the new one is asked for, so until a load succeeds _interstitialAd is
  // null and a show attempt reports it as not ready.
  DestroyInterstitialAd();
  if (!sdk_) return;
  GetLog().Info("Loading Interstitial Ad...");
  sdk_->LoadInterstitial(
      _interstitialAdId, CreateAdRequest(),
      OnMainLoop<std::shared_ptr<engine::InterstitialAd>, std::optional<engine::AdError>>(
          [this](std::shared_ptr<engine::InterstitialAd> ad, const std::optional<engine::AdError>& error) {
            OnInterstitialLoaded(std::move(ad), error);
          }));
}

void AdManager::OnInterstitialLoaded(std::shared_ptr<engine::InterstitialAd> ad,
                                     const std::optional<engine::AdError>& error) {
  // A missing ad counts as a failure even without an error, and is then logged as "no ad". Nothing
  // retries here, so a device that is offline does not request in a loop.
  if (!ad || error) {
    GetLog().Error("Interstitial Ad failed to load: " + (error ? error->message : std::string("no ad")));
    return;
  }
  _interstitialAd = std::move(ad);
  // Requesting again destroys the very ad that reports its closing. Going through the mailbox puts
  // that off to Update, outside the ad's own callback.
  _interstitialAd->onAdFullScreenContentClosed = OnMainLoop<>([this] {
    GetLog().Info("Interstitial Ad closed.");
    RequestInterstitialAd();
  });
  _interstitialAd->onAdFullScreenContentFailed =
      OnMainLoop<const engine::AdError&>([this](const engine::AdError& showError) {
        GetLog().Error("Interstitial Ad failed to show: " + showError.message);
        RequestInterstitialAd();
      });
  GetLog().Info("Interstitial Ad loaded successfully.");
}

void AdManager::RequestRewardedAd() {
  if (_rewardedAd) {
    _rewardedAd->Destroy();
    _rewardedAd.reset();
  }
  if (!sdk_) return;
  GetLog().Info("Loading Rewarded Ad...");
  sdk_->LoadRewarded(
      _rewardedAdId, CreateAdRequest(),
      OnMainLoop<std::shared_ptr<engine::RewardedAd>, std::optional<engine::AdError>>(
          [this](std::shared_ptr<engine::RewardedAd> ad, const std::optional<engine::AdError>& error) {
            OnRewardedLoaded(std::move(ad), error);
          }));
}

void AdManager::OnRewardedLoaded(std::shared_ptr<engine::RewardedAd> ad,
                                 const std::optional<engine::AdError>& error) {
  if (!ad || error) {
    GetLog().Error("Rewarded Ad failed to load: " + (error ? error->message : std::string("no ad")));
    return;
  }
  _rewardedAd = std::move(ad);
  _rewardedAd->onAdFullScreenContentClosed = OnMainLoop<>([this] {
    GetLog().Info("Rewarded Ad closed.");
    HandleRewardedAdClosed();
  });
  _rewardedAd->onAdFullScreenContentFailed =
      OnMainLoop<const engine::AdError&>([this](const engine::AdError& showError) {
        GetLog().Error("Rewarded Ad failed to show: " + showError.message);
        RequestRewardedAd();
      });
  GetLog().Info("Rewarded Ad loaded successfully.");
}

// The amount is only logged. The listener gets the reward type or a bare call and settles itself
// what to pay; if none is registered, nothing is passed on.
void AdManager::HandleUserEarnedReward(const engine::AdReward& reward) {
  GetLog().Info("User earned reward: " + engine::TextFormat::ShortestDecimal(reward.amount));
  switch (rewardType) {
    case REWARD_TYPE::DAILY_REWARD_DOUBLE:
    case REWARD_TYPE::REWARD_COINS:
      if (AdRewardReceiver::current) AdRewardReceiver::current->OnAdRewardEarned(rewardType);
      break;
    case REWARD_TYPE::REWARD_REVIVE:
      if (PlayedLevel* level = PlayedLevel::Current()) level->CompleteWatchingVideoReward();
      break;
  }
}

// The mailbox keeps the order of posting, so a reward the SDK reports before the closing is also
// handled before it.
void AdManager::HandleRewardedAdClosed() {
  switch (rewardType) {
    case REWARD_TYPE::REWARD_REVIVE:
      if (PlayedLevel* level = PlayedLevel::Current()) level->CloseVideoRewardAd();
      break;
    case REWARD_TYPE::REWARD_COINS:
    case REWARD_TYPE::DAILY_REWARD_DOUBLE:
      if (AdRewardReceiver::current) AdRewardReceiver::current->OnRewardedAdClosed(rewardType);
      break;
  }
  // Comes after the listener has been told, and replaces the used ad with a fresh one.
  RequestRewardedAd();
}
