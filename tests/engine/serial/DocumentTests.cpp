/*
 * Reads object trees and scenes from JSON text and checks the fields, references, waking and
 * errors that result. A small component with plain fields and two handles is registered before
 * each test, so documents can name it. Reading an object document gives a detached tree owned by
 * the caller; PlaceTree takes that ownership and wakes its active components, and Instantiate
 * copies an object already placed. Scene documents are read straight into a scene and wake there.
 */
#include <gtest/gtest.h>

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/Document.h"

using namespace engine;

namespace {
// Covers the kinds of field under test: a number, a list, a handle to an object and a handle to a
// component. Both handles are written as a path to an object; for partner, the Spinner on that
// object is taken.
struct Spinner : Component {
  float speed = 1.0f;
  int awakeCount = 0;
  std::vector<int> steps;
  Handle<Object> target;
  Handle<Spinner> partner;
  // awakeCount is left out on purpose of the listed fields, so it stays a plain counter of Awake
  // calls on this one instance.
  static void Reflect(TypeBuilder<Spinner>& t) {
    t.Field("speed", &Spinner::speed).Field("steps", &Spinner::steps).Field("target", &Spinner::target).Field("partner", &Spinner::partner);
  }
  void Awake() override { ++awakeCount; }
};

struct DocumentTest : ::testing::Test {
  // Has to run before a document is read, since a type name that is not registered is an error. It
  // repeats for each test, so the same name is registered again within one run.
  void SetUp() override { ComponentRegistry::Get().Register<Spinner>("Spinner"); }
  App app;
};

// Reference paths start at the document's root, not at the object that holds them: Body's empty
// path leads back to Car, and so to Car's Spinner. Car and Body thus point at each other, which
// cannot be resolved until both exist.
const char* kCar = R"({
  "name": "Car", "tag": "Player", "layer": 8, "position": [1, 2, 3], "rotation": [0, 90, 0],
  "components": [ { "type": "Spinner", "speed": 2.5, "steps": [1, 2], "target": { "ref": "Body/Seat" },
                    "partner": { "ref": "Body" } } ],
  "children": [ { "name": "Body", "components": [ { "type": "Spinner", "partner": { "ref": "" } } ],
                  "children": [ { "name": "Seat", "active": false } ] } ]
})";
}  // namespace

TEST_F(DocumentTest, ReadsTreeFieldsAndReferencesWithoutWaking) {
  auto tree = ReadObjectDocumentText(kCar, "Car.json");
  auto* s = tree->GetComponent<Spinner>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->awakeCount, 0) << "a detached tree does not wake";
  EXPECT_FLOAT_EQ(s->speed, 2.5f);
  EXPECT_EQ(s->steps, (std::vector<int>{1, 2}));
  EXPECT_EQ(s->target.Get(), tree->FindPath("Body/Seat"));
  EXPECT_EQ(s->partner.Get(), tree->FindPath("Body")->GetComponent<Spinner>());
  EXPECT_EQ(tree->FindPath("Body")->GetComponent<Spinner>()->partner.Get(), s);
  EXPECT_EQ(tree->layer(), 8);
  // A turn of 90 degrees about y swings forward from +z to +x.
  EXPECT_NEAR(tree->transform().forward().x, 1.0f, 1e-5f);

  // Ownership moves into the placed tree here, so later lookups go through the returned reference
  // instead of tree.
  Object& placed = PlaceTree(std::move(tree));
  EXPECT_EQ(placed.GetComponent<Spinner>()->awakeCount, 1);
  EXPECT_FALSE(placed.FindPath("Body/Seat")->activeInHierarchy());
}

