// Sliders, toggles and text fields raise their change events only on a real change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine::ui::test {
namespace {

class ChangeEvents : public UiTest {
 protected:
  // Slider track x 440..840, y 340..380; toggle at x 590..690, y 100..200; field x 440..840, y 500..560.
  void SetUp() override {
    // The screen's centre is at (640, 360), and pointer positions here have y pointing up, like
    // anchoredPosition: the toggle at -210 is centred on y 150, the field at +170 on y 530. The
    // fill, check mark and text do not catch the pointer, so a press reaches the control behind
    // them.
    root = &Place(std::string(R"({"name": "Canvas", )") + kPixelCanvas + R"(, "children": [
      {"name": "Slider", "components": [{"type": "RectTransform", "sizeDelta": [400, 40]}, {"type": "Image"},
        {"type": "Slider", "minValue": 0, "maxValue": 10, "value": 5, "fillRect": {"ref": "Slider/Fill Area/Fill"}}],
       "children": [{"name": "Fill Area", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
         "children": [{"name": "Fill", "components": [{"type": "RectTransform", "sizeDelta": [0, 0]}, {"type": "Image", "raycastTarget": false}]}]}]},
      {"name": "Toggle", "components": [{"type": "RectTransform", "anchoredPosition": [0, -210], "sizeDelta": [100, 100]}, {"type": "Image"},
        {"type": "Toggle", "isOn": true, "graphic": {"ref": "Toggle/Check"}}],
       "children": [{"name": "Check", "components": [{"type": "RectTransform"}, {"type": "Image", "raycastTarget": false}]}]},
      {"name": "Field", "components": [{"type": "RectTransform", "anchoredPosition": [0, 170], "sizeDelta": [400, 60]}, {"type": "Image"},
        {"type": "InputField", "contentType": "IntegerNumber", "characterLimit": 4, "textComponent": {"ref": "Field/Text"}}],
       "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text", "raycastTarget": false}]}]}]})");
    slider = root->FindPath("Slider")->GetComponent<Slider>();
    toggle = root->FindPath("Toggle")->GetComponent<Toggle>();
    field = root->FindPath("Field")->GetComponent<InputField>();
    // Listeners are added after the tree is built, so the starting values 5 and on are not
    // recorded as events.
    slider->onValueChanged.AddListener([this](float v) { sliderEvents.push_back(v); });
    toggle->onValueChanged.AddListener([this](bool v) { toggleEvents.push_back(v); });
    field->onValueChanged.AddListener([this](const std::string& v) { fieldEvents.push_back(v); });
    field->onEndEdit.AddListener([this](const std::string& v) { endEdits.push_back(v); });
  }

  // Plain pointers into the tree that Place built; they are valid only while those objects live.
  Object* root = nullptr;
  Slider* slider = nullptr;
  Toggle* toggle = nullptr;
  InputField* field = nullptr;
  std::vector<float> sliderEvents;
  std::vector<bool> toggleEvents;
  std::vector<std::string> fieldEvents, endEdits;
};

TEST_F(ChangeEvents, SliderNotifiesOnlyWhenTheClampedValueChanges) {
  slider->SetValue(5.0f);     // same
  slider->SetValue(7.0f);     // change
  slider->SetValue(12.0f);    // clamped to 10
  slider->SetValue(11.0f);    // still 10
  // The value is now 3 although the last event said 10. Later changes are measured against the
  // stored 3, so the rounded 3.4 is no change and raises nothing.
  slider->SetValueWithoutNotify(3.0f);
  slider->SetWholeNumbers(true);  // 3 stays 3
  slider->SetValue(3.4f);     // rounds to 3
  slider->SetMaxValue(2.0f);  // pulls the value to 2
  // Lowering the maximum raises an event of its own, the final 2, although SetValue was not
  // called.
  EXPECT_EQ(sliderEvents, (std::vector<float>{7.0f, 10.0f, 2.0f}));
  EXPECT_FLOAT_EQ(slider->value(), 2.0f);
}

TEST_F(ChangeEvents, SliderFollowsThePointerAndItsFillShowsTheValue) {
  // The track is 400 wide from x 440, so 540 gives (540 - 440) / 400 = 0.25, which is 2.5 on a
  // range of 0 to 10.
  Down(0, Vec2(540, 360));  // a quarter along the track: no drag threshold for sliders
  Frame();
  EXPECT_FLOAT_EQ(slider->value(), 2.5f);
  // (745 - 440) / 400 = 0.7625, so the value is 7.625.
  Move(0, Vec2(745, 360));
  Frame();
  EXPECT_NEAR(slider->value(), 7.625f, 1e-4f);
  // The pointer is below the track, yet the slider keeps following it because the press began
  // there; only x counts.
  Move(0, Vec2(745, 300));  // off the track vertically: the value stays, no event
  Frame();
  Move(0, Vec2(2000, 300));  // far past the end
  Frame();
  Up(0, Vec2(2000, 300));
  Frame();
  // The events are 2.5, 7.625 and the clamped 10. The vertical move and the release add none.
  ASSERT_EQ(sliderEvents.size(), 3u);
  EXPECT_FLOAT_EQ(sliderEvents.back(), 10.0f);
  RectTransform& fill = *root->FindPath("Slider/Fill Area/Fill")->GetComponent<RectTransform>();
  // The fill shows the value through its right anchor, as a share of the range: 10 of 10 is 1.
  EXPECT_FLOAT_EQ(fill.anchorMax().x, 1.0f);
  // The anchor follows at once, without a frame in between. The share 0.25 puts the fill's right
  // edge at 440 + 0.25 * 400 = 540.
  slider->SetValue(2.5f);
  EXPECT_FLOAT_EQ(fill.anchorMax().x, 0.25f);
  EXPECT_NEAR(fill.WorldRect().xMax(), 540.0f, 1e-3f);
}

