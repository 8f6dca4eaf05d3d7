// Pointer events routed to UI objects: order of events, clicks and drags, several pointers at
// once, the topmost target, pass-through graphics, bubbling to the nearest handler, canvases
// and groups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

namespace engine::ui::test {
namespace {

// Drives simulated pointers over small canvases and checks which objects hear which events, and in
// what order. Recording components append what they hear to this one log, which is global because
// they are built from JSON and hold no link to the test. A test places a tree, feeds in pointer
// changes, runs a frame after them so that they are delivered, then compares the log, click
// counters or control state. The log outlives a single test, so it has to be emptied before each
// new sequence that is read on its own.
std::vector<std::string> gLog;

// Writes every pointer event it gets as "tag:event:pointer".
struct Recorder : Component,
                  IPointerEnterHandler,
                  IPointerExitHandler,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler {
  // Filled from the "tag" key of the JSON through Reflect, so several recorders can share the log
  // and still be told apart.
  std::string tag;
  static void Reflect(TypeBuilder<Recorder>& t) { t.Field("tag", &Recorder::tag); }
  const char* TypeName() const override { return "Recorder"; }
  // The pointer id is the last part, so an exact comparison also proves which finger caused the
  // event: pointer 2 dragging "W" gives "W:drag:2".
  void Note(const char* what, const PointerEventData& e) { gLog.push_back(tag + ":" + what + ":" + std::to_string(e.pointerId)); }
  void OnPointerEnter(PointerEventData& e) override { Note("enter", e); }
  void OnPointerExit(PointerEventData& e) override { Note("exit", e); }
  void OnPointerDown(PointerEventData& e) override { Note("down", e); }
  void OnPointerUp(PointerEventData& e) override { Note("up", e); }
  void OnPointerClick(PointerEventData& e) override { Note("click", e); }
  void OnBeginDrag(PointerEventData& e) override { Note("begin", e); }
  void OnDrag(PointerEventData& e) override { Note("drag", e); }
  void OnEndDrag(PointerEventData& e) override { Note("end", e); }
};

// Shared set-up for the tests: the recorder type, an empty log, a standard scene of three
// rectangles and a filter for the log.
class Routing : public UiTest {
 protected:
  Routing() {
    // The type has to be known by name before a tree is placed, since the JSON asks for "Recorder"
    // as a string.
    ComponentRegistry::Get().Register<Recorder>("Recorder");
    gLog.clear();
  }
  // A at x 340..540, B at x 740..940, both y 310..410; Over covers x 440..540 above A.
  Object& Build(bool overIsTarget = true) {
    // Offsets count from the canvas centre at (640, 360): A is centred on x 440 and is 200 wide,
    // hence 340..540. Over comes last among the siblings and so is drawn above A. It keeps its
    // recorder even when its image is no raycast target, so a wrongly delivered event would still
    // show in the log.
    return Place(std::string(R"({"name": "Canvas", )") + kPixelCanvas + R"(, "children": [
      {"name": "A", "components": [{"type": "RectTransform", "anchoredPosition": [-200, 0], "sizeDelta": [200, 100]},
        {"type": "Image"}, {"type": "Recorder", "tag": "A"}]},
      {"name": "B", "components": [{"type": "RectTransform", "anchoredPosition": [200, 0], "sizeDelta": [200, 100]},
        {"type": "Image"}, {"type": "Recorder", "tag": "B"}]},
      {"name": "Over", "components": [{"type": "RectTransform", "anchoredPosition": [-150, 0], "sizeDelta": [100, 100]},
        {"type": "Image", "raycastTarget": )" + (overIsTarget ? "true" : "false") + R"(}, {"type": "Recorder", "tag": "Over"}]}]})");
  }
  // Picks the entries of one object, or of one event of it, and keeps their order. Tests use it
  // where entries of other objects may lie in between.
  static std::vector<std::string> Only(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& s : gLog)
      if (s.rfind(prefix, 0) == 0) out.push_back(s);
    return out;
  }
  using Log = std::vector<std::string>;
};

TEST_F(Routing, TapGivesEnterDownUpClickAndLeavingGivesExit) {
  Build();
  // x 380 is inside A but left of Over, which starts at 440, so A is the topmost target.
  Tap(0, Vec2(380, 360));
  EXPECT_EQ(gLog, (Log{"A:enter:0", "A:down:0", "A:up:0", "A:click:0"}));
  gLog.clear();
  Move(0, Vec2(100, 100));
  Frame();
  EXPECT_EQ(gLog, (Log{"A:exit:0"}));
}

