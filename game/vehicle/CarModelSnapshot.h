#pragma once
// What a model swap keeps of the old model: its world pose, its car row and its object (through
// which the old model is destroyed). A value copy.
#include <optional>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/assets/config/CarItem.h"

struct CarModelSnapshot {
  engine::Vec3 postion{0.0f};                   // m, world
  engine::Quat rotation = engine::QuatIdentity();  // world
  std::optional<cfg::CarItem> currentCarItem;
  engine::Handle<engine::Object> selfObject;
};
