/*
 * Answers ad requests locally, with a worker thread playing the remote side. Loads, initialisation
 * and rewards become jobs in one queue; the worker takes them in order, waits the latency, updates
 * the state under the mutex and then calls listeners and handlers with the mutex released. Showing
 * and hiding happen at once on the main thread through the presenter, and a closed card queues a
 * job that makes its placement ready again. A placement must have been filled by an earlier job
 * before it can be shown, and fills count only after a successful initialisation.
 */
#include "engine/sdk/AdNetwork.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/sdk/AdPresenter.h"
#include "engine/sdk/MainThreadQueue.h"
#include "engine/store/Settings.h"
#include "engine/ui/UiService.h"

namespace engine::sdk {

namespace {
bool ValidKey(const std::string& key) {
  // Checks the form only: 33 characters, digits or lower-case a to f. Upper-case letters fail.
  return key.size() == 33 &&
         std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The `ad` event is for people and scripts watching the run; it is written on the main thread.
// With the debug log on, the network also says in the log what it does.
void EmitAd(const char* kind, const char* action, bool debugLog) {
  EventLog::Emit("ad", {{"kind", kind}, {"action", action}});
  if (debugLog) Log::Info(std::string("ad network: ") + kind + " " + action);
}
}  // namespace

AdNetworkOptions AdNetworkOptions::FromSettings() {
  AdNetworkOptions o;
  o.enabled = Settings::GetBool("ads.enabled", true);
  const std::string fill = Settings::GetString("ads.fill", "always");
  if (fill == "never") o.fill = AdFill::Never;
  else if (fill != "always") Log::Warning("ads.fill must be always or never; using always");
  const std::string seconds = Settings::GetString("ads.videoSeconds", "15");
  try {
    std::size_t used = 0;
    const float s = std::stof(seconds, &used);
    // The whole string must be a number: "15s" stops after two of three characters and is refused.
    // Writing the test as !(s >= 0) also refuses NaN, which s < 0 would let through. The throw
    // joins stof's own exceptions in the handler below, so the default stays.
    if (used != seconds.size() || !(s >= 0.0f) || s > 3600.0f) throw std::invalid_argument(seconds);
    o.videoSeconds = s;
  } catch (const std::exception&) {
    Log::Warning("ads.videoSeconds must be a number of seconds; using 15");
  }
  return o;
}

struct AdNetwork::Impl {
  // Shared with the network's thread, under `mutex`.
  mutable std::mutex mutex;
  // Signalled for new jobs and for stopping; `idle` goes the other way, from the worker to
  // WaitIdle.
  std::condition_variable wake;
  std::condition_variable idle;
  std::deque<std::function<void()>> jobs;
  bool busy = false;
  bool stopping = false;
  bool answerAtOnce = false;
  std::thread worker;
  AdNetworkOptions options;
  bool initialised = false;
  // A banner stays in its set once loaded, while showing an interstitial or a rewarded video takes
  // its placement out until the next fill.
  std::set<std::string> bannerLoaded, interstitialReady, rewardReady;
  std::set<std::string> interstitialAuto, rewardAuto;
  int nextHandlerId = 1;
  std::vector<std::pair<int, Handler>> bannerLoadedHandlers, bannerFailedHandlers, rewardHandlers;
  std::atomic<bool> debugLog{false};  // read on both threads
  std::vector<std::string> deniedDeviceInfo;

  // Main thread only.
  AdPresenter presenter;

  // Main thread.
  void Report(const char* kind, const char* action) const { EmitAd(kind, action, debugLog); }
  // Network thread: reported on the main thread.
  void ReportLater(const char* kind, const char* action) const {
    // The pointers are captured, not the characters, so pass string literals or text that outlives
    // the queue. The debug flag is read now, so a later change does not affect this report.
    MainThreadQueue::Post([kind, action, debug = debugLog.load()] { EmitAd(kind, action, debug); });
  }
  void DebugLineLater(std::string line) const {
    if (debugLog) MainThreadQueue::Post([line = std::move(line)] { Log::Info(line); });
  }

  void Enqueue(std::function<void()> job) {
    std::lock_guard lock(mutex);
    // The thread starts with the first job, and again with the first one after Stop, which leaves
    // it unjoinable. Testing under the lock keeps two callers from starting two threads.
    if (!worker.joinable()) worker = std::thread([this] { Run(); });
    jobs.push_back(std::move(job));
    wake.notify_one();
  }

