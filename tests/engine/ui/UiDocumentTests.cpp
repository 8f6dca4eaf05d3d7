// UI components authored in documents: every registered name loads, enum fields read by name,
// widgets derived by the game keep their base fields, and mistakes name the file and the path.
#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace engine::ui::test {
namespace {

// A game widget derived from a button, registered under its own name.
struct PressScaleButton : Button {
  // The same name is used for the registration below and for "type" in the documents.
  const char* TypeName() const override { return "PressScaleButton"; }
  // The fields of the base are not reflected by derivation alone: this call adds them to the
  // type's description, and without it "interactable" and "targetGraphic" would be unknown fields
  // here.
  static void Reflect(TypeBuilder<PressScaleButton>& t) { ReflectSelectable(t); }
};

// Adds the game's widget to the components that the base fixture registers; the base constructor
// has finished by the time this one runs. A fixture is built anew for each test, so the
// registration is repeated when several tests share a process.
class UiDocuments : public UiTest {
 protected:
  UiDocuments() { ComponentRegistry::Get().Register<PressScaleButton>("PressScaleButton"); }
};

// One document names every component under test, so a name that is not registered already fails in
// Place(). The checks then follow the same tree through three forms: loaded, copied with
// Instantiate(), and written back to JSON.
TEST_F(UiDocuments, EveryComponentNameLoadsAndCopies) {
  Object& root = Place(R"({"name": "Panel", "components": [{"type": "Canvas", "sortOrder": 3},
      {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1},
      {"type": "CanvasGroup", "alpha": 0.5}],
    "children": [
      {"name": "Img", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
        {"type": "Image", "color": [1, 0, 0, 1], "imageType": "Filled", "fillMethod": "Radial360", "fillOrigin": "Top", "fillAmount": 0.3},
        {"type": "EventTrigger"}]},
      {"name": "Txt", "components": [{"type": "Text", "text": "乘车码：", "alignment": "Center", "verticalAlignment": "Middle"}]},
      {"name": "Btn", "components": [{"type": "Image"}, {"type": "PressScaleButton", "interactable": false, "targetGraphic": {"ref": "Btn"}}]},
      {"name": "Tgl", "components": [{"type": "Toggle", "isOn": false}]},
      {"name": "Sld", "components": [{"type": "Slider", "direction": "BottomToTop", "maxValue": 3, "wholeNumbers": true, "value": 2}]},
      {"name": "Fld", "components": [{"type": "InputField", "contentType": "DecimalNumber", "characterLimit": 8}]},
      {"name": "View", "components": [{"type": "RectMask"}, {"type": "ScrollRect", "content": {"ref": "View/Content"}},
        {"type": "GridView", "cellTemplate": {"ref": "View/Cell"}, "padding": [1, 2, 3, 4]}],
       "children": [{"name": "Content", "components": [{"type": "RectTransform"}]},
         {"name": "Cell", "active": false, "components": [{"type": "Image"}]}]}]})");
  EXPECT_EQ(root.FindPath("Img")->GetComponent<Image>()->fillMethod, FillMethod::Radial360);
  EXPECT_EQ(root.FindPath("Sld")->GetComponent<Slider>()->direction, SliderDirection::BottomToTop);
  // The value 2 is whole and below the authored maximum of 3, so neither wholeNumbers nor the
  // range may change it.
  EXPECT_FLOAT_EQ(root.FindPath("Sld")->GetComponent<Slider>()->value(), 2.0f);
  auto* button = root.FindPath("Btn")->GetComponent<PressScaleButton>();
  // Stops the test here on a null pointer, since the next check dereferences it.
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->interactable) << "the derived widget keeps its base's fields";
  EXPECT_NE(root.FindPath("Txt")->GetComponent<RectTransform>(), nullptr) << "graphics bring their rect transform";

  Object& copy = Instantiate(root);
  EXPECT_EQ(copy.FindPath("Img")->GetComponent<Image>()->fillAmount, 0.3f);
  // The reference must lead to the graphic inside the copy. Comparing with the copy's own Btn
  // catches a reference that still points into the original tree.
  EXPECT_EQ(copy.FindPath("Btn")->GetComponent<PressScaleButton>()->targetGraphic.Get(),
            copy.FindPath("Btn")->GetComponent<Graphic>());
  const Json written = WriteObjectDocument(root);
  // The indexes follow the order of the document: children[0] is Img, and its components[1] is the
  // Image after the RectTransform.
  EXPECT_EQ(written["children"][0]["components"][1]["fillMethod"], "Radial360") << "enums are written by name";
}

// The three mistakes are an unknown enum name, an enum number out of range and an unknown field.
// Each sits in the first component, so every message must contain components[0].
TEST_F(UiDocuments, MistakesNameTheFileAndThePath) {
  struct Case {
    const char* doc;
    const char* says;
  } cases[] = {
      {R"({"name": "P", "components": [{"type": "Image", "fillMethod": "Spiral"}]})", "unknown value 'Spiral' (expected one of Horizontal, Vertical, Radial360)"},
      {R"({"name": "P", "components": [{"type": "Slider", "direction": 7}]})", "value 7 is out of range"},
      {R"({"name": "P", "components": [{"type": "Text", "colour": [1, 1, 1, 1]}]})", "unknown field 'colour' of component 'Text'"},
  };
  for (const Case& c : cases) {
    try {
      // The second argument is only the name to report; the text itself comes from the table.
      // Reading must throw, so reaching the next line is a failure.
      ReadObjectDocumentText(c.doc, "panels/UIBad.json");
      ADD_FAILURE() << c.says;
    } catch (const DocumentError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("panels/UIBad.json"), std::string::npos) << what;
      EXPECT_NE(what.find("components[0]"), std::string::npos) << what;
      EXPECT_NE(what.find(c.says), std::string::npos) << what;
    }
  }
}

TEST_F(UiDocuments, EventTriggerPassesEveryEventToItsListeners) {
  Object& root = Place(std::string(R"({"name": "C", )") + kPixelCanvas + R"(, "children": [
      {"name": "Area", "components": [{"type": "RectTransform", "sizeDelta": [300, 300]}, {"type": "Image"}, {"type": "EventTrigger"}]}]})");
  EventTrigger& trigger = *root.FindPath("Area")->GetComponent<EventTrigger>();
  std::vector<std::string> seen;
  trigger.pointerDown.AddListener([&](PointerEventData&) { seen.push_back("down"); });
  trigger.drag.AddListener([&](PointerEventData& e) { seen.push_back("drag " + std::to_string(static_cast<int>(e.position.x))); });
  trigger.pointerUp.AddListener([&](PointerEventData&) { seen.push_back("up"); });
  trigger.pointerClick.AddListener([&](PointerEventData&) { seen.push_back("click"); });
  // The script counts y downwards, hence In(). Two steps from x 600 to 660 give drag events at 630
  // and 660.
  script.Drag(0, In(Vec2(600, 360)), In(Vec2(660, 360)), 2);
  Frame(4);
  // The order matters as well as the content. No "click" is expected although the release is still
  // over Area, which covers x 490..790: a press that turned into a drag does not click.
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "drag 630", "drag 660", "up"}));
}

}  // namespace
}  // namespace engine::ui::test
