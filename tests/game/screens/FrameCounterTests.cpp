// The game screen's frame counter: what it shows and when.
#include <gtest/gtest.h>

#include <vector>

#include "game/screens/FPS.h"

namespace {

struct Case {
  const char* name;
  std::vector<float> frames;  // s each
  float timeScale;
  std::vector<int> refreshAt;  // frame indices that refresh the text
  const char* shown;           // fpsFormat after the run
};

TEST(FrameCounter, RefreshesOncePerIntervalWithTheMeanOfThePerFrameRates) {
  const std::vector<Case> runs = {
      // Frames of 1/64 s (exact in binary): the 64th frame ends the first second.
      {"steady", std::vector<float>(128, 1.0f / 64.0f), 1.0f, {63, 127}, "64.00FPS"},
      // Rates 2, 4 and 4 a second: their mean is 3.33, where frames over time would give 3.
      {"uneven", {0.5f, 0.25f, 0.25f}, 1.0f, {2}, "3.33FPS"},
      // Game time scaled by one half: each rate counts half.
      {"half speed", std::vector<float>(64, 1.0f / 64.0f), 0.5f, {63}, "32.00FPS"},
      // A paused frame counts nothing and moves no time.
      {"paused frame", {0.5f, 0.0f, 0.5f}, 1.0f, {2}, "2.00FPS"},
      // Less than one second: nothing yet.
      {"short", std::vector<float>(32, 1.0f / 64.0f), 1.0f, {}, ""},
  };
  for (const Case& run : runs) {
    SCOPED_TRACE(run.name);
    FPS fps;
    fps._timeLeft = fps._updateInterval;
    std::vector<int> refreshed;
    for (int i = 0; i < static_cast<int>(run.frames.size()); ++i)
      if (fps.Tick(run.frames[i], run.timeScale)) refreshed.push_back(i);
    EXPECT_EQ(refreshed, run.refreshAt);
    EXPECT_EQ(fps.fpsFormat, run.shown);
  }
}

TEST(FrameCounter, FormatsTwoDecimals) {
  EXPECT_EQ(FPS::Format(59.8712f), "59.87FPS");
  EXPECT_EQ(FPS::Format(7.0f), "7.00FPS");
  EXPECT_EQ(FPS::Format(119.996f), "120.00FPS");
}

}  // namespace
