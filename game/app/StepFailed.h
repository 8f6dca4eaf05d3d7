#pragma once
// Why a script step cannot be done ("no open panel \"UIHomePanel\""); the runner stops the run
// with it.
#include <stdexcept>

struct StepFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};