TEST_F(ChangeEvents, ToggleNotifiesOnlyOnARealChange) {
  Image& check = *root->FindPath("Toggle/Check")->GetComponent<Image>();
  EXPECT_TRUE(check.enabled());
  toggle->SetIsOn(true);  // same
  // The toggle starts on, so this tap turns it off and raises the first event; the check mark's
  // image is disabled with it.
  Tap(0, Vec2(640, 150));
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(check.enabled());
  // The check mark comes back although no event is raised: the silent setter still refreshes the
  // graphic.
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(check.enabled());
  toggle->SetIsOn(true);
  // This blocks the tap that follows but not the code, so SetIsOn(false) afterwards still works
  // and gives the second false.
  toggle->interactable = false;
  Tap(0, Vec2(640, 150));
  EXPECT_TRUE(toggle->isOn());
  toggle->SetIsOn(false);
  EXPECT_EQ(toggleEvents, (std::vector<bool>{false, false}));
}

TEST_F(ChangeEvents, NumberFieldTakesFourDigitsAndReportsRealChanges) {
  Tap(0, Vec2(640, 530));
  ASSERT_TRUE(field->isFocused());
  // The letter is dropped and the rest arrives as one change, so a batch of typing gives one
  // event, "123", and not one for each digit.
  script.TypeText("12a3");
  Frame();
  // With three of four characters used, only the 4 fits and the text becomes "1234".
  script.TypeText("456");  // only one more fits
  Frame();
  script.TypeText("9");  // full: nothing changes
  Frame();
  script.TapKey(Key::Backspace);
  Frame(2);
  EXPECT_EQ(fieldEvents, (std::vector<std::string>{"123", "1234", "123"}));
  // Typing and deleting do not count as ending the edit; Return does, and it reports the final
  // text once.
  EXPECT_TRUE(endEdits.empty());
  script.TapKey(Key::Return);
  Frame(2);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(endEdits, (std::vector<std::string>{"123"}));
  script.TypeText("5");  // not focused any more
  Frame();
  EXPECT_EQ(field->text(), "123");

  field->SetText("123");    // same
  // The limit holds for text set from code too: "98765" becomes "9876", and the event carries the
  // cut text.
  field->SetText("98765");  // cut to the limit
  field->SetTextWithoutNotify("42");
  EXPECT_EQ(fieldEvents, (std::vector<std::string>{"123", "1234", "123", "9876"}));
  // No event was raised for "42", but the Text component that displays the field shows it.
  EXPECT_EQ(root->FindPath("Field/Text")->GetComponent<Text>()->text, "42");
}

TEST_F(ChangeEvents, PressingElsewhereEndsTheEdit) {
  Tap(0, Vec2(640, 530));
  script.TypeText("7");
  Frame();
  // This point lies outside all three controls. The press takes the focus away and ends the edit,
  // just as Return does.
  Tap(0, Vec2(100, 700));  // empty screen
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(endEdits, (std::vector<std::string>{"7"}));
}

TEST(InputFieldFilter, ContentTypesAndLimits) {
  // Filter returns only the characters to add, not the whole text. A limit of 0 means no limit;
  // otherwise the text already there counts, so "12" with a limit of 4 takes only "34". Characters
  // are counted, not bytes: two Chinese ones pass a limit of 2 though they take six bytes. A minus
  // is kept only at the very start of the text, so it is dropped after "5", and a decimal number
  // keeps its first point only.
  struct Case {
    const char* current;
    const char* typed;
    ContentType type;
    int limit;
    const char* added;
  } cases[] = {
      {"", "-12-3", ContentType::IntegerNumber, 0, "-123"},
      {"5", "-6", ContentType::IntegerNumber, 0, "6"},
      {"", " 2500 ", ContentType::IntegerNumber, 0, "2500"},
      {"", "-1.5.2x", ContentType::DecimalNumber, 0, "-1.52"},
      {"", "a b_C9", ContentType::Alphanumeric, 0, "abC9"},
      {"", "a\nb\tc", ContentType::Standard, 0, "abc"},
      {"", "乘车码：", ContentType::Standard, 2, "乘车"},
      {"12", "345", ContentType::IntegerNumber, 4, "34"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(InputField::Filter(c.current, c.typed, c.type, c.limit), c.added) << c.typed;
}

}  // namespace
}  // namespace engine::ui::test
