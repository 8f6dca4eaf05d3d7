#pragma once
// The ad network stand-in: what an advertising SDK offers, answered locally. Requests are made
// on the main thread; the network works on a thread of its own and reports initialisation,
// banner loads and rewards from that thread, as a real network does. Its owner hands the
// reports on to the main thread (MainThreadQueue).
//
// In the window a shown banner is a strip at the bottom of the screen, an interstitial a
// full-screen card with a close button, and a rewarded video a full-screen card with a
// countdown: it earns its reward when the countdown runs out, and none when closed early.
//
// Settings make it answer as tests and players want:
//   ads.enabled       false: initialisation fails, so no ad is ever shown
//   ads.fill          "always" (every placement loads) or "never" (nothing ever loads)
//   ads.videoSeconds  how long a rewarded video plays (s)
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::sdk {

enum class AdFill { Always, Never };

struct AdNetworkOptions {
  bool enabled = true;
  AdFill fill = AdFill::Always;
  float videoSeconds = 15.0f;  // s of a rewarded video
  int latencyMs = 20;          // ms the network takes for each answer
  // Reads ads.enabled, ads.fill and ads.videoSeconds; an unknown fill or a bad number keeps
  // the default with a warning.
  static AdNetworkOptions FromSettings();
};

// What the network tells about a placement's event.
struct AdCallbackInfo {
  std::string placementId;
  std::string text;                      // the network's description of the event
  int networkFirmId = 0;                 // the serving network's numeric id
  std::string networkType = "local";     // how the ad was served
};

// Receives the result of an initialisation, on the network's thread.
class AdInitListener {
 public:
  virtual ~AdInitListener() = default;
  virtual void OnInitSuccess() = 0;
  virtual void OnInitFail(const std::string& message) = 0;
};

enum class BannerPosition { Bottom };
enum class ScreenOrientation { Portrait, Landscape };

class AdNetwork {
 public:
  using Handler = std::function<void(const AdCallbackInfo&)>;

  static AdNetwork& Get();
  // The network unless the process is ending and it has gone already (for destructors).
  static AdNetwork* IfAlive();
  ~AdNetwork();

  // Before initialisation. With the debug log on, the network writes to the log what it does
  // (its initialisation, and every ad it shows, hides, rewards or fails to show).
  void SetLogDebug(bool on);
  void SetDeniedDeviceInfo(std::vector<std::string> entries);
  // Starts an initialisation; the listener hears the result later, on the network's thread.
  // The key is checked, never logged or kept in any message.
  void Init(const std::string& appId, const std::string& appKey, std::shared_ptr<AdInitListener> listener);
  // The network's own debugging screen: here a log line.
  void ShowDebuggerUI();
  bool initialised() const;

  // Events, raised on the network's thread. Returns an id for RemoveHandler.
  int AddBannerLoadedHandler(Handler handler);
  int AddBannerLoadFailedHandler(Handler handler);
  int AddRewardHandler(Handler handler);
  void RemoveHandler(int id);

  void LoadBanner(const std::string& placementId, int width, int height, int adaptiveWidth, ScreenOrientation orientation);
  void ShowBanner(const std::string& placementId, BannerPosition position);
  void HideBanner(const std::string& placementId);

  // Placements that load again by themselves after every show.
  void AddInterstitialAutoLoad(const std::string& placementId);
  void ShowInterstitial(const std::string& placementId);
  void AddRewardedAutoLoad(const std::string& placementId);
  bool IsRewardedReady(const std::string& placementId) const;
  void ShowRewarded(const std::string& placementId);

  // What the window shows now (main thread).
  bool BannerShown() const;
  bool InterstitialShown() const;
  bool VideoShown() const;
  float VideoSecondsLeft() const;
  // The shown card's close button, and a video watched to its end (main thread; tests and the
  // card itself use them).
  void CloseShownAd();
  void FinishVideo();

  // Blocks until the network has answered everything asked of it so far (tests, and headless
  // runs before each frame).
  void WaitIdle();
  // Headless runs of the game must come out the same on any machine, so there the network
  // answers without its delay and the run waits for it (WaitIdle) before each frame: every
  // answer reaches the frame after the one that asked.
  void AnswerAtOnce(bool on);
  // Stops the network's thread, removes what it shows and forgets everything (tests).
  void ResetForTests();

  struct Impl;

 private:
  AdNetwork();
  std::unique_ptr<Impl> impl_;
};

ScreenOrientation CurrentScreenOrientation();

}  // namespace engine::sdk
