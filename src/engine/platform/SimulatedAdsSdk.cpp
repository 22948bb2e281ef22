/*
 * Simulates loading and showing full-screen ads through a queue of timed tasks and at most one
 * current show, both guarded by mutex_. A load queues an answer that hands over a new ad; showing
 * that ad fills show_, and closing it empties show_ and queues the closed callback. RunDue drives
 * it all, called by the worker thread on the wall clock or by Tick on the frame clock. Callbacks
 * run with the mutex released, because they may call back into the SDK and lock it again.
 */
#include "engine/platform/SimulatedAdsSdk.h"

#include <algorithm>

namespace engine {

// A full-screen ad of the simulated SDK: loaded once, shown once.
template <class Base>
class SimulatedAdsSdk::SimulatedAd : public Base, public std::enable_shared_from_this<SimulatedAd<Base>> {
 public:
  explicit SimulatedAd(SimulatedAdsSdk& sdk) : sdk_(sdk) {}
  bool CanShowAd() const override { return !shown_ && !destroyed_; }
  void Destroy() override { destroyed_ = true; }

 protected:
  void ShowOnce(bool rewarded, const std::function<void(const AdReward&)>& onEarned) {
    // The queued task holds a shared pointer, so the ad outlives a caller that lets go of it
    // before the failure is reported. This needs the ad to be owned by a shared_ptr, as AnswerLoad
    // makes it.
    auto self = this->shared_from_this();
    if (!CanShowAd()) {
      sdk_.Post(0.0, [self] {
        if (self->onAdFullScreenContentFailed)
          self->onAdFullScreenContentFailed({"The ad is not ready to be shown."});
      });
      return;
    }
    // Set before StartShow, so an ad turned down because another is on screen is used up as well.
    shown_ = true;
    sdk_.StartShow(self, rewarded, onEarned);
  }

 private:
  SimulatedAdsSdk& sdk_;
  bool shown_ = false;
  bool destroyed_ = false;
};

class SimulatedAdsSdk::SimulatedInterstitial final : public SimulatedAd<InterstitialAd> {
 public:
  using SimulatedAd::SimulatedAd;
  void Show() override { ShowOnce(false, {}); }
};

class SimulatedAdsSdk::SimulatedRewarded final : public SimulatedAd<RewardedAd> {
 public:
  using SimulatedAd::SimulatedAd;
  void Show(std::function<void(const AdReward&)> onUserEarnedReward) override {
    ShowOnce(true, onUserEarnedReward);
  }
};

SimulatedAdsSdk::SimulatedAdsSdk(Settings settings) : settings_(settings), random_(settings.seed) {
  // Started in the body, when all members the worker reads are initialised. frameClock never
  // changes afterwards, so it is read without the mutex.
  if (!settings_.frameClock) worker_ = std::thread([this] { Worker(); });
}

SimulatedAdsSdk::~SimulatedAdsSdk() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // The worker may be asleep for up to a second; waking it lets the join return promptly. Tasks
  // not yet due are dropped.
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

double SimulatedAdsSdk::Now() const {
  if (settings_.frameClock) return frameSeconds_;
  return std::chrono::duration<double>(Clock::now() - startWall_).count();
}

void SimulatedAdsSdk::SetNetwork(Network network) {
  std::lock_guard lock(mutex_);
  settings_.network = network;
}

double SimulatedAdsSdk::LoadDelay() {
  const double base =
      settings_.network == Network::SLOW ? settings_.loadSeconds * 8.0 : settings_.loadSeconds;
  // With loadSeconds at 0.4, a slow network has a base of 3.2 seconds and answers after 2.4 to
  // 4.0. The generator's state changes here, which is why the mutex must be held.
  return base * std::uniform_real_distribution<double>(0.75, 1.25)(random_);
}

void SimulatedAdsSdk::Post(double delaySeconds, std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    const double due = Now() + delaySeconds;
    // Keeps the queue sorted by due time. upper_bound puts a new task behind those due at the same
    // moment, so equal times run in the order they were posted.
    auto at = std::upper_bound(tasks_.begin(), tasks_.end(), due,
                               [](double t, const auto& e) { return t < e.first; });
    tasks_.insert(at, {due, std::move(task)});
  }
  wake_.notify_all();
}

void SimulatedAdsSdk::Initialize(std::function<void()> onInitialized) { Post(0.1, std::move(onInitialized)); }

template <class Ad, class Done>
void SimulatedAdsSdk::AnswerLoad(const AdRequest& request, Done done) {
  double delay;
  {
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
    // The delay is fixed when the load is asked for, so a later SetNetwork changes whether it
    // fails but not when it answers.
    delay = LoadDelay();
  }
  // The network is asked when the answer comes, as a real one would be.
  Post(delay, [this, done = std::move(done)] {
    bool fail;
    {
      std::lock_guard lock(mutex_);
      fail = settings_.network == Network::FAIL;
    }
    if (fail) {
      done(nullptr, AdError{"No fill."});
    } else {
      done(std::make_shared<Ad>(*this), std::nullopt);
    }
  });
}

