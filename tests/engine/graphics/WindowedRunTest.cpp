// The game program without --headless: it opens its window where it can, and where it cannot it
// says why and runs on headless, quitting normally either way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include <SDL.h>

#include "engine/core/App.h"
#include "engine/graphics/RenderService.h"
#include "engine/platform/InputService.h"
#include "engine/platform/Window.h"
#include "engine/serial/Document.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RegisterUiComponents.h"
#include "game/app/WindowedRun.h"
#include "tests/support/GameRun.h"
#include "tests/support/OffscreenGl.h"

namespace {

using testsupport::GameRun;

GameRun RunGame(const std::string& videoDriver, const std::string& args) {
  return testsupport::RunGameIn(testsupport::ScratchFolder(), {.arguments = args, .videoDriver = videoDriver});
}

TEST(WindowedRun, WithoutAWindowItSaysWhyAndRunsHeadless) {
  const GameRun run = RunGame("nonexistent", "--frames 5");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.errors.find("no window"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("running headless"), std::string::npos) << run.errors;
}

// Whether this machine can draw at all decides what the game may be expected to do: empty when
// it can, else the reason.
std::string WhyNoDrawing() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);  // the window the test opens in this process too
  std::string whyNot;
  testsupport::OpenOffscreenGlWindow(16, 16, whyNot);
  return whyNot;
}

TEST(WindowedRun, OpensItsWindowOnTheOffscreenDriverAndQuitsAfterItsFrames) {
  if (const std::string why = WhyNoDrawing(); !why.empty()) GTEST_SKIP() << "no OpenGL 3.3 context here: " << why;

  const GameRun run = RunGame("offscreen", "--frames 5");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors.find("running headless"), std::string::npos) << run.errors;
  EXPECT_EQ(RunGame("offscreen", "--headless --frames 5").status, 0);
}

TEST(WindowedRun, FramesRunOnRealTimeClampedAndTheWindowsQuitRequestQuitsTheApp) {
  if (const std::string why = WhyNoDrawing(); !why.empty()) GTEST_SKIP() << "no OpenGL 3.3 context here: " << why;
  double now = 100.0;  // s, a clock the test moves
  engine::RealClock::SetSource([&now] { return now; });
  std::ostringstream errors;
  {
    WindowedRun window(false, errors);
    ASSERT_TRUE(window.windowed()) << errors.str();
    engine::AppConfig config;
    config.headless = false;
    engine::App app(config);
    window.Attach(app);
    EXPECT_EQ(engine::RenderService::Get().renderer().BackendName(), "opengl");

    window.RunFrame(app);  // the first frame has nothing to measure from
    EXPECT_FLOAT_EQ(app.time().unscaledDeltaTime, config.fixedFrameTime);
    EXPECT_GT(engine::InputService::Get().input().WindowWidth(), 0) << "the window feeds the input";
    const double steps[] = {0.03, 0.5, 0.0};  // s of real time between frames; a stall is clamped
    const float expected[] = {0.03f, WindowedRun::kMaxFrameTime, 0.0f};
    for (int i = 0; i < 3; ++i) {
      now += steps[i];
      window.RunFrame(app);
      EXPECT_NEAR(app.time().unscaledDeltaTime, expected[i], 1e-6f) << "step " << i;
    }
    EXPECT_FALSE(app.quitRequested());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    now += 0.02;
    window.RunFrame(app);
    EXPECT_TRUE(app.quitRequested());
  }
  engine::RealClock::SetSource(nullptr);
  EXPECT_EQ(errors.str(), "");
}

// Focusing an input field starts the window's text input (an on-screen keyboard, where the
// platform has one) and leaving it stops it again.
TEST(WindowedRun, AFocusedInputFieldTurnsTheWindowsTextInputOn) {
  if (const std::string why = WhyNoDrawing(); !why.empty()) GTEST_SKIP() << "no OpenGL 3.3 context here: " << why;
  std::ostringstream errors;
  WindowedRun window(false, errors);
  ASSERT_TRUE(window.windowed()) << errors.str();
  engine::AppConfig config;
  config.headless = false;
  engine::App app(config);
  engine::ui::RegisterUiComponents();
  window.Attach(app);
  EXPECT_FALSE(window.window()->TextInputActive()) << "no field has the focus yet";

  engine::Object& root = engine::PlaceTree(engine::ReadObjectDocumentText(
      R"({"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}],
          "children": [{"name": "Field", "components": [{"type": "RectTransform"}, {"type": "InputField"}]}]})",
      "test.json"));
  auto* field = root.GetComponentInChildren<engine::ui::InputField>();
  ASSERT_NE(field, nullptr);
  window.RunFrame(app);
  field->ActivateInputField();
  EXPECT_TRUE(window.window()->TextInputActive());
  field->DeactivateInputField();
  EXPECT_FALSE(window.window()->TextInputActive());
}

}  // namespace
