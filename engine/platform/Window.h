#pragma once
// The desktop window: an SDL2 window with an OpenGL 3.3 core context, and the SDL input backend
// (keyboard, mouse as pointer 0, touches as pointers 1.., text input, resize, quit).
// Works under a real display, under Xvfb and under SDL's offscreen video driver
// (SDL_VIDEODRIVER=offscreen), which renders with Mesa's software rasteriser.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/platform/DrawableSize.h"
#include "engine/platform/InputBackend.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WindowSettings {
  std::string title = "roadtest";
  int width = 1280;        // pixels
  int height = 720;        // pixels
  bool vsync = true;       // swap at the display's refresh (ignored where the driver cannot)
  bool resizable = true;
  bool hidden = false;     // no visible window (tests and benchmarks)
};

class Window : public InputBackend {
 public:
  // Opens the window and makes its GL context current. Throws WindowError when SDL's video
  // cannot start or no OpenGL 3.3 core context can be made.
  explicit Window(const WindowSettings& settings = {});
  // The same, answering nullptr and the reason instead of throwing (tests skip on it).
  static std::unique_ptr<Window> TryOpen(const WindowSettings& settings, std::string& whyNot);
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Drains SDL's event queue into `input`; the first call also reports the window size.
  void Pump(Input& input) override;
  // Every raw SDL event is also handed to the hook, before it is translated (app life cycle,
  // system events). One hook; setting another replaces it.
  using RawEventHook = std::function<void(const SDL_Event&)>;
  void SetRawEventHook(RawEventHook hook) { rawHook_ = std::move(hook); }

  void SwapBuffers();
  void MakeCurrent();

  // Drawable size in pixels, never above the maximum drawable size.
  int Width() const;
  int Height() const;
  // Asks for a drawable size of `width` x `height` pixels, as a user dragging the border would
  // (a script's resize step), kept within the maximum drawable size. The size the window gets
  // arrives as a resize event of a later Pump.
  void Resize(int width, int height);
  // The largest drawable the renderer can draw into (0: no bound on that side); the renderer sets
  // it from its driver's limits. The window keeps to it: it asks the window manager for no more,
  // shrinks back when it is made larger anyway, and says so once (standard error and the log).
  void SetMaximumDrawableSize(DrawableSize most);
  DrawableSize MaximumDrawableSize() const { return maxDrawable_; }
  void SetTitle(std::string_view title);

  // The system's text input (on-screen keyboard on phones, IME on desktops): Text events arrive
  // only while it is on. `x, y, w, h` is the edited field in pixels, for placing the IME box.
  void StartTextInput();
  void StopTextInput();
  bool TextInputActive() const;
  void SetTextInputRect(int x, int y, int w, int h);

  bool VsyncOn() const { return vsync_; }
  std::string VideoDriver() const;

 private:
  struct WindowDeleter { void operator()(SDL_Window* w) const; };
  struct ContextDeleter { void operator()(void* context) const; };

  Window(const WindowSettings& settings, std::string* whyNot);
  int TouchPointer(long long fingerId, bool create);
  DrawableSize RawDrawableSize() const;  // what the driver has, maximum or not
  // Sets the window to a drawable of `size` pixels (window units differ on high-DPI screens).
  void SetDrawableSize(DrawableSize size);
  void TellTooLarge(DrawableSize asked);

  bool videoStarted_ = false;
  std::unique_ptr<SDL_Window, WindowDeleter> window_;
  std::unique_ptr<void, ContextDeleter> context_;
  bool vsync_ = false;
  bool sizeReported_ = false;
  DrawableSize maxDrawable_;  // 0 x 0 until the renderer sets it
  bool toldTooLarge_ = false;
  std::map<long long, int> touchIds_;  // SDL finger id -> our pointer id
  RawEventHook rawHook_;
};

}  // namespace engine
