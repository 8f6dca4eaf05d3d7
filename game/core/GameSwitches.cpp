/*
 * Fixes the debug switch's starting value at build time and asks the settings for the channel on
 * each call.
 */
#include "game/core/GameSwitches.h"

#include "engine/store/Settings.h"

#ifdef ROADTEST_DEBUG_SWITCH
bool GameSwitches::IsDebug = true;
#else
bool GameSwitches::IsDebug = false;
#endif

std::string GameSwitches::channelId() { return engine::Settings::GetString("analytics.channel", ""); }
