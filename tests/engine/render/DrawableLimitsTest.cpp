// The window's drawable is bounded by the smallest of the driver's size limits, side by side,
// and a wanted size is kept within that bound.
#include <gtest/gtest.h>

#include "engine/render/DrawableLimits.h"

namespace engine::render {
namespace {

TEST(DrawableLimits, TheBoundIsTheSmallestReportedLimitOnEachSide) {
  struct Case {
    const char* name;
    GlSizeLimits limits;
    DrawableSize most;
  };
  const Case cases[] = {
      {"a software rasteriser", {16384, 16384, 16384, 16384}, {16384, 16384}},
      {"viewport narrower than surfaces", {8192, 4096, 16384, 16384}, {8192, 4096}},
      {"renderbuffers smallest", {32768, 32768, 8192, 16384}, {8192, 8192}},
      {"textures smallest", {32768, 32768, 16384, 4096}, {4096, 4096}},
      {"a limit not reported bounds nothing", {0, 16384, 0, 0}, {0, 16384}},
      {"nothing reported", {}, {0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(MaxDrawableSize(c.limits), c.most) << c.name;
}

TEST(DrawableLimits, AWantedSizeIsKeptWithinTheBound) {
  struct Case {
    DrawableSize wanted, most, kept;
    bool exceeds;
  };
  const Case cases[] = {
      {{32767, 32767}, {16384, 16384}, {16384, 16384}, true},
      {{32767, 600}, {16384, 16384}, {16384, 600}, true},
      {{800, 20000}, {16384, 8192}, {800, 8192}, true},
      {{1280, 720}, {16384, 16384}, {1280, 720}, false},
      {{16384, 16384}, {16384, 16384}, {16384, 16384}, false},
      {{32767, 32767}, {0, 0}, {32767, 32767}, false},  // no bound set yet
      {{0, -5}, {16384, 16384}, {1, 1}, false},         // never below one pixel
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.wanted.width << " x " << c.wanted.height << " within " << c.most.width
                                    << " x " << c.most.height);
    EXPECT_EQ(ClampDrawableSize(c.wanted, c.most), c.kept);
    EXPECT_EQ(ExceedsDrawableSize(c.wanted, c.most), c.exceeds);
  }
}

}  // namespace
}  // namespace engine::render
