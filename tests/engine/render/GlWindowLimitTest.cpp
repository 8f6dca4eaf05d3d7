// A window asked to be larger than the driver can draw into is kept within the driver's limits,
// says so once, and the OpenGL backend goes on drawing into it. It needs a window system whose
// windows really grow (SDL's offscreen driver keeps the first surface), so the test runs itself
// again in a window on a virtual X display, where a software rasteriser given the whole size
// crashes. Skips where there is no xvfb-run or no GL context can be made.
#include "../../support/OffscreenGl.h"
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"

namespace engine::render {
namespace {

constexpr int kHuge = 32767;  // the largest window side X11 allows

// Resizes the current GL window behind SDL's back, as a window manager that ignores the window's
// bound would; false where the window is not an X11 one.
bool ResizeFromOutside(int width, int height) {
  SDL_Window* sdl = SDL_GL_GetCurrentWindow();
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (sdl == nullptr || !SDL_GetWindowWMInfo(sdl, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  // SDL loads the X11 library itself; its functions are taken from there.
  void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (x11 == nullptr) return false;
  using ResizeFn = int (*)(void*, unsigned long, unsigned, unsigned);
  using FlushFn = int (*)(void*);
  auto resize = reinterpret_cast<ResizeFn>(dlsym(x11, "XResizeWindow"));
  auto flush = reinterpret_cast<FlushFn>(dlsym(x11, "XFlush"));
  const bool done = resize != nullptr && flush != nullptr;
  if (done) {
    resize(info.info.x11.display, info.info.x11.window, static_cast<unsigned>(width), static_cast<unsigned>(height));
    flush(info.info.x11.display);
  }
  dlclose(x11);
  return done;
}

TEST(GlWindowLimits, AHugeWindowIsKeptWithinTheDriversLimitsAndStillDraws) {
  std::string whyNot;
  std::unique_ptr<Window> window = testsupport::OpenOffscreenGlWindow(64, 48, whyNot);
  if (!window) GTEST_SKIP() << "no OpenGL 3.3 context here: " << whyNot;
  if (window->VideoDriver() == "offscreen") GTEST_SKIP() << "the offscreen driver never grows a window's surface";
  // What the window says about the size, read from the log.
  struct Told {
    std::vector<std::string> lines;
    Told() {
      Log::SetSink([this](LogLevel, std::string_view line) {
        if (line.find("more than the renderer can draw") != std::string_view::npos) lines.emplace_back(line);
      });
    }
    ~Told() { Log::SetSink(nullptr); }
    std::size_t size() const { return lines.size(); }
  } told;
  {
    GlRenderer renderer(*window);
    GLint viewport[2] = {0, 0};
    GLint renderbuffer = 0, texture = 0;
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
    const DrawableSize most{std::min({viewport[0], renderbuffer, texture}), std::min({viewport[1], renderbuffer, texture})};
    ASSERT_LT(most.width, kHuge) << "this driver could draw the whole size; nothing to keep it from";
    EXPECT_EQ(window->MaximumDrawableSize(), most);

    Input input;
    input.NextFrame(*window);
    DrawList list;
    Camera camera;
    camera.clearColor = Color(0.2f, 0.6f, 0.8f, 1.0f);
    list.cameras.push_back(camera);
    for (int attempt = 0; attempt < 2; ++attempt) {
      window->Resize(kHuge, kHuge);
      // A script's resize step also tells the UI the size it asked for, after the window's
      // events of that frame; the window's next report must put the drawn size back, even when
      // the window already had it and so saw no change.
      input.Apply(InputEvent::ResizeEvent(kHuge, kHuge));
      for (int i = 0; i < 3; ++i) input.NextFrame(*window);
      EXPECT_LE(window->Width(), most.width);
      EXPECT_LE(window->Height(), most.height);
      EXPECT_LE(input.WindowWidth(), most.width) << "the size reported is the one drawn";
      EXPECT_LE(input.WindowHeight(), most.height);
      EXPECT_LE(renderer.TargetSize().width, most.width);
      EXPECT_LE(renderer.TargetSize().height, most.height);
      // A window system may give the new size a few frames late; the top-left corner is drawn
      // once it has.
      bool drawn = false;
      for (int frame = 0; frame < 10 && !drawn; ++frame) {
        renderer.Render(list);
        drawn = renderer.ReadPixels({}, {0, 0, 1, 1})[2] == 204;
        renderer.Present();
        input.NextFrame(*window);
      }
      EXPECT_TRUE(drawn) << "the frame reaches the top-left corner";
    }
    EXPECT_EQ(told.size(), 1u) << "said once";

    // The same size given by the window system rather than asked for: the window shrinks back.
    window->Resize(64, 48);
    for (int i = 0; i < 3; ++i) input.NextFrame(*window);
    ASSERT_TRUE(ResizeFromOutside(kHuge, kHuge));
    bool resized = false, kept = false;
    for (int frame = 0; frame < 50 && !kept; ++frame) {
      SDL_Delay(10);
      input.NextFrame(*window);
      resized = resized || input.WindowResized();
      EXPECT_LE(input.WindowWidth(), most.width) << "frame " << frame;
      EXPECT_LE(window->Width(), most.width) << "frame " << frame;
      renderer.Render(list);
      kept = resized && renderer.ReadPixels({}, {0, 0, 1, 1})[2] == 204;
      renderer.Present();
    }
    EXPECT_TRUE(resized) << "the window system's resize arrived";
    EXPECT_TRUE(kept) << "drawn whole at the bound";
    EXPECT_EQ(window->Width(), most.width);
    EXPECT_EQ(window->Height(), most.height);
    EXPECT_EQ(told.size(), 1u) << "still said once";

    window->Resize(64, 48);
    for (int i = 0; i < 3; ++i) input.NextFrame(*window);
    EXPECT_EQ(window->Width(), 64) << "a smaller size is given as asked";
    EXPECT_EQ(window->Height(), 48);
    renderer.Render(list);
    EXPECT_EQ(renderer.ReadPixels({}, {0, 0, 1, 1})[2], 204);
    EXPECT_EQ(renderer.ReadPixels({}, {63, 47, 1, 1})[2], 204);
  }
}

TEST(GlWindowLimits, AHugeWindowOnAVirtualXDisplay) {
  if (const char* driver = std::getenv("SDL_VIDEODRIVER"); driver != nullptr && std::string(driver) != "offscreen")
    GTEST_SKIP() << "this process already has a window system; the test above runs in it";
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run here";
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string command = "SDL_VIDEODRIVER=x11 xvfb-run -a -s '-screen 0 1280x720x24' '" + self +
                              "' --gtest_filter=GlWindowLimits.AHugeWindowIsKeptWithinTheDriversLimitsAndStillDraws 2>&1";
  std::string output;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  ASSERT_TRUE(pipe) << "cannot run " << command;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()) != nullptr) output += buffer.data();
  const int status = pclose(pipe.release());
  if (output.find("[  SKIPPED ]") != std::string::npos) GTEST_SKIP() << "skipped on the virtual display:\n" << output;
  EXPECT_EQ(status, 0) << output;
  EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
}

}  // namespace
}  // namespace engine::render
