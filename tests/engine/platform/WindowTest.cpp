// The SDL window and its input backend, under SDL's offscreen video driver unless the
// environment picks another (an Xvfb display, say). Skips only where no GL context can be made.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/platform/Input.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

// Opens a small hidden window for each test and checks it together with Input, which pulls the
// window's events through NextFrame. Events are pushed into SDL's own queue, so they take the same
// way as real ones. Tests may use the window without checking it, because SetUp skips them when
// none could be opened.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last argument keeps a driver already set in the environment. It must come before the
    // window is opened, as SDL picks its driver when video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowSettings settings;
    settings.width = 320;
    settings.height = 200;
    settings.hidden = true;
    std::string whyNot;
    window = Window::TryOpen(settings, whyNot);
    if (!window) GTEST_SKIP() << "no OpenGL 3.3 context here: " << whyNot;
  }
  std::unique_ptr<Window> window;
};

// SDL_PushEvent returns 1 on success, 0 when a filter dropped the event and a negative number on
// error. SDL copies the event, so a local one will do.
void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

TEST_F(WindowTest, ReportsItsSizeAndTranslatesSdlEvents) {
  EXPECT_EQ(window->Width(), 320);
  EXPECT_EQ(window->Height(), 200);
  Input input;
  int rawEvents = 0;
  window->SetRawEventHook([&](const SDL_Event&) { ++rawEvents; });
  // Takes in the opening size and any start-up events before the test pushes its own.
  input.NextFrame(*window);
  EXPECT_EQ(input.WindowWidth(), 320);
  EXPECT_EQ(input.WindowHeight(), 200);

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.scancode = SDL_SCANCODE_W;
  Push(key);
  SDL_Event repeat = key;
  repeat.key.repeat = 1;
  Push(repeat);
  SDL_Event button{};
  button.type = SDL_MOUSEBUTTONDOWN;
  button.button.button = SDL_BUTTON_LEFT;
  button.button.x = 40;
  button.button.y = 30;
  Push(button);
  SDL_Event fromTouch = button;  // SDL's mouse copy of a touch: must not make a second pointer
  fromTouch.button.which = SDL_TOUCH_MOUSEID;
  fromTouch.button.x = 90;
  Push(fromTouch);
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.touchId = 7;
  finger.tfinger.fingerId = 12345;
  // SDL gives finger positions as shares of the window, so 0.5 of 320 and 0.25 of 200 become pixel
  // (160, 50).
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  Push(finger);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "乘", sizeof text.text.text);
  Push(text);
  input.NextFrame(*window);

  EXPECT_TRUE(input.KeyPressed(Key::W));
  EXPECT_TRUE(input.KeyHeld(Key::W));
  EXPECT_TRUE(input.Mouse().down);
  EXPECT_EQ(input.Mouse().position, Vec2(40, 30));
  const Pointer* touch = input.FindPointer(1);
  ASSERT_NE(touch, nullptr) << "the first finger is pointer 1";
  EXPECT_EQ(touch->position, Vec2(160, 50));
  // The mouse and one finger; the mouse copy of a touch added nothing and did not move the mouse
  // to x = 90.
  EXPECT_EQ(input.Pointers().size(), 2u);
  EXPECT_EQ(input.Text(), "乘");
  // Six events were pushed, but SDL may add some of its own, so this is a lower bound.
  EXPECT_GE(rawEvents, 6);

  SDL_Event keyUp = key;
  keyUp.type = SDL_KEYUP;
  Push(keyUp);
  // Copied to keep the touch and finger ids, by which the release finds its pointer.
  SDL_Event fingerUp = finger;
  fingerUp.type = SDL_FINGERUP;
  Push(fingerUp);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  input.NextFrame(*window);
  EXPECT_TRUE(input.KeyReleased(Key::W));
  EXPECT_TRUE(input.FindPointer(1)->up);
  EXPECT_TRUE(input.QuitRequested());
}

TEST_F(WindowTest, ResizeGivesTheAskedDrawableSizeAndReportsIt) {
  Input input;
  // Uses up the report of the opening size, so the one awaited below comes from Resize.
  input.NextFrame(*window);
  window->Resize(256, 160);
  EXPECT_EQ(window->Width(), 256);
  EXPECT_EQ(window->Height(), 160);
  bool reported = false;
  // The resize event may take a few pumps to arrive, but the wait has an end.
  for (int i = 0; i < 10 && !reported; ++i) {
    input.NextFrame(*window);
    reported = input.WindowResized();
  }
  EXPECT_TRUE(reported) << "as a resize by the user";
  EXPECT_EQ(input.WindowWidth(), 256);
  EXPECT_EQ(input.WindowHeight(), 160);
}

TEST_F(WindowTest, SecondWindowCanOpenAfterTheFirstCloses) {
  // Closes the first window before the second is asked for.
  window.reset();
  std::string whyNot;
  WindowSettings settings;
  settings.hidden = true;
  auto again = Window::TryOpen(settings, whyNot);
  ASSERT_TRUE(again) << whyNot;
  EXPECT_FALSE(again->VideoDriver().empty());
  again->SwapBuffers();
}

}  // namespace
}  // namespace engine