  void Run() {
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [this] { return stopping || !jobs.empty(); });
      // Tested before the queue, so stopping drops the waiting jobs instead of running them.
      if (stopping) return;
      auto job = std::move(jobs.front());
      jobs.pop_front();
      // Set under the same lock as the pop; otherwise WaitIdle could see an empty queue while this
      // job is still to run.
      busy = true;
      const int latency = answerAtOnce ? 0 : options.latencyMs;
      // Jobs lock the mutex themselves and it is not recursive, so it must be free while they run.
      // This also lets the main thread queue more work during the delay.
      lock.unlock();
      std::this_thread::sleep_for(std::chrono::milliseconds(latency));
      job();
      lock.lock();
      busy = false;
      if (jobs.empty()) idle.notify_all();
    }
  }

  void Stop() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
      wake.notify_all();
    }
    // Joined without the mutex, because the worker needs it to finish its job and see `stopping`.
    // For the same reason of waiting on the worker, Stop must not be called from a handler or
    // listener on that thread.
    if (worker.joinable()) worker.join();
    std::lock_guard lock(mutex);
    // Cleared only after the join, so the old worker cannot miss it; a later Enqueue can then
    // start a fresh thread.
    stopping = false;
    jobs.clear();
    busy = false;
    idle.notify_all();
  }

  // Network thread: raises an event's handlers outside the lock.
  void Raise(const std::vector<std::pair<int, Handler>> Impl::*list, const AdCallbackInfo& info) {
    std::vector<std::pair<int, Handler>> snapshot;
    {
      std::lock_guard lock(mutex);
      snapshot = this->*list;
    }
    for (auto& [id, h] : snapshot) h(info);
  }

  // Network thread: fills an automatically loading placement.
  void Fill(std::set<std::string> Impl::*ready, const std::string& placementId) {
    std::lock_guard lock(mutex);
    // Does nothing, and reports nothing, before a successful initialisation or when fill is
    // "never". Filling a placement twice leaves one ready ad, since the container is a set.
    if (initialised && options.fill == AdFill::Always) (this->*ready).insert(placementId);
  }
};

namespace {
std::atomic<bool> gNetworkGone{false};
}  // namespace

// Creates the network if nobody has asked for it yet; null comes back only after its destructor
// has run.
AdNetwork* AdNetwork::IfAlive() { return gNetworkGone ? nullptr : &Get(); }

AdNetwork& AdNetwork::Get() {
  // The queue outlives the network: the network's thread may still post while it stops.
  MainThreadQueue::Pending();
  static AdNetwork network;
  return network;
}

AdNetwork::AdNetwork() : impl_(std::make_unique<Impl>()) {}
AdNetwork::~AdNetwork() {
  // The worker is joined before impl_ is destroyed, as its jobs still use it.
  impl_->Stop();
  gNetworkGone = true;
}

void AdNetwork::SetLogDebug(bool on) { impl_->debugLog = on; }

void AdNetwork::SetDeniedDeviceInfo(std::vector<std::string> entries) {
  std::lock_guard lock(impl_->mutex);
  impl_->deniedDeviceInfo = std::move(entries);
}

void AdNetwork::Init(const std::string& appId, const std::string& appKey, std::shared_ptr<AdInitListener> listener) {
  MainThreadQueue::AttachToCurrentApp();
  {
    std::lock_guard lock(impl_->mutex);
    // Read again at each Init, so changed settings take effect here and not before.
    impl_->options = AdNetworkOptions::FromSettings();
  }
  const bool keyOk = ValidKey(appKey);
  // Only the outcome of the key check goes into the job, not the key. The job captures `this`,
  // which holds because the destructor stops the worker first.
  impl_->Enqueue([this, appId, keyOk, listener = std::move(listener)] {
    std::string failure;
    {
      std::lock_guard lock(impl_->mutex);
      // The first reason that applies is the one reported: with ads switched off, an empty id or a
      // bad key goes unmentioned.
      if (!impl_->options.enabled) failure = "ads are switched off (ads.enabled)";
      else if (appId.empty()) failure = "no application id (ads.appId)";
      else if (!keyOk) failure = "the application key was refused (ads.key)";
      else impl_->initialised = true;
    }
    impl_->DebugLineLater(failure.empty() ? std::string("ad network: initialised")
                                          : "ad network: initialisation failed: " + failure);
    if (!listener) return;
    // Called with the mutex released, so the listener may call the network straight away, for
    // example to load a banner.
    if (failure.empty()) listener->OnInitSuccess();
    else listener->OnInitFail(failure);
  });
}

void AdNetwork::ShowDebuggerUI() { Log::Info("ad network debugger: the local network serves every placement itself"); }

bool AdNetwork::initialised() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->initialised;
}

