#pragma once
// The pedal command of the drive.
#include <cstdint>

enum class CarMoveState : std::int32_t { None = 0, Idle = 1, GoFoward = 2, Brake_BackOff = 3 };
