// The registry that puts process-wide state back between tests.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/StaticResets.h"

namespace engine {
namespace {

std::string trace;  // which resets ran, in order

}  // namespace

ENGINE_RESET_FOR_TESTS(TestQueue, ResetOrder::Queues, [] { trace += "queue "; });
ENGINE_RESET_FOR_TESTS(TestState, ResetOrder::State, [] { trace += "state "; });
ENGINE_RESET_FOR_TESTS(TestSettings, ResetOrder::Settings, [] { trace += "settings "; });
ENGINE_RESET_FOR_TESTS(TestPreferences, ResetOrder::Preferences, [] { trace += "preferences "; });

namespace {

TEST(StaticResets, RunsEveryRegistrationOnceSettingsFirstAndQueuesLast) {
  trace.clear();
  StaticResets::RunAll();
  EXPECT_EQ(trace, "settings preferences state queue ");
  trace.clear();
  StaticResets::RunAll();
  EXPECT_EQ(trace, "settings preferences state queue ") << "a second run runs them all again";
}

}  // namespace
}  // namespace engine
