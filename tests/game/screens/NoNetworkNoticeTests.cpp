// The scene's "no network" notice: built from a document (so by its registered name), its
// button quits the application, and only while the notice exists.
#include "ScreensFixture.h"
#include "engine/ui/Button.h"
#include "game/screens/UINoNetWorkPanel.h"

namespace {

class NoNetworkNoticeTest : public ScreensTest {
 protected:
  engine::Object& PlaceNotice() {
    return Place(R"({"name":"Canvas","components":[{"type":"Canvas"},{"type":"CanvasScaler","uiScaleMode":"ConstantPixelSize"}],
      "children":[{"name":"UINoNetWorkPanel","components":[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},
                                                           {"type":"UINoNetWorkPanel","button":{"ref":"UINoNetWorkPanel/button"}}],
        "children":[{"name":"button","components":[{"type":"RectTransform","sizeDelta":[300,120]},{"type":"Image"},{"type":"Button"}]}]}]})");
  }
  void ClickCentre() {
    script.PointerDown(0, In({640, 360}));
    Frames(1);
    script.PointerUp(0, In({640, 360}));
    Frames(1);
  }
};

TEST_F(NoNetworkNoticeTest, ItsButtonQuitsTheApplication) {
  engine::Object& canvas = PlaceNotice();
  ASSERT_NE(canvas.FindDeep("UINoNetWorkPanel")->GetComponent<UINoNetWorkPanel>(), nullptr);
  Frames(2);
  EXPECT_FALSE(app->quitRequested()) << "showing the notice quits nothing";
  ClickCentre();
  EXPECT_TRUE(app->quitRequested());
}

// A button that stays after the notice is gone no longer quits.
TEST_F(NoNetworkNoticeTest, TheButtonIsFreedWhenTheNoticeGoes) {
  engine::Object& canvas = PlaceNotice();
  Frames(1);
  app->Destroy(*canvas.FindDeep("UINoNetWorkPanel")->GetComponent<UINoNetWorkPanel>());
  Frames(1);
  ASSERT_NE(canvas.FindDeep("button"), nullptr);
  ClickCentre();
  EXPECT_FALSE(app->quitRequested());
}

}  // namespace