TEST_F(DocumentTest, ErrorsNameTheFileAndThePath) {
  struct Case {
    const char* doc;
    const char* expected;
  } cases[] = {
      {R"({"name":"A","components":[{"type":"Nope"}]})", "unknown component 'Nope'"},
      {R"({"name":"A","components":[{"type":"Spinner","sped":1}]})", "unknown field 'sped' of component 'Spinner'"},
      {R"({"name":"A","components":[{"type":"Spinner","target":{"ref":"Missing"}}]})", "reference to a missing object 'Missing'"},
      {R"({"name":"A","components":[{"type":"Spinner","speed":"fast"}]})", "expected a number"},
      {R"({"name":"A","colour":1})", "unknown key 'colour'"},
      {R"({"name":"A","children":[{"instance":"Wheel"}]})", "cannot instance 'Wheel'"},
      {R"({"name":"A",)", "not valid JSON"},
  };
  for (const auto& c : cases) {
    try {
      // No resolver is passed, which is why the "Wheel" instance among the cases must fail.
      ReadObjectDocumentText(c.doc, "panels/A.json");
      ADD_FAILURE() << "no error for " << c.doc;
    } catch (const DocumentError& e) {
      EXPECT_NE(std::string(e.what()).find("panels/A.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

TEST_F(DocumentTest, InstancedTemplatesTakeOverrides) {
  // Builds a new tree on each call, so the two wheels share no objects. A null result means the
  // address is unknown.
  TemplateResolver resolver = [](const std::string& address) -> std::unique_ptr<Object> {
    if (address != "Wheel") return nullptr;
    return ReadObjectDocumentText(R"({"name":"Wheel","components":[{"type":"Spinner","speed":7}]})", "Wheel.json");
  };
  auto tree = ReadObjectDocumentText(R"({"name":"Car","children":[
      {"instance":"Wheel","name":"FL","position":[-1,0,1]},
      {"instance":"Wheel","name":"FR","components":[{"type":"Spinner","speed":9}]}]})",
                                     "Car.json", resolver);
  EXPECT_FLOAT_EQ(tree->FindPath("FL")->GetComponent<Spinner>()->speed, 7.0f);
  EXPECT_FLOAT_EQ(tree->FindPath("FL")->transform().localPosition().x, -1.0f);
  // An override of a type the template already has changes that component instead of adding a
  // second: FR has one Spinner, at 9, while FL keeps the template's 7.
  EXPECT_EQ(tree->FindPath("FR")->GetComponents<Spinner>().size(), 1u);
  EXPECT_FLOAT_EQ(tree->FindPath("FR")->GetComponent<Spinner>()->speed, 9.0f);
}

TEST_F(DocumentTest, CopyRemapsInnerReferencesKeepsOuterOnesAndActiveState) {
  Object& outside = app.CreateObject("outside");
  auto tree = ReadObjectDocumentText(kCar, "Car.json");
  Object& original = PlaceTree(std::move(tree));
  // The one reference that leaves the tree; the copy has to keep pointing at this same object.
  original.FindPath("Body")->GetComponent<Spinner>()->target = Handle<Object>(outside);
  // Done after placing, so the original has already woken. The copy must still start from a count
  // of 0 and wake by itself once it is activated.
  original.SetActive(false);

  Object& copy = Instantiate(original);
  EXPECT_FALSE(copy.activeSelf());
  EXPECT_EQ(copy.GetComponent<Spinner>()->awakeCount, 0) << "an inactive copy does not wake";
  copy.SetActive(true);
  auto* s = copy.GetComponent<Spinner>();
  EXPECT_EQ(s->awakeCount, 1);
  EXPECT_EQ(s->target.Get(), copy.FindPath("Body/Seat")) << "inner reference points into the copy";
  EXPECT_EQ(copy.FindPath("Body")->GetComponent<Spinner>()->target.Get(), &outside);
  // The cycle is remapped too: the copied Body points at the copied root's Spinner, not the
  // original's.
  EXPECT_EQ(copy.FindPath("Body")->GetComponent<Spinner>()->partner.Get(), s);
  EXPECT_NEAR(copy.transform().position().y, 2.0f, 1e-6f);
}

TEST_F(DocumentTest, SceneDocumentsReferenceAcrossRoots) {
  Scene& scene = app.CreateScene("Level");
  // In a scene the first part of a path names a root. Gate refers to Car, which comes after it, so
  // references can be resolved just once the roots have been built.
  ReadSceneDocument(Json::parse(R"({"scene":"Level","roots":[
      {"name":"Gate","components":[{"type":"Spinner","target":{"ref":"Car/Body"}}]},
      {"name":"Car","children":[{"name":"Body"}]}]})"),
                    "Level.json", scene);
  ASSERT_EQ(scene.roots().size(), 2u);
  auto* s = scene.FindRoot("Gate")->GetComponent<Spinner>();
  // Awake has run although PlaceTree was not called.
  EXPECT_EQ(s->awakeCount, 1);
  EXPECT_EQ(s->target.Get(), scene.FindRoot("Car")->FindPath("Body"));
}