int AdNetwork::AddBannerLoadedHandler(Handler handler) {
  std::lock_guard lock(impl_->mutex);
  impl_->bannerLoadedHandlers.emplace_back(impl_->nextHandlerId, std::move(handler));
  // The counter is shared by the three handler lists, so an id names one handler across them and
  // RemoveHandler needs no list. The first handler gets 1, the next 2, whichever list they join.
  return impl_->nextHandlerId++;
}
int AdNetwork::AddBannerLoadFailedHandler(Handler handler) {
  std::lock_guard lock(impl_->mutex);
  impl_->bannerFailedHandlers.emplace_back(impl_->nextHandlerId, std::move(handler));
  return impl_->nextHandlerId++;
}
int AdNetwork::AddRewardHandler(Handler handler) {
  std::lock_guard lock(impl_->mutex);
  impl_->rewardHandlers.emplace_back(impl_->nextHandlerId, std::move(handler));
  return impl_->nextHandlerId++;
}
void AdNetwork::RemoveHandler(int id) {
  std::lock_guard lock(impl_->mutex);
  for (auto* list : {&impl_->bannerLoadedHandlers, &impl_->bannerFailedHandlers, &impl_->rewardHandlers})
    std::erase_if(*list, [id](const auto& e) { return e.first == id; });
}

void AdNetwork::LoadBanner(const std::string& placementId, int width, int height, int adaptiveWidth,
                           ScreenOrientation orientation) {
  // A 320 by 50 request in landscape with adaptive width 0 reads "320x50, adaptive 0 landscape".
  // The size only goes into the event's text.
  const std::string shape = std::to_string(width) + "x" + std::to_string(height) + ", adaptive " +
                            std::to_string(adaptiveWidth) +
                            (orientation == ScreenOrientation::Landscape ? " landscape" : " portrait");
  impl_->Enqueue([this, placementId, shape] {
    AdCallbackInfo info{placementId, "", 0, "local"};
    bool loaded = false;
    {
      std::lock_guard lock(impl_->mutex);
      if (!impl_->initialised) info.text = "banner " + placementId + ": the network is not initialised";
      else if (impl_->options.fill == AdFill::Never) info.text = "banner " + placementId + ": no fill";
      else {
        impl_->bannerLoaded.insert(placementId);
        info.text = "banner " + placementId + " " + shape;
        info.networkFirmId = 1;
        loaded = true;
      }
    }
    // Raise takes the mutex itself, so it must come after the block above has released it.
    if (loaded) {
      impl_->Raise(&Impl::bannerLoadedHandlers, info);
    } else {
      impl_->Raise(&Impl::bannerFailedHandlers, info);
      impl_->ReportLater("banner", "fail");
    }
  });
}

// Loading is checked first, so an unloaded placement reports "fail" even while another banner is
// up. The load is not used up: after HideBanner the same placement can be shown again without a
// new load.
void AdNetwork::ShowBanner(const std::string& placementId, BannerPosition) {
  bool loaded;
  {
    std::lock_guard lock(impl_->mutex);
    loaded = impl_->bannerLoaded.count(placementId) != 0;
  }
  if (!loaded) {
    impl_->Report("banner", "fail");
    return;
  }
  if (impl_->presenter.BannerShown()) return;
  impl_->presenter.ShowBanner();
  impl_->Report("banner", "show");
}

// There is one banner at most, so whichever is up is hidden and the placement id is ignored.
void AdNetwork::HideBanner(const std::string&) {
  if (!impl_->presenter.BannerShown()) return;
  impl_->presenter.HideBanner();
  impl_->Report("banner", "hide");
}

void AdNetwork::AddInterstitialAutoLoad(const std::string& placementId) {
  {
    std::lock_guard lock(impl_->mutex);
    impl_->interstitialAuto.insert(placementId);
  }
  impl_->Enqueue([this, placementId] { impl_->Fill(&Impl::interstitialReady, placementId); });
}

void AdNetwork::AddRewardedAutoLoad(const std::string& placementId) {
  {
    std::lock_guard lock(impl_->mutex);
    impl_->rewardAuto.insert(placementId);
  }
  impl_->Enqueue([this, placementId] { impl_->Fill(&Impl::rewardReady, placementId); });
}

void AdNetwork::ShowInterstitial(const std::string& placementId) {
  // Returns before the ready ad is taken, so a request made while a card is up costs nothing and
  // reports nothing.
  if (impl_->presenter.CardShown()) return;
  bool ready;
  {
    std::lock_guard lock(impl_->mutex);
    // Tests and takes the ad in one step under the lock; the placement is ready again once the
    // fill queued at closing has run.
    ready = impl_->interstitialReady.erase(placementId) != 0;
  }
  if (!ready) {
    impl_->Report("interstitial", "fail");
    return;
  }
  impl_->presenter.ShowInterstitial(placementId, [this] { CloseShownAd(); });
  impl_->Report("interstitial", "show");
}

