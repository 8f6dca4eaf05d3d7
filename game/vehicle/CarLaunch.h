#pragma once
// What the modules above the car do at its launch, bound from there: the car calls them at the
// same points of the reset and the launch as ever, without knowing the exam.
#include <functional>

struct CarLaunch {
  // Puts the car on the current item's start mark (bound by the course that woke last).
  static inline std::function<void()> setPosAction;
  // Brings the exam's state back to its start; the car's reset calls it in the two tests.
  static inline std::function<void()> resetExamState;
};
