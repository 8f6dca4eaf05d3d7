// The panel manager's life cycle with templates from memory: made once, opened and shown at
// every opening, hidden and kept, closed and destroyed with its template released; close-all,
// one instance per type, pop-ups above common panels, the UI root across scenes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/EventLog.h"
#include "engine/panels/PanelManager.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/InputService.h"
#include "engine/serial/Document.h"
#include "engine/ui/Button.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/UiService.h"

namespace engine::panels {
namespace {

// One log shared by all the panels, so its order shows how the hooks of different panels
// interleave. The fixture clears it before each test and TakeLog empties it, so an expectation
// covers just the calls made since the last read.
std::vector<std::string> gLog;

// Writes a line such as "HomePanel.Open" for each hook. The log can't show whether the object was
// active during a hook, so OnOpen and OnShow also sample activeSelf; each opening overwrites the
// samples.
struct LoggedPanel : UIPanel {
  std::shared_ptr<UIPanelData> initData;
  bool activeAtOpen = false, activeAtShow = false;
  void Note(const char* what) { gLog.push_back(panelName() + "." + what); }
  void OnInit(const std::shared_ptr<UIPanelData>& data) override {
    initData = data;
    Note("Init");
  }
  void OnOpen(const std::shared_ptr<UIPanelData>&) override {
    activeAtOpen = object().activeSelf();
    Note("Open");
  }
  void OnShow() override {
    activeAtShow = object().activeSelf();
    Note("Show");
  }
  void OnHide() override { Note("Hide"); }
  void OnClose() override { Note("Close"); }
};
struct HomePanel : LoggedPanel {
  const char* TypeName() const override { return "HomePanel"; }
};
struct SettingPanel : LoggedPanel {
  const char* TypeName() const override { return "SettingPanel"; }
};
struct OfflinePanel : LoggedPanel {
  const char* TypeName() const override { return "OfflinePanel"; }
};
// Has no type name of its own and is left out of the fixture's registrations, so opening it by
// type has to fail.
struct UnregisteredPanel : LoggedPanel {};
// Hides and closes itself from its own hooks, as panels ending an animation do.
struct RestlessPanel : LoggedPanel {
  const char* TypeName() const override { return "RestlessPanel"; }
  // The base hook logs before the calls back into the manager, so a hook that was entered twice
  // would leave a second line in the log.
  void OnHide() override {
    LoggedPanel::OnHide();
    HideSelf();
    CloseSelf();
  }
  void OnClose() override {
    LoggedPanel::OnClose();
    CloseSelf();
  }
};
// The test that uses it compares pointers, so it checks that the very same object arrives at the
// hooks, not an equal one.
struct TipData : UIPanelData {
  std::string text;
};

// A full-screen panel with a button filling it.
std::string PanelDocument(const std::string& type, bool active = true) {
  // The type name serves both as the object's name and as its panel component. Anchors from 0 to 1
  // with a zero sizeDelta stretch the button over its parent, so a click at any point of the
  // screen reaches it. The brackets around the ternary are needed, as + binds tighter than ?:.
  return R"({"name": ")" + type + R"(", "active": )" + (active ? "true" : "false") + R"(, "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "Image"}, {"type": "Button"}, {"type": ")" + type + R"("}]})";
}

