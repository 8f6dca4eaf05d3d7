#pragma once
// The clips that are synthesised rather than spoken: both music loops, the engine's running
// and idling loops, the indicator tick, the collision sounds and the tip banner's chime.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace soundgen {

// Clip names (asset addresses) of the synthesised clips.
inline constexpr const char* kHomeMusic = "背景音乐";    // home screen music, loops
inline constexpr const char* kTestMusic = "bgm";         // the boot test entry's music, loops
inline constexpr const char* kEngineRun = "car_run";     // engine under way, 1 s loop
inline constexpr const char* kEngineIdle = "car_idle";   // engine idling, 1 s loop
inline constexpr const char* kTurnTick = "turn_tick";    // indicator relay: tick at 0 s, tock at 0.5 s; 1 s loop
inline constexpr const char* kHitThud = "hit_thud";      // collision, first: body thud
inline constexpr const char* kHitCrunch = "hit_crunch";  // collision, second: metal crunch
inline constexpr const char* kHitDebris = "hit_debris";  // collision, third: falling debris
inline constexpr const char* kTipChime = "tip_chime";    // tip banner slides in

// Every synthesised clip, named as above. Deterministic.
std::vector<engine::AudioClipPtr> MakeSynthClips();

}  // namespace soundgen
