/*
 * Pins down the life of objects and components: when callbacks run, how activation and destruction
 * pass down the hierarchy, how lookups walk it, and what outlives a scene or a shutdown. Recorder
 * components write their callbacks to a journal which the tests compare as a whole, so an extra or
 * missing call fails as surely as a wrong order. Handles show whether an object still exists
 * without keeping it alive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/App.h"

using namespace engine;

namespace {
// Records its callbacks into a shared journal.
struct Recorder : Component {
  // Not owned; it must outlive the component, which logs even while being destroyed.
  std::vector<std::string>* journal = nullptr;
  std::string id;
  Recorder(std::vector<std::string>* j, std::string i) : journal(j), id(std::move(i)) {}
  void Log(const char* what) { journal->push_back(id + ":" + what); }
  void Awake() override { Log("awake"); }
  void OnEnable() override { Log("enable"); }
  void Start() override { Log("start"); }
  void Update() override { Log("update"); }
  void OnDisable() override { Log("disable"); }
  void OnDestroy() override { Log("destroy"); }
  void OnApplicationQuit() override { Log("quit"); }
};
}  // namespace

TEST(Object, CallbackOrderThroughActivationAndDestruction) {
  std::vector<std::string> j;  // outlives the App, whose end runs destroy callbacks
  App app;
  Object& o = app.CreateObject("o");
  o.AddComponent<Recorder>(&j, "a");
  EXPECT_EQ(j, (std::vector<std::string>{"a:awake", "a:enable"}));
  app.RunFrame();
  // Awake and OnEnable ran inside AddComponent, while Start waits for the first frame and comes
  // just before the first Update.
  EXPECT_EQ(j, (std::vector<std::string>{"a:awake", "a:enable", "a:start", "a:update"}));
  j.clear();
  o.SetActive(false);
  app.RunFrame();
  o.SetActive(true);
  app.RunFrame();
  // The frame spent inactive adds nothing, and activation repeats OnEnable but neither Awake nor
  // Start.
  EXPECT_EQ(j, (std::vector<std::string>{"a:disable", "a:enable", "a:update"}));
  j.clear();
  Handle<Object> h(o);
  app.Destroy(o);
  EXPECT_TRUE(h.Alive()) << "destruction waits for the end of the frame";
  app.RunFrame();
  EXPECT_FALSE(h.Alive());
  // The object still gets its Update in the frame that ends with its destruction.
  EXPECT_EQ(j, (std::vector<std::string>{"a:update", "a:disable", "a:destroy"}));
}

TEST(Object, ComponentOnInactiveObjectWakesOnFirstActivation) {
  std::vector<std::string> j;  // outlives the App, whose end runs destroy callbacks
  App app;
  Object& o = app.CreateObject("o");
  o.SetActive(false);
  o.AddComponent<Recorder>(&j, "a");
  EXPECT_TRUE(j.empty());
  app.RunFrame();
  EXPECT_TRUE(j.empty());
  o.SetActive(true);
  // No Start yet, since no frame has run since the activation.
  EXPECT_EQ(j, (std::vector<std::string>{"a:awake", "a:enable"}));
}

TEST(Object, ChildrenFollowParentActivationAndDestruction) {
  std::vector<std::string> j;  // outlives the App, whose end runs destroy callbacks
  App app;
  Object& parent = app.CreateObject("p");
  Object& child = app.CreateObject("c");
  child.transform().SetParent(&parent.transform());
  child.AddComponent<Recorder>(&j, "c");
  parent.SetActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  // The child's own flag stays set; only its effective state follows the parent.
  EXPECT_TRUE(child.activeSelf());
  Handle<Object> hc(child);
  app.DestroyImmediate(parent);
  EXPECT_FALSE(hc.Alive());
  // "disable" appears once: the child was already disabled through its parent, so destruction does
  // not repeat it.
  EXPECT_EQ(j, (std::vector<std::string>{"c:awake", "c:enable", "c:disable", "c:destroy"}));
}

TEST(Object, FindDeepIsDepthFirstParentBeforeChildren) {
  App app;
  Object& root = app.CreateObject("root");
  auto add = [&](Object& parent, const char* name) -> Object& {
    Object& o = app.CreateObject(name);
    o.transform().SetParent(&parent.transform());
    return o;
  };
  Object& a = add(root, "a");
  Object& b = add(root, "b");
  // This target lies one level deeper than the one under b, so a breadth-first search would return
  // the other and fail the check below.
  Object& deepInA = add(add(a, "x"), "target");
  add(b, "target");
  EXPECT_EQ(root.FindDeep("root"), &root);
  EXPECT_EQ(root.FindDeep("target"), &deepInA);
  EXPECT_EQ(root.FindDeep("missing"), nullptr);
  // The path starts at the root's children and leaves out the root's own name.
  EXPECT_EQ(root.FindPath("a/x/target"), &deepInA);
}

TEST(Object, PersistentRootsSurviveSceneUnload) {
  App app;
  Scene& level = app.CreateScene("Level");
  // Made active first so that the two objects below are created in this scene and would both go
  // with it.
  app.SetActiveScene(level);
  Object& keep = app.CreateObject("keep");
  Object& drop = app.CreateObject("drop");
  Handle<Object> hk(keep), hd(drop);
  app.MarkPersistent(keep);
  app.UnloadScene(level);
  EXPECT_TRUE(hk.Alive());
  EXPECT_FALSE(hd.Alive());
  // Marking an object persistent moves it into another scene, which is why the unload passes it
  // by.
  EXPECT_EQ(keep.scene(), &app.persistentScene());
}

TEST(Object, ShutdownRunsQuitCallbacksOnce) {
  std::vector<std::string> j;
  App app;
  app.CreateObject("o").AddComponent<Recorder>(&j, "a");
  int calls = 0;
  app.AddQuitCallback([&] { ++calls; });
  app.Shutdown();
  app.Shutdown();
  EXPECT_EQ(calls, 1);
  // Quit is the last entry because Shutdown itself does not destroy the object; that happens when
  // the App ends.
  EXPECT_EQ(j.back(), "a:quit");
}
