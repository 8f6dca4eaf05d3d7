// Which runs may stop for a notice the player must close: only a window nothing else drives or
// ends. Every run a test or a tool makes (a script, a set end, headless, a caller's stop) must
// never wait on one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/AttendedRun.h"

TEST(AttendedRun, OnlyAWindowNothingDrivesOrEndsWaitsForAPlayer) {
  struct Case {
    std::vector<std::string> args;
    bool windowed;
    bool stoppedByCaller;
    bool attended;
  };
  const Case cases[] = {
      {{}, true, false, true},
      {{"--data-dir", "/tmp/x", "--set", "network=off", "--debug", "--events", "-"}, true, false, true},
      {{}, false, false, false},  // no window could be opened: the run went on headless
      {{"--headless"}, true, false, false},
      {{"--script", "drive.json"}, true, false, false},
      {{"--seconds", "5"}, true, false, false},
      {{"--frames", "5"}, true, false, false},
      {{}, true, true, false},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const auto& a : c.args) shown += a + " ";
    SCOPED_TRACE(shown + (c.windowed ? "(window)" : "(no window)") + (c.stoppedByCaller ? " (caller stops it)" : ""));
    EXPECT_EQ(IsAttendedRun(CommandLine::Parse(c.args), c.windowed, c.stoppedByCaller), c.attended);
  }
}
