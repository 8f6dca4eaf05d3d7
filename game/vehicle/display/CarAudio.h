#pragma once
// A clip player switched on and off by a button the scene binds to `click`. While on it plays
// its clips one after another, each to its end, and starts over after the last one.
#include <string>
#include <vector>

#include "engine/audioscene/AudioSourceComponent.h"
#include "engine/core/Component.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/tasks/Scheduler.h"

class CarAudio : public engine::Component {
 public:
  std::vector<std::string> audios;  // clip addresses, played in this order
  engine::Handle<engine::AudioSourceComponent> audioSource;  // the source on this object, taken at start
  bool isClick = false;  // the player is switched on

  const char* TypeName() const override { return "CarAudio"; }
  static void Reflect(engine::TypeBuilder<CarAudio>& t) { t.Field("audios", &CarAudio::audios); }

  // Switches the player on (a new routine whose first step runs at once) or off (the routine
  // ends, and the clip stops, at its next step).
  void click();
  // The player's routine: one step per frame while switched on.
  engine::tasks::Task<void> play();

  // The clip now playing, by its index in `audios` (-1 before the first).
  int currentIndex() const { return index_; }

 protected:
  void Start() override;

 private:
  // Starts the next clip that resolves, after `index_`; false when none does.
  bool PlayNext();
  engine::tasks::RoutineHandle routine_;
  int index_ = -1;
};
