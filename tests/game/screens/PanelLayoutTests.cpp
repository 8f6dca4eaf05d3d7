// The panels of the scene flow and the game screen laid out at several window sizes from their
// templates: every button sits on screen (inside the safe area where the panel keeps to it), no
// two buttons overlap, none lies under the ad banner strip, and a press at a button's centre
// reaches that button (as a scripted click does).
#include "ScreensFixture.h"
#include "engine/panels/PanelManager.h"
#include "engine/sdk/AdPresenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "tests/support/FromContent.h"

namespace {

using engine::panels::PanelManager;
using engine::ui::UiRect;

class PanelLayoutTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    testsupport::LoadPanelsFromContent();
  }
};

bool Inside(const UiRect& inner, const UiRect& outer) {
  const float e = 0.5f;
  return inner.xMin() >= outer.xMin() - e && inner.yMin() >= outer.yMin() - e && inner.xMax() <= outer.xMax() + e &&
         inner.yMax() <= outer.yMax() + e;
}
bool Overlap(const UiRect& a, const UiRect& b) {
  return a.xMin() < b.xMax() - 0.5f && b.xMin() < a.xMax() - 0.5f && a.yMin() < b.yMax() - 0.5f && b.yMin() < a.yMax() - 0.5f;
}

void Collect(engine::Object& o, std::vector<engine::Object*>& out) {
  if (!o.activeInHierarchy()) return;
  // The widgets, and the home screen's title card that the mode buttons must keep clear of.
  if (o.GetComponent<engine::ui::Button>() || o.GetComponent<engine::ui::Slider>() || o.name() == "Logo") out.push_back(&o);
  for (std::size_t i = 0; i < o.transform().childCount(); ++i) Collect(o.transform().GetChild(i).object(), out);
}

TEST_F(PanelLayoutTest, EveryButtonIsOnScreenApartAndReachableAtEveryWindowSize) {
  struct Size {
    engine::Vec2 screen;
    UiRect safe;  // a notch on the left of a wide phone
  };
  const Size sizes[] = {
      {{1280, 720}, {{0, 0}, {1280, 720}}},
      {{1024, 768}, {{0, 0}, {1024, 768}}},
      {{2340, 1080}, {{90, 0}, {2250, 1080}}},
      {{800, 480}, {{0, 0}, {800, 480}}},
  };
  const char* panels[] = {"UIHomePanel", "UIGamePanel", "UISettingPanel", "UIGameOverPanel", "UIVectoryPanel", "UIOffLinePanel", "UILoadingPanel"};
  auto& ui = engine::ui::UiService::Get();
  for (const Size& s : sizes) {
    ui.SetScreenSize(s.screen);
    ui.SetSafeArea(s.safe);
    // The ad stand-in's banner strip, as the network shows it over every screen.
    engine::sdk::AdPresenter ads;
    ads.ShowBanner();
    Frames(1);
    ui.LayoutAll();
    engine::Object* strip = app->FindObject("BannerStrip");
    ASSERT_NE(strip, nullptr);
    const UiRect banner = strip->GetComponent<engine::ui::RectTransform>()->WorldRect();
    for (const char* name : panels) {
      SCOPED_TRACE(std::string(name) + " at " + std::to_string(int(s.screen.x)) + "x" + std::to_string(int(s.screen.y)));
      engine::panels::UIPanel& panel = PanelManager::Get().Open(name);
      Frames(2);  // the safe area fits at start; pop-ins end in 0.2 s
      app->RunSeconds(0.3);
      ui.LayoutAll();
      std::vector<engine::Object*> widgets;
      Collect(panel.object(), widgets);
      std::vector<UiRect> rects;
      for (engine::Object* w : widgets) {
        const UiRect r = w->GetComponent<engine::ui::RectTransform>()->WorldRect();
        EXPECT_TRUE(Inside(r, s.safe)) << w->name() << " off the safe screen";
        if (w->GetComponent<engine::ui::Button>() && w->name() != "Logo") {
          // The hit may be a part of the button (a hit area of its own), as the press goes to it.
          engine::Object* hit = ui.Raycast(r.position + r.size * 0.5f);
          engine::Object* part = hit;
          while (part && part != w) part = part->parent();
          EXPECT_EQ(part, w) << w->name() << " is covered at its centre by " << (hit ? hit->name() : "nothing");
        }
        EXPECT_FALSE(Overlap(r, banner)) << w->name() << " lies under the ad banner";
        for (std::size_t i = 0; i < rects.size(); ++i)
          EXPECT_FALSE(Overlap(r, rects[i])) << w->name() << " overlaps " << widgets[i]->name();
        rects.push_back(r);
      }
      EXPECT_FALSE(widgets.empty() && std::string(name) != "UILoadingPanel");
      PanelManager::Get().Close(panel);
      Frames(1);
    }
    ads.HideBanner();
    Frames(1);
  }
}

}  // namespace
