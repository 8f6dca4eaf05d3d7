#pragma once
// How the ad network stand-in shows its ads in the window, on the main thread: the banner strip
// at the bottom of the screen (320 x 50 at the 1280 x 720 reference, scaled with the screen), and
// one full-screen card at a time, the interstitial with its close button or the rewarded video
// with its countdown. Everything sits on persistent canvases above the game's panels.
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine::sdk {

class AdPresenter {
 public:
  enum class Card { None, Interstitial, Video };

  bool BannerShown() const;
  void ShowBanner();
  void HideBanner();

  bool CardShown() const { return CardKind() != Card::None; }
  Card CardKind() const;
  const std::string& CardPlacement() const { return placement_; }
  void ShowInterstitial(const std::string& placementId, std::function<void()> onClose);
  // The countdown runs on unscaled frame time; `onFinish` runs when it reaches zero.
  void ShowVideo(const std::string& placementId, float seconds, std::function<void()> onClose,
                 std::function<void()> onFinish);
  float VideoSecondsLeft() const;
  void HideCard();
  void Reset();

 private:
  Object& MakeCard(const std::string& title, const std::string& body, std::function<void()> onClose);

  Handle<Object> banner_;
  Handle<Object> card_;
  Card kind_ = Card::None;
  std::string placement_;
};

}  // namespace engine::sdk
