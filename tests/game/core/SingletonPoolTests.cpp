/*
 * Checks who owns and who keeps objects: the one instance of a scene singleton, objects marked to
 * outlive their scene, and pools that lend copies of a template. The fixtures build small object
 * trees in the app, act on them, and run a frame after destroying something before they look at
 * the result. Static state such as Counter::inits and DontDestroyOnload::isExist outlives a single
 * test, so it is reset before use. A last test covers finding objects by name and copying a pose.
 */
#include "GameTestFixture.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/Document.h"
#include "game/core/DontDestroyOnload.h"
#include "game/core/Finder.h"
#include "game/core/GObjPool.h"
#include "game/core/SceneSingleton.h"
#include "game/core/TransformExtensions.h"

namespace {
// inits is shared by all copies, so it shows how often OnInit ran in total, whichever copy it ran
// on.
struct Counter : SceneSingleton<Counter> {
  static inline int inits = 0;
  void OnInit() override { ++inits; }
};

// value is set on the template and read from a copy, which shows that the pool copies component
// data and not just the object.
struct Marker : engine::Component {
  int value = 0;
  static void Reflect(engine::TypeBuilder<Marker>& t) { t.Field("value", &Marker::value); }
};
}  // namespace

class SingletonTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Counter::inits = 0;
    engine::ComponentRegistry::Get().Register<Marker>("Marker");
  }
};

TEST_F(SingletonTest, InstanceCreatesOneNamedObjectInitialisedOnce) {
  Counter& a = Counter::Instance();
  Counter& b = Counter::Instance();
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(a.object().name(), "[Counter]");
  EXPECT_EQ(Counter::inits, 1);
  // Unloading a level does not touch the persistent scene, so the instance stays.
  EXPECT_EQ(a.object().scene(), &app->persistentScene()) << "kept across scene changes";
}

// The first component to arrive takes the slot. A later one stays alive as an ordinary component,
// but OnInit is not run for it, so the count stays at 1.
TEST_F(SingletonTest, ASecondCopyNeitherReplacesTheInstanceNorIsDestroyed) {
  engine::Object& first = app->CreateObject("first");
  Counter& one = first.AddComponent<Counter>();
  engine::Object& second = app->CreateObject("second");
  Counter& two = second.AddComponent<Counter>();
  app->RunFrame();
  EXPECT_EQ(&Counter::Instance(), &one);
  EXPECT_EQ(Counter::inits, 1);
  engine::Handle<engine::Object> h(second);
  EXPECT_TRUE(h.Alive());
  // Destroying the second copy leaves the slot with the first.
  app->Destroy(two.object());
  app->RunFrame();
  EXPECT_EQ(&Counter::Instance(), &one);
  // Destroying the instance frees the slot; the next request creates a new instance.
  app->Destroy(first);
  app->RunFrame();
  // Instance() would fill an empty slot by itself and hide what is being checked, so the getter
  // that does not create is asked first.
  EXPECT_EQ(Counter::InstanceNotAutoCreate(), nullptr);
  EXPECT_EQ(Counter::Instance().object().name(), "[Counter]");
  EXPECT_EQ(Counter::inits, 2);
}

// Only the first DontDestroyOnload marks its objects; a second one, as when a level is loaded
// again, finds isExist set. So keep1 survives the unloading of Level and keep2 goes with it.
TEST_F(SingletonTest, DontDestroyOnloadMarksOnlyOnce) {
  DontDestroyOnload::isExist = false;
  engine::Scene& level = app->CreateScene("Level");
  app->SetActiveScene(level);
  auto makeScene = [&](const char* keepName) {
    engine::Object& keep = app->CreateObject(keepName);
    // The holder is built outside any scene and its list is filled before PlaceTree puts it in, so
    // the component has its objects by the time it enters the scene.
    auto owned = std::make_unique<engine::Object>("holder");
    auto& comp = owned->AddComponent<DontDestroyOnload>();
    comp.DontDestroyObjects.emplace_back(&keep);
    engine::PlaceTree(std::move(owned));
    return engine::Handle<engine::Object>(keep);
  };
  auto kept = makeScene("keep1");
  auto notKept = makeScene("keep2");
  app->UnloadScene(level);
  EXPECT_TRUE(kept.Alive());
  EXPECT_FALSE(notKept.Alive());
}

class PoolTest : public SingletonTest {
 protected:
  void SetUp() override {
    SingletonTest::SetUp();
    parent = &app->CreateObject("pool");
    tmpl = &app->CreateObject("marker");
    tmpl->AddComponent<Marker>().value = 7;
  }
  engine::Object* parent = nullptr;
  engine::Object* tmpl = nullptr;
};

