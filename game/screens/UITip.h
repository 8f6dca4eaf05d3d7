#pragma once
// The tip banner: shows one message at a time (slide in, hold, slide out) and queues the rest;
// a text already waiting is not queued twice. One banner lives on a persistent overlay above
// the panels; sending a tip while there is none does nothing.
#include <deque>
#include <string>

#include "engine/arch/Architecture.h"
#include "engine/audioscene/AudioSourceComponent.h"
#include "engine/core/Component.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"
#include "game/core/TipBanner.h"

class UITip : public TipBanner {
 public:
  static inline engine::Handle<UITip> instance;

  engine::Handle<engine::Object> uiTip;
  engine::Handle<engine::Object> TipStartPos;
  engine::Handle<engine::Object> TipEndPos;
  engine::Handle<engine::ui::Text> showContent;
  engine::Handle<engine::AudioSourceComponent> audioTip;
  engine::Vec3 startPos{0.0f};
  engine::Vec3 endPos{0.0f};
  static constexpr float duration = 0.5f;  // s of each slide
  static constexpr float holdSeconds = 0.6f;
  bool isShowing = false;
  std::deque<std::string> allNeedShowTxt;

  const char* TypeName() const override { return "UITip"; }
  static void Reflect(engine::TypeBuilder<UITip>& t) {
    t.Field("uiTip", &UITip::uiTip).Field("TipStartPos", &UITip::TipStartPos).Field("TipEndPos", &UITip::TipEndPos);
  }

  void setAnimation(const std::string& content) override;
  void StopAllTip() override { allNeedShowTxt.clear(); }
  // Empties the queue and takes the message on screen away at once, the banner back at its
  // start mark: nothing of a drive shows after it has ended.
  void HideAll() override;

  // What the player is told when the progress could not be saved.
  static constexpr const char* recordNotSavedText = "存档失败，进度未能保存";

  // Sends a tip to the banner, when there is one.
  static void Show(const std::string& content) {
    if (UITip* tip = instance.Get()) tip->setAnimation(content);
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The banner tells the player of a failed save. The container comes into being during the
  // boot, after the banner, so the banner starts listening once it is there.
  void ListenForFailedSaves();
  // The marks' world positions. The marks are anchored to the screen, which a resized window
  // moves, so every slide reads them again.
  void ReadMarks();
  engine::tasks::Task<void> showSaveContent();
  engine::tasks::Task<void> backStartPos(int run);

  int run_ = 0;  // counts the messages shown, so a routine of one taken away does nothing
  engine::arch::EventToken failedSaves_;
};
