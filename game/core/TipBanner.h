#pragma once
// The tip banner as the modules below the screens see it. The screens' banner registers itself
// here when it wakes, so a judge, a lever or the ad model can tell the player something without
// knowing the panel; with no banner alive a message goes nowhere.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class TipBanner : public engine::Component {
 public:
  // The banner on screen (the first one to wake while none lives).
  static inline engine::Handle<TipBanner> current;

  // Shows `content`, or queues it behind the message on screen.
  virtual void setAnimation(const std::string& content) = 0;
  // Drops the messages waiting behind the one on screen.
  virtual void StopAllTip() = 0;
  // Drops the queue and takes the message on screen away at once.
  virtual void HideAll() = 0;

  static void Show(const std::string& content) {
    if (TipBanner* tip = current.Get()) tip->setAnimation(content);
  }
  static void StopAll() {
    if (TipBanner* tip = current.Get()) tip->StopAllTip();
  }
  static void HideCurrent() {
    if (TipBanner* tip = current.Get()) tip->HideAll();
  }
};