// GoogleTest builds a new fixture for each test, so the counters start empty and the loader is set
// anew, capturing the current fixture. Members are destroyed in reverse order, hence the maps
// stand before the App.
class Panels : public ::testing::Test {
 protected:
  Panels() {
    ui::RegisterUiComponents();
    ComponentRegistry::Get().Register<HomePanel>("HomePanel");
    ComponentRegistry::Get().Register<SettingPanel>("SettingPanel");
    ComponentRegistry::Get().Register<OfflinePanel>("OfflinePanel");
    ComponentRegistry::Get().Register<RestlessPanel>("RestlessPanel");
    gLog.clear();
    templates["HomePanel"] = PanelDocument("HomePanel");
    // The one template saved inactive; with it a test can tell whether OnOpen runs before or after
    // activation.
    templates["SettingPanel"] = PanelDocument("SettingPanel", false);
    templates["OfflinePanel"] = PanelDocument("OfflinePanel");
    templates["RestlessPanel"] = PanelDocument("RestlessPanel");
    templates["Broken"] = PanelDocument("HomePanel");  // its root holds another panel
    InputService::Get().SetBackend(&script);
    // Puts the middle of the screen at (640, 360), where the pointer tests click.
    ui::UiService::Get().SetScreenSize(Vec2(1280, 720));
    PanelManager::Get().SetTemplateLoader([this](const std::string& name) {
      PanelTemplate t;
      auto it = templates.find(name);
      // An unknown name gives back a template without a tree, which the manager reports as a
      // PanelError. The count comes after this line, so failed lookups are not counted as loads.
      if (it == templates.end()) return t;
      ++loads[name];
      t.tree = ReadObjectDocumentText(it->second, name + ".json");
      // The name is captured by value: the release runs when the panel closes, long after the
      // loader's reference parameter has ended.
      t.release = [this, name] { ++releases[name]; };
      return t;
    });
  }
  PanelManager& pm() { return PanelManager::Get(); }
  // Hands over the lines and leaves the log empty in one step.
  std::vector<std::string> TakeLog() { return std::exchange(gLog, {}); }
  using Log = std::vector<std::string>;

  // The loader's records outlive the App, which gives the open panels' templates back as it ends.
  std::map<std::string, std::string> templates;
  std::map<std::string, int> loads, releases;
  App app;
  InputScript script;
};

TEST_F(Panels, InitOnceOpenAndShowEveryTimeHideKeepsCloseDestroysAndReleases) {
  HomePanel& home = pm().Open<HomePanel>();
  EXPECT_EQ(TakeLog(), (Log{"HomePanel.Init", "HomePanel.Open", "HomePanel.Show"}));
  EXPECT_EQ(&pm().Open<HomePanel>(), &home) << "one instance per type";
  EXPECT_EQ(TakeLog(), (Log{"HomePanel.Open", "HomePanel.Show"}));

  pm().Hide<HomePanel>();
  // The log below holds a single Hide line, so the second call must not reach the hook.
  pm().Hide<HomePanel>();  // already hidden
  EXPECT_EQ(TakeLog(), (Log{"HomePanel.Hide"}));
  EXPECT_FALSE(home.object().activeSelf());
  EXPECT_EQ(pm().Get<HomePanel>(), &home) << "a hidden panel stays open";
  EXPECT_FALSE(pm().IsShown<HomePanel>());
  EXPECT_EQ(&pm().Open<HomePanel>(), &home);
  EXPECT_EQ(TakeLog(), (Log{"HomePanel.Open", "HomePanel.Show"}));
  EXPECT_TRUE(pm().IsShown<HomePanel>());
  // Three openings so far and one load: showing a kept panel again does not go back to the loader.
  EXPECT_EQ(loads["HomePanel"], 1);

  // Taken before closing, because the reference `home` dangles once the object is destroyed, while
  // the handle can still be asked.
  Handle<Object> object(&home.object());
  pm().Close<HomePanel>();
  EXPECT_EQ(TakeLog(), (Log{"HomePanel.Hide", "HomePanel.Close"})) << "closing hides first";
  EXPECT_EQ(pm().Get<HomePanel>(), nullptr);
  EXPECT_EQ(releases["HomePanel"], 1) << "the template goes back at once";
  EXPECT_TRUE(object.Alive()) << "the object goes at the end of the frame";
  app.RunFrame();
  EXPECT_FALSE(object.Alive());

  HomePanel& again = pm().Open<HomePanel>();
  EXPECT_EQ(TakeLog(), (Log{"HomePanel.Init", "HomePanel.Open", "HomePanel.Show"})) << "a new panel";
  EXPECT_EQ(loads["HomePanel"], 2);
  EXPECT_NE(&again, nullptr);
}

