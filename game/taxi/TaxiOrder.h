#pragma once
// One taxi order as it runs: its own pick-up and destination (a later search offers other
// points without touching a running order), its id and its stage. Every step that resumes
// after a wait, and every trigger, checks that its order is still the running one and still in
// the stage the step expects, so a stale step of an ended order does nothing.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "game/taxi/OrderStage.h"

struct TaxiOrder {
  int id = 0;
  OrderStage stage = OrderStage::Idle;
  engine::Handle<engine::Object> pickup;       // the order point the passenger waits at
  engine::Handle<engine::Object> destination;  // the order point the ride ends at
  engine::TweenId walkTween = 0;               // the drop-off walk, while it runs
};