TEST_F(Routing, ReleasedOverAnotherObjectIsNoClick) {
  Build();
  Down(0, Vec2(380, 360));
  Frame();
  // The 420 pixels to B are far beyond the drag threshold, so the same move both leaves A and
  // starts a drag on it. A stays the owner of the press: it gets the drag, the up and the end,
  // although the pointer is now over B.
  Move(0, Vec2(800, 360));
  Frame();
  Up(0, Vec2(800, 360));
  Frame();
  EXPECT_EQ(Only("A:"), (Log{"A:enter:0", "A:down:0", "A:exit:0", "A:begin:0", "A:drag:0", "A:up:0", "A:end:0"}));
  EXPECT_EQ(Only("B:"), (Log{"B:enter:0"})) << "B is hovered but never pressed";
}

TEST_F(Routing, MovingBeyondTheDragThresholdLosesTheClick) {
  Build();
  const float threshold = UiService::Get().eventSystem().dragThreshold;
  // The distances follow the configured threshold: at 10 pixels they would be 5 and 11. Even the
  // longer one ends at x 371, still on A, so only the drag can cost the click, not leaving the
  // object.
  struct Case {
    float move;
    bool click, drag;
  } cases[] = {{threshold * 0.5f, true, false}, {threshold + 1.0f, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.move);
    gLog.clear();
    Down(1, Vec2(360, 360));
    Frame();
    Move(1, Vec2(360 + c.move, 360));
    Frame();
    Up(1, Vec2(360 + c.move, 360));
    Frame();
    const Log a = Only("A:");
    // Counting entries leaves the order and the hover events out of it. The up must come once in
    // both cases, with or without a drag.
    EXPECT_EQ(std::count(a.begin(), a.end(), "A:click:1"), c.click ? 1 : 0);
    EXPECT_EQ(std::count(a.begin(), a.end(), "A:begin:1"), c.drag ? 1 : 0);
    EXPECT_EQ(std::count(a.begin(), a.end(), "A:end:1"), c.drag ? 1 : 0);
    EXPECT_EQ(std::count(a.begin(), a.end(), "A:up:1"), 1);
  }
}

TEST_F(Routing, TwoPointersHoldTwoControlsAtOnce) {
  Place(std::string(R"({"name": "Canvas", )") + kPixelCanvas + R"(, "children": [
      {"name": "Throttle", "components": [{"type": "RectTransform", "anchoredPosition": [400, 0], "sizeDelta": [100, 300]},
        {"type": "Image"}, {"type": "Button"}, {"type": "Recorder", "tag": "T"}]},
      {"name": "Wheel", "components": [{"type": "RectTransform", "anchoredPosition": [-400, 0], "sizeDelta": [300, 300]},
        {"type": "Image"}, {"type": "Button"}, {"type": "Recorder", "tag": "W"}]}]})");
  Button& throttle = *app.FindObject("Throttle")->GetComponent<Button>();
  Button& wheel = *app.FindObject("Wheel")->GetComponent<Button>();
  int throttleClicks = 0;
  throttle.onClick.AddListener([&] { ++throttleClicks; });

  Down(1, Vec2(1040, 360));  // throttle, right of centre
  Down(2, Vec2(240, 360));   // wheel, left of centre
  Frame();
  EXPECT_TRUE(throttle.isPressed());
  EXPECT_TRUE(wheel.isPressed());
  for (int i = 1; i <= 3; ++i) {  // steer with pointer 2 while pointer 1 holds the throttle
    // Each step adds 4 pixels on both axes, so the distances from the press are about 5.7, 11.3
    // and 17. The first stays under the threshold and the other two give one drag event each.
    Move(2, Vec2(240.0f + 4.0f * static_cast<float>(i), 360.0f + 4.0f * static_cast<float>(i)));
    Frame();
  }
  EXPECT_TRUE(throttle.isPressed());
  EXPECT_EQ(Only("W:drag"), (Log{"W:drag:2", "W:drag:2"})) << "the first 10 pixels do not drag";
  EXPECT_TRUE(Only("T:drag").empty());

  Up(1, Vec2(1040, 360));
  Frame();
  EXPECT_FALSE(throttle.isPressed());
  EXPECT_TRUE(wheel.isPressed());
  EXPECT_EQ(throttleClicks, 1);
  // Lifted exactly where the last move ended, so the release adds no further movement.
  Up(2, Vec2(252, 372));
  Frame();
  EXPECT_FALSE(wheel.isPressed());
  EXPECT_EQ(Only("W:click"), Log{}) << "the wheel was dragged";
  EXPECT_EQ(Only("W:end"), (Log{"W:end:2"}));
}

