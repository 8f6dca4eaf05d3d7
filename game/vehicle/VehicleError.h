#pragma once
// Failures of the player's car: a template that cannot be loaded or built, a table row that is
// missing, a drive launched without what it needs. The message names the asset or row and what
// is wrong.
#include <stdexcept>
#include <string>

class VehicleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