bool AdNetwork::IsRewardedReady(const std::string& placementId) const {
  std::lock_guard lock(impl_->mutex);
  return impl_->rewardReady.count(placementId) != 0;
}

void AdNetwork::ShowRewarded(const std::string& placementId) {
  if (impl_->presenter.CardShown()) return;
  bool ready;
  float seconds;
  {
    std::lock_guard lock(impl_->mutex);
    ready = impl_->rewardReady.erase(placementId) != 0;
    // Copied under the lock because Init may replace the options; the presenter then works without
    // the mutex.
    seconds = impl_->options.videoSeconds;
  }
  if (!ready) {
    impl_->Report("reward", "fail");
    return;
  }
  // The first callback closes the video without a reward, the second ends it with one; both put
  // the card away and queue the refill.
  impl_->presenter.ShowVideo(placementId, seconds, [this] { CloseShownAd(); }, [this] { FinishVideo(); });
  impl_->Report("reward", "show");
}

bool AdNetwork::BannerShown() const { return impl_->presenter.BannerShown(); }
bool AdNetwork::InterstitialShown() const { return impl_->presenter.CardKind() == AdPresenter::Card::Interstitial; }
bool AdNetwork::VideoShown() const { return impl_->presenter.CardKind() == AdPresenter::Card::Video; }
float AdNetwork::VideoSecondsLeft() const { return impl_->presenter.VideoSecondsLeft(); }

void AdNetwork::CloseShownAd() {
  const AdPresenter::Card card = impl_->presenter.CardKind();
  if (card == AdPresenter::Card::None) return;
  // Read while the card is still up, since the refill job needs the id after the card is gone.
  const std::string placementId = impl_->presenter.CardPlacement();
  impl_->presenter.HideCard();
  const bool video = card == AdPresenter::Card::Video;
  impl_->Report(video ? "reward" : "interstitial", "hide");
  // Closed before its end: no reward; the placement loads its next ad.
  impl_->Enqueue([this, placementId, video] {
    impl_->Fill(video ? &Impl::rewardReady : &Impl::interstitialReady, placementId);
  });
}

void AdNetwork::FinishVideo() {
  // Guards the reward: with no card, or with an interstitial up, nothing is hidden, reported or
  // paid out.
  if (impl_->presenter.CardKind() != AdPresenter::Card::Video) return;
  const std::string placementId = impl_->presenter.CardPlacement();
  impl_->presenter.HideCard();
  impl_->Report("reward", "reward");
  impl_->Report("reward", "hide");
  impl_->Enqueue([this, placementId] {
    // The `ad` events above are already written on the main thread; the reward handlers run later,
    // on the worker, and before this job's refill.
    impl_->Raise(&Impl::rewardHandlers, AdCallbackInfo{placementId, "reward for " + placementId, 1, "local"});
    impl_->Fill(&Impl::rewardReady, placementId);
  });
}

void AdNetwork::WaitIdle() {
  std::unique_lock lock(impl_->mutex);
  // Must not be called from a job, handler or listener: `busy` stays true until that job returns,
  // so the wait would never end. Reports posted to the main thread's queue are not waited for.
  impl_->idle.wait(lock, [this] { return impl_->jobs.empty() && !impl_->busy; });
}

void AdNetwork::AnswerAtOnce(bool on) {
  std::lock_guard lock(impl_->mutex);
  // Counts from the next job taken; one already in its delay finishes it.
  impl_->answerAtOnce = on;
}

void AdNetwork::ResetForTests() {
  // Comes first so that no running job can refill what is cleared below, and before the lock
  // because Stop takes the mutex itself. Handler ids are not restarted, so an id from before the
  // reset cannot remove a newer handler.
  impl_->Stop();
  impl_->presenter.Reset();
  std::lock_guard lock(impl_->mutex);
  impl_->initialised = false;
  impl_->bannerLoaded.clear();
  impl_->interstitialReady.clear();
  impl_->rewardReady.clear();
  impl_->interstitialAuto.clear();
  impl_->rewardAuto.clear();
  impl_->bannerLoadedHandlers.clear();
  impl_->bannerFailedHandlers.clear();
  impl_->rewardHandlers.clear();
  impl_->deniedDeviceInfo.clear();
  impl_->debugLog = false;
  impl_->options = {};
  impl_->answerAtOnce = false;
}
ENGINE_RESET_FOR_TESTS(AdNetwork, ResetOrder::State, [] { AdNetwork::Get().ResetForTests(); });

ScreenOrientation CurrentScreenOrientation() {
  if (!App::HasCurrent()) return ScreenOrientation::Landscape;
  const Vec2 screen = ui::UiService::Get().ScreenSize();
  // A square screen counts as landscape, as does having no current app.
  return screen.x >= screen.y ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

}  // namespace engine::sdk