TEST_F(Routing, TopmostTargetWinsAndNonTargetsLetPointersThrough) {
  // The same tap is played with Over as a target and as a pass-through, so the only difference is
  // the raycastTarget flag.
  for (bool overIsTarget : {true, false}) {
    SCOPED_TRACE(overIsTarget);
    gLog.clear();
    Object& root = Build(overIsTarget);
    Tap(0, Vec2(500, 360));  // inside both A and Over
    EXPECT_EQ(Only("A:click").size(), overIsTarget ? 0u : 1u);
    EXPECT_EQ(Only("Over:click").size(), overIsTarget ? 1u : 0u);
    // The old tree must go before the next one is built, or two sets of A and Over would lie on
    // the same spot and write the same tags.
    app.DestroyImmediate(root);
    Frame();
  }
}

TEST_F(Routing, EventsGoToTheNearestHandlerAbove) {
  // A panel body that is a button holding a command button, and a label over the command.
  Place(std::string(R"({"name": "Canvas", )") + kPixelCanvas + R"(, "children": [
      {"name": "Body", "components": [{"type": "RectTransform", "sizeDelta": [600, 400]}, {"type": "Image"}, {"type": "Button"}],
       "children": [{"name": "Command", "components": [{"type": "RectTransform", "sizeDelta": [200, 100]}, {"type": "Image"}, {"type": "Button"}],
         "children": [{"name": "Label", "components": [{"type": "RectTransform", "sizeDelta": [150, 50]}, {"type": "Text", "text": "go"}]}]},
        {"name": "Field", "components": [{"type": "RectTransform", "anchoredPosition": [0, 150], "sizeDelta": [200, 60]}, {"type": "Image"}, {"type": "InputField"}]}]}]})");
  int body = 0, command = 0;
  app.FindObject("Body")->GetComponent<Button>()->onClick.AddListener([&] { ++body; });
  app.FindObject("Command")->GetComponent<Button>()->onClick.AddListener([&] { ++command; });
  // The label has no click handler of its own, so the click climbs to Command and stops there;
  // Body, further up, must not hear it as well.
  Tap(0, Vec2(640, 360));  // on the label
  EXPECT_EQ(command, 1);
  EXPECT_EQ(body, 0);
  // Body spans x 340..940 and y 160..560, while Command starts at x 540 and y 310, so this point
  // meets Body alone.
  Tap(0, Vec2(400, 250));  // the body's free area
  EXPECT_EQ(command, 1);
  EXPECT_EQ(body, 1);
  // A text field takes its own click: it gets the focus and the body hears nothing.
  Tap(0, Vec2(640, 510));
  EXPECT_EQ(body, 1);
  EXPECT_TRUE(app.FindObject("Field")->GetComponent<InputField>()->isFocused());
}

TEST_F(Routing, InactiveDisabledAndNonInteractableObjectsTakeNoClicks) {
  Object& root = Build();
  Object& a = *root.FindPath("A");
  // The button joins the recorder already on A. The counter tells whether the button reacted, and
  // the log whether A was reached at all.
  auto& button = a.AddComponent<Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  const Vec2 onA(380, 360);

  Tap(0, onA);
  EXPECT_EQ(clicks, 1);
  // From here each obstacle is lifted before the next is tested, so an unchanged count can be put
  // down to one cause.
  button.interactable = false;
  Tap(0, onA);
  EXPECT_EQ(clicks, 1);
  button.interactable = true;
  auto& group = root.AddComponent<CanvasGroup>();
  group.interactable = false;
  Tap(0, onA);
  EXPECT_EQ(clicks, 1);
  group.interactable = true;
  button.SetEnabled(false);
  Tap(0, onA);
  EXPECT_EQ(clicks, 1);
  button.SetEnabled(true);
  group.blocksRaycasts = false;  // the whole canvas lets pointers through
  // Pointer 0 still hovers over A from the earlier taps. Emptying the log here makes the exit
  // below the result of the group letting pointers through.
  gLog.clear();
  Tap(0, onA);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(Only("A:down").empty());
  EXPECT_EQ(Only("A:exit"), (Log{"A:exit:0"})) << "the hovering mouse left A";
  group.blocksRaycasts = true;
  a.SetActive(false);
  Tap(0, onA);
  EXPECT_EQ(clicks, 1);
  a.SetActive(true);
  // With every obstacle lifted the click arrives again, which shows that the earlier taps failed
  // because of the switches and not because the button had stopped working.
  Tap(0, onA);
  EXPECT_EQ(clicks, 2);
}