// The parent starts with three children, the prototype and two idle copies. The third GetObj finds
// none idle and makes the fourth child.
TEST_F(PoolTest, LifoReuseAndIgnoredDoubleRecycle) {
  GObjPool<Marker> pool(*parent, *tmpl->GetComponent<Marker>(), 2);
  EXPECT_EQ(parent->children().size(), 3u);
  EXPECT_EQ(parent->children()[0]->name(), "markerprototype");
  EXPECT_FALSE(pool.GetPrototype()->object().activeSelf());
  Marker* a = pool.GetObj();
  Marker* b = pool.GetObj();
  Marker* c = pool.GetObj();  // the stack is empty: a new copy
  EXPECT_EQ(c->value, 7);
  EXPECT_EQ(parent->children().size(), 4u);
  EXPECT_TRUE(a->object().activeSelf());
  pool.RecycleObj(*a);
  // If the second return were accepted, the same object would later be handed to two users. The
  // prototype is turned away too, so one object is idle, not three.
  pool.RecycleObj(*a);
  pool.RecycleObj(*pool.GetPrototype());
  EXPECT_EQ(pool.IdleCount(), 1u);
  pool.RecycleObj(*b);
  EXPECT_EQ(pool.GetObj(), b) << "last in, first out";
  EXPECT_EQ(pool.GetObj(), a);
}

TEST_F(PoolTest, PopListRecyclesEverythingAndCleanTouchesOnlyOwnCopies) {
  GObjPool_WithPopList<Marker> pool(*parent, *tmpl->GetComponent<Marker>(), 0);
  std::vector<Marker*> out{pool.GetObj(), pool.GetObj(), pool.GetObj()};
  EXPECT_EQ(pool.GetOutlist().size(), 3u);
  // One object wandered off under another parent.
  engine::Object& elsewhere = app->CreateObject("elsewhere");
  // The pool has to remember what it lent out, since looking through the parent's children would
  // miss this one.
  out[1]->transform().SetParent(&elsewhere.transform());
  pool.RecycleOutlist();
  EXPECT_TRUE(pool.GetOutlist().empty());
  EXPECT_EQ(pool.IdleCount(), 3u);
  EXPECT_EQ(out[1]->object().parent(), parent) << "recycling brings it home";

  engine::Object& foreign = app->CreateObject("foreign");
  foreign.transform().SetParent(&parent->transform());
  engine::Handle<engine::Object> foreignHandle(foreign);
  pool.CleanPool();
  app->RunFrame();
  EXPECT_TRUE(foreignHandle.Alive()) << "a child the pool did not make survives";
  EXPECT_TRUE(pool.GetPrototype() != nullptr);
  // The three copies are gone; the prototype and the foreign child remain.
  EXPECT_EQ(parent->children().size(), 2u);
}

// Cleaning must spare the prototype even when it is the only child. In the second pool the flag
// adds the template itself to the one copy made, which gives two idle objects; it is switched off
// and moved under the pool's parent.
TEST_F(PoolTest, CleanWithOnlyThePrototypeDoesNothingAndRecycleSpawnTakesTheTemplate) {
  GObjPool<Marker> empty(*parent, *tmpl->GetComponent<Marker>(), 0);
  empty.CleanPool();
  app->RunFrame();
  EXPECT_EQ(parent->children().size(), 1u);

  engine::Object& parent2 = app->CreateObject("pool2");
  GObjPool_WithPopList<Marker> pool(parent2, *tmpl->GetComponent<Marker>(), true, 1);
  EXPECT_EQ(pool.IdleCount(), 2u) << "the active template joins the idle copies";
  EXPECT_FALSE(tmpl->activeSelf());
  EXPECT_EQ(tmpl->parent(), &parent2);
}

// The lent copy is moved away first, so it survives when the parent is destroyed together with the
// prototype. From then on the pool can only pass this one copy round: Produce(2) adds nothing.
TEST_F(PoolTest, AfterItsParentIsGoneThePoolNeitherCrashesNorMakesCopies) {
  GObjPool_WithPopList<Marker> pool(*parent, *tmpl->GetComponent<Marker>(), 0);
  Marker* out = pool.GetObj();
  engine::Object& elsewhere = app->CreateObject("elsewhere");
  out->transform().SetParent(&elsewhere.transform());
  app->Destroy(*parent);
  app->RunFrame();
  pool.RecycleObj(*out);
  EXPECT_FALSE(out->object().activeSelf()) << "still taken back, where it stands";
  EXPECT_EQ(out->object().parent(), &elsewhere);
  EXPECT_TRUE(pool.GetOutlist().empty());
  EXPECT_EQ(pool.GetObj(), out) << "the copy it kept can be handed out again";
  EXPECT_EQ(pool.GetObj(), nullptr) << "without parent and prototype it makes none";
  pool.Produce(2);
  EXPECT_EQ(pool.IdleCount(), 0u);
}

TEST_F(PoolTest, FinderAndPoseCopy) {
  engine::Object& a = app->CreateObject("a");
  engine::Object& t = app->CreateObject("target");
  t.transform().SetParent(&a.transform());
  // The search includes the object it starts from, not just those below it.
  EXPECT_EQ(Finder::DeepFind(a, "a"), &a);
  EXPECT_EQ(Finder::DeepFind(a.transform(), "target"), &t);
  t.transform().SetPosition({3, 4, 5});
  t.transform().SetEulerAngles({0, 45, 0});
  TransformExtensions::EX_SetSelfToTarget(tmpl->transform(), t.transform());
  EXPECT_NEAR(glm::distance(tmpl->transform().position(), engine::Vec3(3, 4, 5)), 0.0f, 1e-5f);
  // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1, and
  // the sign is dropped.
  EXPECT_NEAR(std::abs(glm::dot(tmpl->transform().rotation(), t.transform().rotation())), 1.0f, 1e-5f);
}
