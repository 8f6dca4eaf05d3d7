#pragma once
// The game's window. A windowed run opens it (title "roadtest", 1280 x 720, resizable, vsync),
// draws through OpenGL into it, takes input from it and runs each frame on real time; when no
// window can be opened (no display, no OpenGL 3.3) it says why on the error stream and the run
// goes on headless, on the fixed frame time.
//
// Made before the App (the App's audio and drawing depend on whether a window exists) and kept
// until after it ends, so the renderer and the input backend never outlive the window.
#include <iosfwd>
#include <memory>

namespace engine {
class App;
class InputBackend;
class Window;
namespace render {
class GlRenderer;
}
}  // namespace engine

class WindowedRun {
 public:
  // The longest frame a windowed run steps at once, s (a stall must not become one huge step).
  static constexpr float kMaxFrameTime = 0.1f;
  // The shortest frame when the window has no working vsync, s.
  static constexpr double kUnpacedFrameTime = 1.0 / 60.0;

  // Opens the window unless `headless` is set.
  WindowedRun(bool headless, std::ostream& errors);
  ~WindowedRun();
  WindowedRun(const WindowedRun&) = delete;
  WindowedRun& operator=(const WindowedRun&) = delete;

  bool windowed() const { return window_ != nullptr; }
  // The window's input, for a script to join (none headless).
  engine::InputBackend* input() const;
  // The window itself (none headless).
  engine::Window* window() const { return window_.get(); }

  // With a window: gives the App's render service the OpenGL renderer and makes the window the
  // input backend. Headless: real time follows frame time, so a run repeats exactly.
  void Attach(engine::App& app);
  // One frame: real time since the last one (at most kMaxFrameTime) in a window, the fixed frame
  // time headless. A quit asked for by the window (its close button) goes through the App's quit.
  void RunFrame(engine::App& app);
  // The window's close button has asked to quit (not the game itself, as its exit button does).
  bool closed() const { return closed_; }

 private:
  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::render::GlRenderer> renderer_;  // until Attach hands it over
  double lastFrameStart_ = -1.0;                          // s, real clock
  // Frame pacing where vsync does not hold frames back.
  static constexpr double kNoDisplayFrameTime = 0.002;    // s; shorter than any display's refresh
  static constexpr int kFastFramesBeforePacing = 5;
  bool paced_ = false;
  int fastFrames_ = 0;
  bool attached_ = false;
  bool closed_ = false;
};
