#pragma once
// The stages of one taxi order, in the order a completed ride passes them.
#include <string_view>

enum class OrderStage { Idle, Offered, ToPickup, Boarding, AwaitCode, ToDestination, DropOff };

inline std::string_view OrderStageName(OrderStage stage) {
  switch (stage) {
    case OrderStage::Idle: return "Idle";
    case OrderStage::Offered: return "Offered";
    case OrderStage::ToPickup: return "ToPickup";
    case OrderStage::Boarding: return "Boarding";
    case OrderStage::AwaitCode: return "AwaitCode";
    case OrderStage::ToDestination: return "ToDestination";
    case OrderStage::DropOff: return "DropOff";
  }
  return "Idle";
}
