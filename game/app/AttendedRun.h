#pragma once
// Whether a player sits at this run, so that it may stop for a notice the player must close
// (the native message box): a run in a window that nothing else drives or ends. A script, a set
// end (--seconds, --frames) or a caller's stop condition means nobody is there to close it, and
// such runs must never wait on one.
#include "game/app/CommandLine.h"

bool IsAttendedRun(const CommandLine& options, bool windowed, bool stoppedByCaller);