TEST_F(Panels, EveryChangeOfAPanelReachesTheEventLog) {
  std::vector<std::string> seen;
  const int listener = EventLog::AddListener([&seen](const nlohmann::json& e) {
    if (e["event"] == "panel") seen.push_back(e["name"].get<std::string>() + " " + e["action"].get<std::string>());
  });
  pm().Open<HomePanel>();
  // OnOpen and OnShow do run here, yet no event is expected: the event log records changes of
  // state, not calls.
  pm().Open<HomePanel>();  // already shown: nothing changes
  pm().Hide<HomePanel>();
  pm().Open<HomePanel>();  // shown again
  pm().Open<SettingPanel>();
  pm().Hide<SettingPanel>();
  // Newest first: SettingPanel is already hidden and gives just "close", then HomePanel gives
  // "hide" and "close".
  pm().CloseAll();  // a hidden panel closes without hiding again
  // The listener holds a reference to the local `seen`, so it has to go before the test returns.
  EventLog::RemoveListener(listener);
  EXPECT_EQ(seen, (std::vector<std::string>{"HomePanel open", "HomePanel hide", "HomePanel show", "SettingPanel open",
                                            "SettingPanel hide", "SettingPanel close", "HomePanel hide", "HomePanel close"}));
}

TEST_F(Panels, OpenRunsBeforeActivationAndShowAfter) {
  SettingPanel& set = pm().Open<SettingPanel>();  // its template is saved inactive
  EXPECT_FALSE(set.activeAtOpen);
  EXPECT_TRUE(set.activeAtShow);
  // This goes past the manager, so the panel still counts as shown while its object is inactive.
  // The next opening must again run OnOpen on the inactive object.
  set.object().SetActive(false);  // a panel may deactivate itself and stay open
  pm().Open<SettingPanel>();
  EXPECT_FALSE(set.activeAtOpen);
  EXPECT_TRUE(set.isShown());
  HomePanel& home = pm().Open<HomePanel>();  // saved active
  EXPECT_TRUE(home.activeAtOpen);
  pm().Open<HomePanel>();  // open again while shown
  EXPECT_TRUE(home.activeAtOpen);
}

TEST_F(Panels, DataReachesInitAndOpen) {
  auto data = std::make_shared<TipData>();
  data->text = "lockCarSelectTip";
  OfflinePanel& p = pm().Open<OfflinePanel>(PanelLevel::PopUp, data);
  EXPECT_EQ(p.initData, data);
  EXPECT_EQ(p.data(), data);
  EXPECT_EQ(p.level(), PanelLevel::PopUp);
  // Neither level nor data is passed, and the same instance is reused; its earlier data must not
  // linger.
  pm().Open<OfflinePanel>();
  EXPECT_EQ(p.data(), nullptr) << "each opening hands its own data";
}

TEST_F(Panels, CloseAllClosesNewestFirstAndHidesOnlyShownPanels) {
  pm().Open<HomePanel>();
  pm().Open<SettingPanel>();
  pm().Open<OfflinePanel>(PanelLevel::PopUp);
  pm().Hide<SettingPanel>();
  // Drops the lines of opening and hiding, so that the next read holds just what CloseAll does.
  TakeLog();
  pm().CloseAll();
  EXPECT_EQ(TakeLog(), (Log{"OfflinePanel.Hide", "OfflinePanel.Close", "SettingPanel.Close", "HomePanel.Hide", "HomePanel.Close"}));
  EXPECT_TRUE(pm().OpenPanels().empty());
  // Comparing the whole map also shows that nothing was released twice.
  EXPECT_EQ(releases, (std::map<std::string, int>{{"HomePanel", 1}, {"OfflinePanel", 1}, {"SettingPanel", 1}}));
  // Opening right after closing (as the loading screen is) makes a fresh panel.
  pm().Open<HomePanel>();
  EXPECT_EQ(TakeLog(), (Log{"HomePanel.Init", "HomePanel.Open", "HomePanel.Show"}));
  // The old HomePanel's object is destroyed at the end of this frame. The new panel of the same
  // type must not go with it.
  app.RunFrame();
  EXPECT_NE(pm().Get<HomePanel>(), nullptr);
}

TEST_F(Panels, PopUpsDrawAndTakePointersAboveCommonPanels) {
  OfflinePanel& pop = pm().Open<OfflinePanel>(PanelLevel::PopUp);
  HomePanel& home = pm().Open<HomePanel>();  // opened later, still below
  int popClicks = 0, homeClicks = 0;
  pop.object().GetComponent<ui::Button>()->onClick.AddListener([&] { ++popClicks; });
  home.object().GetComponent<ui::Button>()->onClick.AddListener([&] { ++homeClicks; });
  // Both buttons cover the whole screen, so the answer depends on the order of the levels alone.
  EXPECT_EQ(ui::UiService::Get().Raycast(Vec2(640, 360)), &pop.object());
  script.Click(Vec2(640, 360));
  app.RunFrames(3);
  EXPECT_EQ(popClicks, 1);
  EXPECT_EQ(homeClicks, 0);
  // With the pop-up hidden, the same click at the same point has to fall through to the panel
  // below.
  pm().Hide(pop);
  script.Click(Vec2(640, 360));
  app.RunFrames(3);
  EXPECT_EQ(homeClicks, 1);
  EXPECT_EQ(pop.object().parent(), &pm().levelRoot(PanelLevel::PopUp));
  EXPECT_EQ(home.object().parent(), &pm().levelRoot(PanelLevel::Common));
}