TEST_F(Routing, HigherCanvasTakesPointersFirstAndMasksHideWhatTheyClip) {
  // Builds a canvas whose 100 pixel wide Clip holds a 600 pixel wide image, x 340..940. The extra
  // text adds components to Clip, so the same tree serves with and without a mask.
  const auto canvas = [&](const char* name, int order, const char* tag, const char* extra) -> Object& {
    return Place(std::string(R"({"name": ")") + name + R"(", "components": [{"type": "Canvas", "sortOrder": )" +
                 std::to_string(order) + R"(}, {"type": "CanvasScaler", "uiScaleMode": "ConstantPixelSize"}],
        "children": [{"name": "Clip", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]})" + extra + R"(],
          "children": [{"name": "Wide", "components": [{"type": "RectTransform", "sizeDelta": [600, 100]}, {"type": "Image"},
            {"type": "Recorder", "tag": ")" + tag + R"("}]}]}]})");
  };
  canvas("Top", 5, "top", R"(, {"type": "RectMask"})");
  canvas("Low", 1, "low", "");
  Tap(0, Vec2(640, 360));  // inside the mask: the higher canvas, made first, is on top
  EXPECT_EQ(Only("top:click").size(), 1u);
  EXPECT_EQ(Only("low:click").size(), 0u);
  gLog.clear();
  // x 800 lies within both wide images but outside the mask's 590..690, so the click falls through
  // to the lower canvas.
  Tap(0, Vec2(800, 360));  // outside the mask: the top canvas's clipped part is not there
  EXPECT_EQ(Only("top:click").size(), 0u);
  EXPECT_EQ(Only("low:click").size(), 1u);
  const std::vector<Object*> all = UiService::Get().RaycastAll(Vec2(640, 360));
  ASSERT_EQ(all.size(), 2u);
  // The hit is the Wide image, and two parents up, past Clip, is its canvas. Clip has no graphic
  // and so adds no hit of its own.
  EXPECT_EQ(all[0]->transform().parent()->parent()->object().name(), "Top");
}

TEST_F(Routing, EventPositionsAreScreenPixelsUpwards) {
  Build();
  // Stores whole copies of the event data, since the log keeps only the pointer id. It is added
  // directly in code, so it needs no registration or reflected fields.
  struct Probe : Component, IPointerDownHandler, IDragHandler {
    std::vector<PointerEventData> seen;
    void OnPointerDown(PointerEventData& e) override { seen.push_back(e); }
    void OnDrag(PointerEventData& e) override { seen.push_back(e); }
  };
  Probe& probe = app.FindObject("B")->AddComponent<Probe>();
  Down(3, Vec2(760, 320));
  Frame();
  Move(3, Vec2(790, 340));
  Frame();
  // Stops the test if an event is absent or extra, because the checks below index both entries:
  // the press first, then the drag.
  ASSERT_EQ(probe.seen.size(), 2u);
  EXPECT_EQ(probe.seen[0].position, Vec2(760, 320));
  EXPECT_EQ(probe.seen[0].pointerId, 3);
  EXPECT_EQ(probe.seen[1].position, Vec2(790, 340));
  // Moving from y 320 to 340 gives plus 20, so up is positive. The move is about 36 pixels long,
  // enough to count as a drag at once.
  EXPECT_EQ(probe.seen[1].delta, Vec2(30, 20));
  EXPECT_EQ(probe.seen[1].pressPosition, Vec2(760, 320));
  EXPECT_TRUE(probe.seen[1].dragging);
  EXPECT_TRUE(UiService::Get().eventSystem().IsPointerOverUi(3));
  Up(3, Vec2(790, 340));
  Frame();
  EXPECT_FALSE(UiService::Get().eventSystem().IsPointerOverUi(3)) << "a lifted touch is gone";
}

}  // namespace
}  // namespace engine::ui::test
