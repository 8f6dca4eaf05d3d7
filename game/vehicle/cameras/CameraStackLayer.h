#pragma once
// Gives a camera its place in the base camera's overlay stack: a higher layer is drawn later,
// over the lower ones.
//
//   { "type": "CameraStackLayer", "cameraLayer": 3 }
#include <string_view>

#include "engine/core/Component.h"
#include "engine/serial/ComponentRegistry.h"
#include "game/core/Enums.h"

class CameraStackLayer : public engine::Component {
 public:
  CameraLayer cameraLayer = CameraLayer::Bg;  // Bg 0, AnimCar 1, Player 2, UI 3

  const char* TypeName() const override { return "CameraStackLayer"; }
  static void Reflect(engine::TypeBuilder<CameraStackLayer>& t) { t.Field("cameraLayer", &CameraStackLayer::cameraLayer); }
};

// The member's name ("UI"), or "" for a value outside the enum.
std::string_view CameraLayerName(CameraLayer layer);
