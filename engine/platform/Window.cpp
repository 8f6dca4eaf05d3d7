/*
 * Turns an SDL window, its OpenGL context and SDL's event queue into a drawable size in pixels and
 * a stream of engine input events. Construction starts video, then makes the window, then the
 * context, and teardown goes the other way. Pump translates events into drawable pixels, whatever
 * unit SDL gives them in. The maximum drawable size is shared by the size getters, Resize and
 * Pump, so callers see a bounded size even while the real surface is larger.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/DriverAllocations.h"
#include "engine/platform/Input.h"

namespace engine {

// Pump casts SDL scancodes straight to Key without a table, so the numbers must agree; these
// samples come from different parts of the keyboard.
static_assert(static_cast<int>(Key::A) == SDL_SCANCODE_A && static_cast<int>(Key::Space) == SDL_SCANCODE_SPACE &&
                  static_cast<int>(Key::Up) == SDL_SCANCODE_UP && static_cast<int>(Key::RightAlt) == SDL_SCANCODE_RALT &&
                  static_cast<int>(Key::F12) == SDL_SCANCODE_F12 && static_cast<int>(Key::Num0) == SDL_SCANCODE_0,
              "Key values are SDL scancodes");

void Window::WindowDeleter::operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
void Window::ContextDeleter::operator()(void* context) const { SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context)); }

Window::Window(const WindowSettings& settings) : Window(settings, nullptr) {}

// An empty whyNot after construction means success, so old text is cleared first. On failure the
// constructor has still returned normally, so the destructor runs and releases whatever was
// opened.
std::unique_ptr<Window> Window::TryOpen(const WindowSettings& settings, std::string& whyNot) {
  whyNot.clear();
  std::unique_ptr<Window> window(new Window(settings, &whyNot));
  if (!whyNot.empty()) return nullptr;
  return window;
}

Window::Window(const WindowSettings& settings, std::string* whyNot) {
  // Without whyNot this throws; with it, it stores the message and comes back, which is why each
  // call is followed by a return.
  auto fail = [&](const std::string& what) {
    // Built before the clean-up, because later SDL calls may replace the text of SDL_GetError.
    const std::string message = "window: " + what + ": " + SDL_GetError();
    if (whyNot == nullptr) {
      // The destructor does not run for a throwing constructor: undo what was done.
      context_.reset();
      window_.reset();
      // Quits last: left to the members' own destruction, the context and window would be released
      // after video had shut down.
      if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
      videoStarted_ = false;
      throw WindowError(message);
    }
    *whyNot = message;
  };
  const IgnoreDriverAllocations driverSetUp;  // EGL and the GL driver keep theirs to the end
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) { fail("SDL video did not start"); return; }
  // SDL counts subsystem starts, so only a successful start may be paired with a quit.
  videoStarted_ = true;
  // Mouse and touch are kept apart: SDL's made-up mouse events for touches (and the reverse)
  // would otherwise give every finger a second pointer.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

  // SDL reads these attributes while it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

  Uint32 flags = SDL_WINDOW_OPENGL;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  window_.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 settings.width, settings.height, flags));
  if (!window_) { fail("cannot create the window"); return; }
  context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) { fail("cannot create an OpenGL 3.3 core context"); return; }
  if (SDL_GL_MakeCurrent(window_.get(), context_.get()) != 0) { fail("cannot make the OpenGL context current"); return; }
  // Records what the driver accepted, not what was asked: a refused interval leaves vsync_ false.
  // The off case sets 0 explicitly, since a driver may start with an interval of 1.
  vsync_ = settings.vsync && SDL_GL_SetSwapInterval(1) == 0;
  if (!settings.vsync) SDL_GL_SetSwapInterval(0);
  Log::Info(std::string("window: opened with video driver ") + SDL_GetCurrentVideoDriver());
}

// Also runs for a window that TryOpen gave up on, so each part may be absent: resetting an empty
// pointer does nothing, and the flag guards the quit.
Window::~Window() {
  context_.reset();
  window_.reset();
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

DrawableSize Window::RawDrawableSize() const {
  DrawableSize size;
  SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
  return size;
}

// A minimised window keeps its 0 x 0.
int Window::Width() const {
  const int raw = RawDrawableSize().width;
  // A bound of 0 means none and must be tested first, or min would turn every width into 0. With a
  // bound of 4096, a raw 5000 gives 4096.
  return maxDrawable_.width > 0 ? std::min(raw, maxDrawable_.width) : raw;
}

int Window::Height() const {
  const int raw = RawDrawableSize().height;
  return maxDrawable_.height > 0 ? std::min(raw, maxDrawable_.height) : raw;
}

void Window::SetDrawableSize(DrawableSize size) {
  // SDL sizes windows in window units, which differ from drawable pixels on high-DPI screens.
  int windowW = 0, windowH = 0;
  SDL_GetWindowSize(window_.get(), &windowW, &windowH);
  const DrawableSize pixels = RawDrawableSize();
  // Window units per pixel, the inverse of Pump's scale. With 1280 units over 2560 pixels it is
  // 0.5, so asking for 1920 pixels sets 960 units. A drawable side of 0 has no ratio and counts as
  // 1.
  const double sx = pixels.width > 0 ? static_cast<double>(windowW) / pixels.width : 1.0;
  const double sy = pixels.height > 0 ? static_cast<double>(windowH) / pixels.height : 1.0;
  // Adding 0.5 rounds to the nearest unit, and SDL refuses a side below 1.
  SDL_SetWindowSize(window_.get(), std::max(1, static_cast<int>(size.width * sx + 0.5)),
                    std::max(1, static_cast<int>(size.height * sy + 0.5)));
}

void Window::Resize(int width, int height) {
  const DrawableSize asked{width, height};
  if (ExceedsDrawableSize(asked, maxDrawable_)) {
    TellTooLarge(asked);
    // The window may already have the size it is kept at and then reports no change: the next
    // Pump reports it anyway, so nobody goes on with the size that was asked for.
    sizeReported_ = false;
  }
  SetDrawableSize(ClampDrawableSize(asked, maxDrawable_));
}

void Window::SetMaximumDrawableSize(DrawableSize most) {
  maxDrawable_ = most;
  // Window managers read the bound in window units; 0 leaves a side free.
  int windowW = 0, windowH = 0;
  SDL_GetWindowSize(window_.get(), &windowW, &windowH);
  const DrawableSize pixels = RawDrawableSize();
  auto units = [](int limit, int window, int drawable) {
    // The cast drops the fraction so that the bound does not round up past the limit: 4097 pixels
    // at two pixels a unit gives 2048 units, which is 4096 pixels.
    return limit > 0 && drawable > 0 ? std::max(1, static_cast<int>(static_cast<double>(limit) * window / drawable)) : 0;
  };
  SDL_SetWindowMaximumSize(window_.get(), units(most.width, windowW, pixels.width), units(most.height, windowH, pixels.height));
  // The window is already open when the bound arrives and may be above it, so it is shrunk now and
  // not only at the next resize event.
  if (ExceedsDrawableSize(pixels, maxDrawable_)) {
    TellTooLarge(pixels);
    SetDrawableSize(ClampDrawableSize(pixels, maxDrawable_));
  }
}

void Window::TellTooLarge(DrawableSize asked) {
  // Resize, SetMaximumDrawableSize and Pump share this flag, so dragging the border past the bound
  // again and again gives one message. It stays set even if the bound changes later.
  if (toldTooLarge_) return;
  toldTooLarge_ = true;
  const DrawableSize kept = ClampDrawableSize(asked, maxDrawable_);
  const std::string message = "window: " + std::to_string(asked.width) + " x " + std::to_string(asked.height) +
                              " pixels is more than the renderer can draw; the window is kept at " +
                              std::to_string(kept.width) + " x " + std::to_string(kept.height) + " at most";
  // Said once on standard error: by the log when it is on, else directly.
  Log::Warning(message);
  if (!Log::Enabled()) std::fprintf(stderr, "%s\n", message.c_str());
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(window_.get()); }
void Window::MakeCurrent() { SDL_GL_MakeCurrent(window_.get(), context_.get()); }
// A string_view need not end in a null byte, which SDL expects, so the title is copied into a
// string.
void Window::SetTitle(std::string_view title) { SDL_SetWindowTitle(window_.get(), std::string(title).c_str()); }
void Window::StartTextInput() { SDL_StartTextInput(); }
void Window::StopTextInput() { SDL_StopTextInput(); }
bool Window::TextInputActive() const { return SDL_IsTextInputActive() == SDL_TRUE; }

void Window::SetTextInputRect(int x, int y, int w, int h) {
  SDL_Rect rect{x, y, w, h};
  SDL_SetTextInputRect(&rect);
}

std::string Window::VideoDriver() const {
  // SDL answers null when no video driver is running, and a std::string must not be built from
  // null.
  const char* name = SDL_GetCurrentVideoDriver();
  return name != nullptr ? name : "";
}

// Gives the finger's pointer id, or -1 for an unknown finger when `create` is false. Pump creates
// ids only on a finger down, so moves and lifts of a finger it never saw land are dropped.
int Window::TouchPointer(long long fingerId, bool create) {
  auto it = touchIds_.find(fingerId);
  if (it != touchIds_.end()) return it->second;
  if (!create) return -1;
  // The smallest free id from 1, so pointer ids stay small and are reused once lifted.
  int id = 1;
  // The map is ordered by finger, not by pointer id, so the scan starts again after each clash.
  // With 1 and 3 taken, the first pass moves id to 2 and the second finds it free. Id 0 belongs to
  // the mouse.
  for (bool taken = true; taken; ) {
    taken = false;
    for (const auto& [finger, pointer] : touchIds_) {
      if (pointer == id) { taken = true; ++id; break; }
    }
  }
  touchIds_[fingerId] = id;
  return id;
}

void Window::Pump(Input& input) {
  // Mouse coordinates are in window units; scale them to drawable pixels (high-DPI screens).
  int windowW = 0, windowH = 0;
  SDL_GetWindowSize(window_.get(), &windowW, &windowH);
  const DrawableSize raw = RawDrawableSize();
  // The raw size, not Width(), because window units span the whole surface, including any part
  // beyond the bound.
  const float pixelW = static_cast<float>(raw.width);
  const float pixelH = static_cast<float>(raw.height);
  // With 1280 units over 2560 pixels this is 2, so a mouse x of 100 becomes 200.
  const float sx = windowW > 0 ? pixelW / static_cast<float>(windowW) : 1.0f;
  const float sy = windowH > 0 ? pixelH / static_cast<float>(windowH) : 1.0f;
  // False before the first Pump and after a Resize beyond the bound. The size goes out ahead of
  // the queued events.
  if (!sizeReported_) {
    input.Apply(InputEvent::ResizeEvent(Width(), Height()));
    sizeReported_ = true;
  }
  using Type = InputEvent::Type;
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    // The hook also sees the events that the switch below ignores.
    if (rawHook_) rawHook_(e);
    switch (e.type) {
      case SDL_QUIT:
        input.Apply(InputEvent::QuitEvent());
        break;
      case SDL_WINDOWEVENT:
        // One drag of the border can raise both events, so the same size may be applied twice.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
          // Made larger than the renderer can draw (a window manager that ignores the bound):
          // back to the bound; the size reported is the one drawn.
          if (const DrawableSize now = RawDrawableSize(); ExceedsDrawableSize(now, maxDrawable_)) {
            TellTooLarge(now);
            SetDrawableSize(ClampDrawableSize(now, maxDrawable_));
          }
          // Width() and Height() clamp, so the reported size is within the bound even if the
          // shrink has not taken effect yet.
          input.Apply(InputEvent::ResizeEvent(Width(), Height()));
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // A held key sends further key downs with `repeat` set; only the first passes. Scancode 0
        // is SDL's unknown key, and the upper test keeps the value below kKeySlots.
        if (e.key.repeat == 0 && e.key.keysym.scancode > 0 && e.key.keysym.scancode < kKeySlots) {
          const Key key = static_cast<Key>(e.key.keysym.scancode);
          input.Apply(e.type == SDL_KEYDOWN ? InputEvent::KeyDownEvent(key) : InputEvent::KeyUpEvent(key));
        }
        break;
      case SDL_MOUSEMOTION:
        // A second guard beside the constructor's hints, which an environment variable can
        // override.
        if (e.motion.which != SDL_TOUCH_MOUSEID) {
          input.Apply(InputEvent::Pointer(Type::PointerMove, 0,
                                          Vec2(static_cast<float>(e.motion.x) * sx, static_cast<float>(e.motion.y) * sy)));
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
          input.Apply(InputEvent::Pointer(e.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp, 0,
                                          Vec2(static_cast<float>(e.button.x) * sx, static_cast<float>(e.button.y) * sy)));
        }
        break;
      case SDL_MOUSEWHEEL: {
        // A flipped wheel reports both axes with the opposite sign; this turns them back, so 1.5
        // becomes -1.5.
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        input.Apply(InputEvent::WheelEvent(Vec2(e.wheel.preciseX, e.wheel.preciseY) * flip));
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        const int id = TouchPointer(static_cast<long long>(e.tfinger.fingerId), e.type == SDL_FINGERDOWN);
        if (id < 0) break;
        // SDL gives touches as shares of the window, not in window units: 0.25 of 2560 pixels is
        // 640.
        const Vec2 at(e.tfinger.x * pixelW, e.tfinger.y * pixelH);
        const Type type = e.type == SDL_FINGERDOWN ? Type::PointerDown
                          : e.type == SDL_FINGERUP ? Type::PointerUp
                                                   : Type::PointerMove;
        input.Apply(InputEvent::Pointer(type, id, at));
        // Erased only after the lift is applied, which needs the id; from then on a new finger may
        // take it.
        if (e.type == SDL_FINGERUP) touchIds_.erase(static_cast<long long>(e.tfinger.fingerId));
        break;
      }
      case SDL_TEXTINPUT:
        input.Apply(InputEvent::TextEvent(e.text.text));
        break;
      default:
        break;
    }
  }
}

}  // namespace engine
