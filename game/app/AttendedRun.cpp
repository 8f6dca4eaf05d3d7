/*
 * Tests whether the limits are present, not their values, so even --seconds 0 makes a run
 * unattended.
 */
#include "game/app/AttendedRun.h"

bool IsAttendedRun(const CommandLine& options, bool windowed, bool stoppedByCaller) {
  return windowed && !options.headless && options.script.empty() && !options.seconds && !options.frames && !stoppedByCaller;
}
