// Input state over frames: the per-frame edges must appear for exactly one frame and never be
// lost when something goes down and up inside a single frame.
#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/platform/Key.h"

namespace engine {
namespace {

// Feeds hand-made events straight into Input, with no window or script between, and checks the
// state it shows after each frame. Frame starts a new frame, which clears what lasts for one
// frame, and then applies the events in order. Key, pointer and window state carries over from one
// call to the next, so the calls within a test form a sequence and their order matters.
void Frame(Input& input, std::initializer_list<InputEvent> events) {
  input.BeginFrame();
  for (const InputEvent& e : events) input.Apply(e);
}

InputEvent Down(int id, float x, float y) { return InputEvent::Pointer(InputEvent::Type::PointerDown, id, {x, y}); }
InputEvent Move(int id, float x, float y) { return InputEvent::Pointer(InputEvent::Type::PointerMove, id, {x, y}); }
InputEvent Up(int id, float x, float y) { return InputEvent::Pointer(InputEvent::Type::PointerUp, id, {x, y}); }

TEST(InputKeys, EdgesLastOneFrameAndHeldFollowsTheKey) {
  Input input;
  // What arrives in one frame and what W must report at the end of it.
  struct Step {
    std::vector<InputEvent> events;
    bool pressed, held, released;
  };
  // The rows are consecutive frames on a single Input, so each starts from the state the row above
  // left behind. A press and release in one frame shows both edges yet is not held.
  const std::vector<Step> steps = {
      {{InputEvent::KeyDownEvent(Key::W)}, true, true, false},
      {{}, false, true, false},
      {{InputEvent::KeyDownEvent(Key::W)}, false, true, false},  // a repeat is not a new press
      {{InputEvent::KeyUpEvent(Key::W)}, false, false, true},
      {{}, false, false, false},
      {{InputEvent::KeyUpEvent(Key::W)}, false, false, false},   // releasing a free key does nothing
      {{InputEvent::KeyDownEvent(Key::W), InputEvent::KeyUpEvent(Key::W)}, true, false, true},  // tap in one frame
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // Spelled out because Frame takes an initializer list and the row holds a vector.
    input.BeginFrame();
    for (const InputEvent& e : steps[i].events) input.Apply(e);
    SCOPED_TRACE("frame " + std::to_string(i));
    EXPECT_EQ(input.KeyPressed(Key::W), steps[i].pressed);
    EXPECT_EQ(input.KeyHeld(Key::W), steps[i].held);
    EXPECT_EQ(input.KeyReleased(Key::W), steps[i].released);
    EXPECT_FALSE(input.KeyHeld(Key::S));
  }
}

TEST(InputKeys, UnknownKeysAreIgnored) {
  Input input;
  // 9999 stands for a code outside the known keys: applying it must change nothing, and asking
  // about it must answer false.
  Frame(input, {InputEvent::KeyDownEvent(Key::Unknown), InputEvent::KeyDownEvent(static_cast<Key>(9999))});
  EXPECT_FALSE(input.AnyKeyPressed());
  EXPECT_FALSE(input.KeyHeld(static_cast<Key>(9999)));
}

TEST(InputPointers, MouseHoversThenPressesDragsAndReleases) {
  Input input;
  // Even the mouse is unknown until its first event.
  EXPECT_EQ(input.FindPointer(0), nullptr);
  Frame(input, {Move(0, 100, 50)});
  ASSERT_NE(input.FindPointer(0), nullptr);
  EXPECT_EQ(input.Mouse().position, Vec2(100, 50));
  EXPECT_EQ(input.Mouse().delta, Vec2(0, 0)) << "first sight is not a movement";
  EXPECT_FALSE(input.Mouse().held);

  Frame(input, {Down(0, 110, 50)});
  EXPECT_TRUE(input.Mouse().down);
  EXPECT_TRUE(input.Mouse().held);
  EXPECT_EQ(input.Mouse().pressPosition, Vec2(110, 50));
  // The press itself moved the pointer from x = 100 to 110, and that counts as movement.
  EXPECT_EQ(input.Mouse().delta, Vec2(10, 0));

  // From (110, 50) through (120, 60) to (130, 70), the two moves add up to (20, 20).
  Frame(input, {Move(0, 120, 60), Move(0, 130, 70)});
  EXPECT_FALSE(input.Mouse().down);
  EXPECT_TRUE(input.Mouse().held);
  EXPECT_EQ(input.Mouse().delta, Vec2(20, 20)) << "moves within a frame add up";

  Frame(input, {Up(0, 130, 70)});
  EXPECT_TRUE(input.Mouse().up);
  EXPECT_FALSE(input.Mouse().held);

  Frame(input, {});
  ASSERT_NE(input.FindPointer(0), nullptr) << "the mouse stays known while it hovers";
  EXPECT_FALSE(input.Mouse().up);
  // The press position outlives the release; the next press replaces it.
  EXPECT_EQ(input.Mouse().pressPosition, Vec2(110, 50));
}

TEST(InputPointers, TouchesAreSeparatePointersThatLeaveAfterTheirUpFrame) {
  Input input;
  Frame(input, {Down(1, 10, 10), Down(2, 200, 20)});
  ASSERT_EQ(input.Pointers().size(), 2u);
  // Pointers are listed in the order they went down.
  EXPECT_EQ(input.Pointers()[0].id, 1);
  EXPECT_EQ(input.Pointers()[1].id, 2);
  // Like the mouse's first sight, a finger landing is not a movement.
  EXPECT_EQ(input.FindPointer(1)->delta, Vec2(0, 0));

  // Both fingers change in one frame, and neither may disturb the other's state.
  Frame(input, {Move(2, 210, 20), Up(1, 12, 10)});
  EXPECT_TRUE(input.FindPointer(1)->up);
  // The release carries a position of its own, which must be taken over without a move event
  // before it.
  EXPECT_EQ(input.FindPointer(1)->position, Vec2(12, 10));
  EXPECT_TRUE(input.FindPointer(2)->held);
  EXPECT_EQ(input.FindPointer(2)->delta, Vec2(10, 0));

  // Starting this frame drops finger 1, and the move must not bring it back. Only the mouse,
  // pointer 0, may appear through a move alone.
  Frame(input, {Move(1, 50, 50)});  // a lifted finger has nothing to move
  EXPECT_EQ(input.FindPointer(1), nullptr);
  ASSERT_EQ(input.Pointers().size(), 1u);
  EXPECT_EQ(input.FindPointer(0), nullptr) << "touches make no mouse";
}

TEST(InputPointers, TapInsideOneFrameReportsBothEdges) {
  Input input;
  Frame(input, {Down(3, 5, 5), Up(3, 5, 5)});
  // Read before the next Frame, which removes the pointer; after that it is looked up again rather
  // than reached through p.
  const Pointer* p = input.FindPointer(3);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->down);
  EXPECT_TRUE(p->up);
  EXPECT_FALSE(p->held);
  Frame(input, {});
  EXPECT_EQ(input.FindPointer(3), nullptr);
}

TEST(InputOther, TextWheelResizeAndQuit) {
  Input input;
  // Texts join in the order they arrive and wheel movements add up: 1 + 2 gives 3.
  Frame(input, {InputEvent::TextEvent("12"), InputEvent::TextEvent("乘车"), InputEvent::WheelEvent({0, 1}),
                InputEvent::WheelEvent({0, 2}), InputEvent::ResizeEvent(800, 600)});
  EXPECT_EQ(input.Text(), "12乘车");
  EXPECT_EQ(input.Wheel(), Vec2(0, 3));
  EXPECT_TRUE(input.WindowResized());
  EXPECT_EQ(input.WindowWidth(), 800);
  EXPECT_EQ(input.WindowHeight(), 600);
  EXPECT_FALSE(input.QuitRequested());

  // Text and wheel start empty again, while the window size is remembered and compared with the
  // new one.
  Frame(input, {InputEvent::ResizeEvent(800, 600), InputEvent::QuitEvent()});
  EXPECT_EQ(input.Text(), "");
  EXPECT_EQ(input.Wheel(), Vec2(0, 0));
  EXPECT_FALSE(input.WindowResized()) << "the same size again is no resize";
  EXPECT_TRUE(input.QuitRequested());

  Frame(input, {});
  EXPECT_TRUE(input.QuitRequested()) << "a quit request stays until handled";
  // Frames alone never clear the request, so whoever handles it has to call this.
  input.ClearQuitRequest();
  EXPECT_FALSE(input.QuitRequested());
}

TEST(KeyNames, RoundTripAndIgnoreCase) {
  for (Key key : {Key::A, Key::W, Key::Num0, Key::Space, Key::Left, Key::F12, Key::LeftShift, Key::Return}) {
    // Gives an empty optional for an unknown name, hence the check before it is dereferenced.
    const auto back = KeyFromName(KeyName(key));
    ASSERT_TRUE(back.has_value()) << KeyName(key);
    EXPECT_EQ(*back, key);
  }
  // Comparing the optional with a key also fails when the name is not found.
  EXPECT_EQ(KeyFromName("space"), Key::Space);
  EXPECT_EQ(KeyFromName("w"), Key::W);
  EXPECT_FALSE(KeyFromName("Q2").has_value());
  EXPECT_FALSE(KeyFromName("").has_value());
}

}  // namespace
}  // namespace engine
