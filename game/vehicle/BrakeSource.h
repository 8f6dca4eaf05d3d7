#pragma once
// The controls that hold the drive's brake. Each is pressed and let go on its own; the brake is
// held while any of them is.
#include <cstdint>

enum class BrakeSource : std::uint8_t {
  Command = 1 << 0,   // a pedal command (Brake_BackOff ... Idle), as scripts and the drive's callers send it
  Pedal = 1 << 1,     // the on-screen brake pedal, held with a pointer
  SpaceKey = 1 << 2,  // Space, the pedal's key
  SKey = 1 << 3,      // S, the brake-or-reverse key
};