TEST_F(Panels, APanelClosingItselfFromItsButtonIsGoneAfterTheFrame) {
  HomePanel& home = pm().Open<HomePanel>();
  // The panel closes while its own button is still delivering the click, which is why the object
  // has to live on until the frame ends.
  home.object().GetComponent<ui::Button>()->onClick.AddListener([&home] { home.CloseSelf(); });
  Handle<Object> object(&home.object());
  script.Click(Vec2(100, 100));
  app.RunFrames(3);
  EXPECT_FALSE(object.Alive());
  EXPECT_EQ(pm().Get<HomePanel>(), nullptr);
  EXPECT_EQ(releases["HomePanel"], 1);
}

TEST_F(Panels, HooksThatHideOrCloseTheirOwnPanelRunOnce) {
  // The first pass enters through Hide, the second through Close. Both must end closed with the
  // same log, and each pass opens a fresh panel, which gives the two releases counted at the end.
  for (bool viaClose : {false, true}) {
    SCOPED_TRACE(viaClose);
    RestlessPanel& p = pm().Open<RestlessPanel>();
    Handle<Object> object(&p.object());
    TakeLog();
    if (viaClose) pm().Close(p);
    else pm().Hide(p);
    EXPECT_EQ(TakeLog(), (Log{"RestlessPanel.Hide", "RestlessPanel.Close"}));
    EXPECT_EQ(pm().Get<RestlessPanel>(), nullptr);
    app.RunFrame();
    EXPECT_FALSE(object.Alive());
  }
  EXPECT_EQ(releases["RestlessPanel"], 2);
}

TEST_F(Panels, TheUiRootAndItsPanelsOutliveSceneChanges) {
  HomePanel& home = pm().Open<HomePanel>();
  Scene& old = app.activeScene();
  Scene& next = app.CreateScene("Animation");
  // The new scene becomes active before the old one is unloaded, so there is an active scene
  // throughout.
  app.SetActiveScene(next);
  app.UnloadScene(old);
  app.RunFrame();
  EXPECT_EQ(pm().Get<HomePanel>(), &home);
  // Panels hang below this root, and it lives in the persistent scene, so unloading the scene they
  // were opened in does not touch them.
  EXPECT_EQ(pm().root().scene(), &app.persistentScene());
}

TEST_F(Panels, OpeningFailuresNameThePanel) {
  // `open` is generic so that each case can pass its own lambda. Returning without a throw is
  // recorded as a failure, and an exception of another type is not caught here, so it fails the
  // test too.
  const auto expectError = [&](auto open, const std::string& says) {
    try {
      open();
      ADD_FAILURE() << says;
    } catch (const PanelError& e) {
      EXPECT_NE(std::string(e.what()).find(says), std::string::npos) << e.what();
    }
  };
  expectError([&] { pm().Open("Missing"); }, "panel 'Missing': its template could not be loaded");
  // This template loads well but its root carries a HomePanel. The refusal therefore comes after
  // loading, and the template has to be given back.
  expectError([&] { pm().Open("Broken"); }, "panel 'Broken': the template's root has no 'Broken' panel");
  EXPECT_EQ(releases["Broken"], 1) << "a refused template is released";
  expectError([&] { pm().Open<UnregisteredPanel>(); }, "is not registered");
  // Comes after the cases that need the loader, as it takes the loader away for the rest of the
  // test.
  pm().SetTemplateLoader(nullptr);
  expectError([&] { pm().Open<HomePanel>(); }, "panel 'HomePanel': no template loader is set");
  EXPECT_TRUE(pm().OpenPanels().empty());
}

}  // namespace
}  // namespace engine::panels
