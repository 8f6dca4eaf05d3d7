#pragma once
// The judge that rides on the player's car, as the car sees it: readied at every launch and set
// up once for each car model mounted.
#include "engine/core/Component.h"

class CarJudge : public engine::Component {
 public:
  // Every launch: nothing carries from the last drive's items into this one.
  virtual void OnLaunch() = 0;
  // Once for each mounted model.
  virtual void InitSelf() = 0;
};