void SimulatedAdsSdk::LoadInterstitial(const std::string&, const AdRequest& request,
                                       InterstitialLoaded done) {
  AnswerLoad<SimulatedInterstitial>(request, std::move(done));
}

void SimulatedAdsSdk::LoadRewarded(const std::string&, const AdRequest& request, RewardedLoaded done) {
  AnswerLoad<SimulatedRewarded>(request, std::move(done));
}

void SimulatedAdsSdk::StartShow(const std::shared_ptr<FullScreenAd>& ad, bool rewarded,
                                std::function<void(const AdReward&)> onEarned) {
  std::function<void()> failure;
  {
    std::lock_guard lock(mutex_);
    if (show_) {
      failure = [ad] {
        if (ad->onAdFullScreenContentFailed) ad->onAdFullScreenContentFailed({"Another ad is being shown."});
      };
    } else {
      // The show shares ownership of the ad, keeping it alive on screen even if the application
      // drops its own pointer.
      show_ = Show{ad,
                   rewarded,
                   Now(),
                   rewarded ? settings_.rewardedSeconds : settings_.interstitialSeconds,
                   std::move(onEarned),
                   false};
    }
  }
  // Post locks the mutex itself, so it has to wait until the scope above has released it.
  if (failure) Post(0.0, std::move(failure));
  // Makes the worker work out its wait again, now in the short steps used while an ad shows.
  wake_.notify_all();
}

std::optional<SimulatedAdsSdk::Presentation> SimulatedAdsSdk::Showing() const {
  std::lock_guard lock(mutex_);
  if (!show_) return std::nullopt;
  const double left = std::max(0.0, show_->seconds - (Now() - show_->started));
  // A rewarded ad can be closed at any time, an interstitial only at zero: 2 seconds into a 5
  // second interstitial, 3 are left and it is not closable.
  return Presentation{show_->rewarded, left, left <= 0.0 || show_->rewarded};
}

void SimulatedAdsSdk::CloseShowingAd() {
  std::shared_ptr<FullScreenAd> closed;
  {
    std::lock_guard lock(mutex_);
    if (!show_) return;
    if (!show_->rewarded && Now() - show_->started < show_->seconds) return;  // no close control yet
    closed = show_->ad;
    // Emptied before the closed callback is queued, so that callback can already show the next ad.
    show_.reset();
  }
  Post(0.0, [closed] {
    if (closed->onAdFullScreenContentClosed) closed->onAdFullScreenContentClosed();
  });
}

std::vector<AdRequest> SimulatedAdsSdk::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void SimulatedAdsSdk::TickShow() {
  std::function<void(const AdReward&)> pay;
  bool autoClose = false;
  {
    std::lock_guard lock(mutex_);
    if (!show_) return;
    if (Now() - show_->started < show_->seconds) return;
    if (show_->rewarded && !show_->earned) {
      // The ad may stay on screen long after its time is up; this flag keeps later ticks from
      // paying again.
      show_->earned = true;
      pay = show_->onEarned;
    }
    autoClose = settings_.closeWhenFinished;
  }
  // The reward is paid directly and before the close is queued, so onEarned comes ahead of the
  // closed callback.
  if (pay) pay(AdReward{10.0, "coins"});
  if (autoClose) CloseShowingAd();
}

void SimulatedAdsSdk::RunDue() {
  std::unique_lock lock(mutex_);
  // Now is read again on each pass, so a task posted with no delay by a running task is run in
  // this same loop.
  while (!tasks_.empty() && tasks_.front().first <= Now()) {
    auto task = std::move(tasks_.front().second);
    tasks_.pop_front();
    lock.unlock();
    task();
    lock.lock();
  }
  lock.unlock();
  TickShow();
}

void SimulatedAdsSdk::Tick(double frameSeconds) {
  if (!settings_.frameClock) return;
  {
    std::lock_guard lock(mutex_);
    frameSeconds_ += frameSeconds;
  }
  RunDue();
}

void SimulatedAdsSdk::Worker() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    // While an ad shows, look at it often enough to pay the reward on time.
    auto until =
        show_ ? Clock::now() + std::chrono::milliseconds(20) : Clock::now() + std::chrono::seconds(1);
    if (!tasks_.empty()) {
      const auto due = startWall_ + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(tasks_.front().first));
      until = std::min(until, due);
    }
    // The wait time was worked out under the lock, so it covers tasks posted while RunDue ran.
    // Waking early is harmless: RunDue runs only what is due.
    wake_.wait_until(lock, until);
    if (stopping_) break;
    lock.unlock();
    RunDue();
    lock.lock();
  }
}

}  // namespace engine
