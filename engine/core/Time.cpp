/*
 * Answers real time in seconds from a replaceable source or, with none set, from a steady clock
 * started during static initialisation.
 */
#include "engine/core/Time.h"

#include <chrono>

namespace engine {
namespace {
RealClock::Source gSource;
const auto gStart = std::chrono::steady_clock::now();
}  // namespace

double RealClock::Now() {
  if (gSource) return gSource();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - gStart).count();
}

void RealClock::SetSource(Source source) { gSource = std::move(source); }

}  // namespace engine
