#pragma once
// Every setting the game reads, with what it takes and what is used without it, so that a bad
// value or a mistyped key in settings.json or on the command line is said instead of ignored.
#include <vector>

#include "engine/store/Settings.h"

std::vector<engine::SettingSpec> KnownSettings();
