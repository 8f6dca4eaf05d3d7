/*
 * Turns a layer value into its printable name.
 */
#include "game/vehicle/cameras/CameraStackLayer.h"

std::string_view CameraLayerName(CameraLayer layer) {
  switch (layer) {
    case CameraLayer::Bg: return "Bg";
    case CameraLayer::AnimCar: return "AnimCar";
    case CameraLayer::Player: return "Player";
    case CameraLayer::UI: return "UI";
  }
  // Reached only by values outside 0 to 3.
  return "";
}
