// The headless input backend: events land on the frame they were scheduled for, through the
// same Input interface the SDL window feeds.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/Input.h"
#include "engine/platform/InputScript.h"

namespace engine {
namespace {

// Pumps frames until `frame` (exclusive) and records which frames saw `key` pressed/released.
struct Recorder {
  // Frame numbers as the script counts them, not indexes into one Run.
  std::vector<std::int64_t> pressed, released;
  void Run(InputScript& script, Input& input, std::int64_t frames, Key key) {
    for (std::int64_t f = 0; f < frames; ++f) {
      // Read before the pump, because pumping moves the count on. A Run on a script that has
      // already pumped six frames therefore records from frame 6.
      const std::int64_t frame = script.FramesPumped();
      input.NextFrame(script);
      if (input.KeyPressed(key)) pressed.push_back(frame);
      if (input.KeyReleased(key)) released.push_back(frame);
    }
  }
};

TEST(InputScript, EventsArriveOnTheirFrames) {
  // A frame lasts 1/30 s here, so 0.5 s divides into exactly 15 frames.
  InputScript script(1.0 / 30.0);
  script.PressKey(Key::W)          // frame 0
      .AtSeconds(0.5).ReleaseKey(Key::W)  // 0.5 s at 30 fps: frame 15
      .AtFrame(20).TapKey(Key::W)   // 20 and 21
      .AtFrame(3).PressKey(Key::S); // added out of order
  Input input;
  Recorder w;
  bool sHeldAt3 = false;
  // The script has not been pumped before, so f is also the script's own frame number.
  for (int f = 0; f < 25; ++f) {
    input.NextFrame(script);
    if (input.KeyPressed(Key::W)) w.pressed.push_back(f);
    if (input.KeyReleased(Key::W)) w.released.push_back(f);
    if (f == 3) sHeldAt3 = input.KeyHeld(Key::S) && input.KeyPressed(Key::S);
  }
  // The press on 20 counts as new because the key was let go on 15.
  EXPECT_EQ(w.pressed, (std::vector<std::int64_t>{0, 20}));
  EXPECT_EQ(w.released, (std::vector<std::int64_t>{15, 21}));
  EXPECT_TRUE(sHeldAt3);
  // The last event falls on frame 21, so 25 pumps leave nothing pending.
  EXPECT_TRUE(script.Finished());
}

TEST(InputScript, OverdueEventsComeAtTheNextPumpAndTheCursorFollowsTime) {
  InputScript script;
  Input input;
  // Uses up frames 0 to 4, which makes 5 the next frame to be pumped.
  for (int f = 0; f < 5; ++f) input.NextFrame(script);
  script.AtFrame(1).PressKey(Key::A);  // frame 1 has passed
  EXPECT_EQ(script.CursorFrame(), 5);  // a past cursor means "now"
  input.NextFrame(script);
  EXPECT_TRUE(input.KeyPressed(Key::A));
  // Frame 5 has been pumped by now, so the cursor counts from 6 and the release lands on 8.
  script.Wait(2).ReleaseKey(Key::A);   // two frames after the next one
  Recorder r;
  // Covers frames 6 to 9, one beyond the expected release, so a second or late one would show.
  r.Run(script, input, 4, Key::A);
  EXPECT_EQ(r.released, (std::vector<std::int64_t>{8}));
}

TEST(InputScript, ClickAndDragMovePointersStepByStep) {
  InputScript script;
  // The three moves each cover a third of the way, (10, 20): press on frame 0, moves on 1 to 3,
  // release on 4 at the end point.
  script.Drag(1, {0, 0}, {30, 60}, 3).Wait(1).Click({5, 5});
  Input input;
  std::vector<Vec2> positions;
  std::vector<std::string> edges;
  for (int f = 0; f < 7; ++f) {
    input.NextFrame(script);
    // Pointer 1 is gone after its release frame, so seven frames give only five entries; the click
    // that follows belongs to the mouse.
    if (const Pointer* p = input.FindPointer(1)) {
      positions.push_back(p->position);
      // Packs the three flags into one string, so \"dh\" is the press frame and a lone \"u\" the
      // release frame, when the pointer no longer counts as held.
      edges.push_back(std::string(p->down ? "d" : "") + (p->held ? "h" : "") + (p->up ? "u" : ""));
    }
  }
  EXPECT_EQ(positions, (std::vector<Vec2>{{0, 0}, {10, 20}, {20, 40}, {30, 60}, {30, 60}}));
  EXPECT_EQ(edges, (std::vector<std::string>{"dh", "h", "h", "h", "u"}));
  EXPECT_TRUE(input.Mouse().up) << "the click's release is on the last frame";
  EXPECT_EQ(input.Mouse().pressPosition, Vec2(5, 5));
}

TEST(InputScript, JsonScriptMatchesTheSameScriptInCode) {
  // Events without a frame or time stay where the previous one left the cursor: the pointer goes
  // up on frame 20 as well, and the resize shares frame 22 with the text. The lower-case \"w\"
  // must name the same key as \"W\".
  const auto document = nlohmann::json::parse(R"([
    {"frame": 2, "key": "W", "action": "down"},
    {"time": 0.25, "key": "w", "action": "up"},
    {"frame": 20, "pointer": 0, "action": "down", "x": 10, "y": 20.5},
    {"pointer": 0, "action": "up", "x": 10, "y": 20.5},
    {"frame": 22, "text": "0420"},
    {"resize": [640, 480]},
    {"frame": 30, "action": "quit"}
  ])");
  InputScript fromJson;
  fromJson.LoadJson(document, "drive.json");
  InputScript inCode;
  inCode.AtFrame(2).PressKey(Key::W).AtSeconds(0.25).ReleaseKey(Key::W)
      .AtFrame(20).PointerDown(0, {10, 20.5f}).PointerUp(0, {10, 20.5f})
      .AtFrame(22).TypeText("0420").Resize(640, 480).AtFrame(30).Quit();
  // One Input for each script, so neither can hide a difference by sharing state.
  Input a, b;
  // Runs past frame 30 so the quit is delivered too.
  for (int f = 0; f < 32; ++f) {
    a.NextFrame(fromJson);
    b.NextFrame(inCode);
    SCOPED_TRACE("frame " + std::to_string(f));
    EXPECT_EQ(a.KeyPressed(Key::W), b.KeyPressed(Key::W));
    EXPECT_EQ(a.KeyReleased(Key::W), b.KeyReleased(Key::W));
    EXPECT_EQ(a.Mouse().down, b.Mouse().down);
    EXPECT_EQ(a.Mouse().position, b.Mouse().position);
    EXPECT_EQ(a.Text(), b.Text());
    EXPECT_EQ(a.WindowWidth(), b.WindowWidth());
    EXPECT_EQ(a.QuitRequested(), b.QuitRequested());
    // Two scripts could agree and both be wrong, so the release is also tied to a fixed frame; the
    // checks after the loop do the same for the quit and the resize.
    if (f == 15) {
      EXPECT_TRUE(a.KeyReleased(Key::W)) << "0.25 s at 60 fps is frame 15";
    }
  }
  EXPECT_TRUE(a.QuitRequested());
  EXPECT_EQ(a.WindowHeight(), 480);
}

TEST(InputScript, BadJsonEventsAreRefusedByNameAndChangeNothing) {
  struct Case {
    // A fragment that must appear in the error text, enough to tell which rule refused the event.
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {R"({"key": "W"})", "is a JSON array"},
      {R"([{"key": "W", "action": "down"}, {"key": "Q2", "action": "down"}])", "event 1: unknown key \"Q2\""},
      {R"([{"key": "W", "action": "hold"}])", "down, up or tap"},
      {R"([{"frame": -1, "key": "W", "action": "down"}])", "\"frame\""},
      {R"([{"time": "soon", "key": "W", "action": "down"}])", "\"time\""},
      {R"([{"pointer": 0, "action": "down", "x": 1}])", "\"y\""},
      {R"([{"pointer": 0, "action": "tap", "x": 1, "y": 1}])", "down, move or up"},
      {R"([{"resize": [0, 10]}])", "\"resize\""},
      {R"([{"jump": true}])", "is none of"},
      {R"([3])", "is not an object"},
  };
  for (const Case& c : cases) {
    InputScript script;
    // State from before the load, one pending event and a cursor at 7, which a refused script must
    // leave as it was. The second case has a good event ahead of the bad one, so events read
    // before the error must not stay queued either.
    script.AtFrame(7).PressKey(Key::A);
    try {
      script.LoadJson(nlohmann::json::parse(c.json), "bad.json");
      // Not fatal, so the checks below still run for a script that was wrongly accepted.
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const InputScriptError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("bad.json"), std::string::npos) << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
    EXPECT_EQ(script.PendingEvents(), 1u) << c.json;
    EXPECT_EQ(script.CursorFrame(), 7) << c.json;
  }
}

TEST(InputScript, FileErrorsNameTheFile) {
  InputScript script;
  EXPECT_THROW(
      {
        try {
          script.LoadFile("/nonexistent/drive.json");
        } catch (const InputScriptError& e) {
          EXPECT_NE(std::string(e.what()).find("/nonexistent/drive.json"), std::string::npos);
          // Rethrown so that EXPECT_THROW still sees the exception after its text has been
          // checked.
          throw;
        }
      },
      InputScriptError);
}

}  // namespace
}  // namespace engine
