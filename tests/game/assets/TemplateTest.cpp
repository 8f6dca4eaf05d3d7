// Templates and scenes from the package: building copies, templates instancing templates,
// the loops and bad documents that must fail cleanly, and objects that pull in a template.
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/SceneDocument.h"
#include "engine/serial/DocumentError.h"
#include "game/assets/ResLoader.h"
#include "game/assets/TemplateAssetReference.h"
#include "tests/game/assets/GameAssetsFixture.h"

namespace assettest {
namespace {
using engine::assets::ObjectTemplate;
using ::testing::HasSubstr;

// The packed documents refer to each other by address: the car instances the wheel twice, the
// scene instances the car, and two templates instance each other. Such references are followed
// when a copy is built, not when a document is loaded, which is why even the impossible ones load
// here.
class Templates : public GameAssetsTest {
 protected:
  void SetUp() override {
    GameAssetsTest::SetUp();
    content.Template("Wheel_1002", R"({"name": "Wheel_1002", "children": [{"name": "Rim"}]})");
    content.Template("Car_1001", R"({"name": "Car_1001", "children": [
        {"instance": "Wheel_1002", "name": "FL", "position": [-0.8, 0.3, 1.3]},
        {"instance": "Wheel_1002", "name": "FR", "position": [0.8, 0.3, 1.3]}]})");
    content.Template("LoopA", R"({"name": "A", "children": [{"instance": "LoopB"}]})");
    content.Template("LoopB", R"({"name": "B", "children": [{"instance": "LoopA"}]})");
    content.Template("Broken", R"({"name": "Broken", "children": [{"instance": "Missing"}]})");
    content.Template("Holder", R"({"name": "Holder",
        "components": [{"type": "TemplateAssetReference", "AssetGUID": "Wheel_1002"}]})");
    content.Scene("Animation", R"({"scene": "Animation", "roots": [{"name": "Ground"},
        {"instance": "Car_1001", "name": "DisplayCar"}]})");
    content.Pack(dataFolder, BundleStream::KEY);
    StartPackage();
  }

  // Hands out the decoded template without its handle, which stays with the loader until the
  // address is released. A failed load gives null.
  std::shared_ptr<ObjectTemplate> Template(const std::string& address) {
    auto handle = ResLoader::Instance().LoadAssestSync<ObjectTemplate>(address);
    return handle ? handle->Get<ObjectTemplate>() : nullptr;
  }
};

TEST_F(Templates, ACopyInstancesItsNestedTemplatesFromThePackage) {
  auto car = Template("Car_1001");
  ASSERT_NE(car, nullptr);
  engine::Object& first = car->Instantiate();
  // The second copy is placed under the first, so both trees can be looked at together.
  engine::Object& second = car->Instantiate(&first.transform());
  for (engine::Object* copy : {&first, &second}) {
    // The first copy has FL, FR and the second copy as children, which makes 3. The second has
    // only its two wheels.
    ASSERT_EQ(copy->children().size(), copy == &first ? 3u : 2u);
    engine::Object* fl = copy->FindPath("FL");
    ASSERT_NE(fl, nullptr);
    EXPECT_NE(fl->FindPath("Rim"), nullptr) << "the wheel's own children come along";
    // The position comes from the car's entry for this wheel and not from the wheel template,
    // which gives none.
    EXPECT_FLOAT_EQ(fl->transform().localPosition().x, -0.8f);
    EXPECT_TRUE(fl->activeInHierarchy());
  }
  EXPECT_NE(first.FindPath("FL"), second.FindPath("FL")) << "each copy is its own tree";

  ResLoader::Instance().ReleaseAsset("Car_1001");
  // The template is shared, so the pointer held here keeps it usable after the release.
  EXPECT_NE(car->Instantiate().FindPath("FR"), nullptr) << "the template outlives its released handle";
}

TEST_F(Templates, LoopsAndMissingTemplatesFailNamingTheTemplates) {
  struct Case {
    const char* address;
    std::vector<std::string> mentions;
  };
  for (const Case& c : {Case{"LoopA", {"LoopA -> LoopB -> LoopA", "instances itself"}},
                        Case{"Broken", {"Missing", "no asset at address"}}}) {
    SCOPED_TRACE(c.address);
    auto tmpl = Template(c.address);
    // Loading has to succeed, so that the error below can only come from building the copy.
    ASSERT_NE(tmpl, nullptr);
    try {
      tmpl->Instantiate();
      // Reached only if Instantiate returned. Without it a build that wrongly succeeded would pass
      // unnoticed.
      ADD_FAILURE() << "built a template that cannot be built";
    } catch (const engine::DocumentError& e) {
      // For the loop the message has to give the whole path back to where it began, so that
      // whoever edits the documents can see which link closes it.
      for (const auto& m : c.mentions) EXPECT_THAT(e.what(), HasSubstr(m));
    }
  }
}

// The component loads its template by AssetGUID and owns that handle for as long as its object
// lives.
TEST_F(Templates, AReferenceObjectBuildsItsTemplateAsAChildAndReleasesItWhenGone) {
  auto holder = Template("Holder");
  ASSERT_NE(holder, nullptr);
  engine::Object& object = holder->Instantiate();
  auto* reference = object.GetComponent<TemplateAssetReference>();
  ASSERT_NE(reference, nullptr);
  EXPECT_EQ(reference->AssetGUID, "Wheel_1002");
  // The child appears some frames after the object, since the template is loaded in the
  // background. It is found under the template's own name.
  ASSERT_TRUE(RunUntil([&] { return object.FindPath("Wheel_1002") != nullptr; }, 10));
  EXPECT_NE(object.FindPath("Wheel_1002/Rim"), nullptr);
  // Copied before the object is destroyed, because the component cannot be asked afterwards.
  auto handle = reference->_handle;
  EXPECT_TRUE(handle.IsValid());
  app->Destroy(object);
  app->RunFrame();
  EXPECT_FALSE(handle.IsValid()) << "released with its object";
}

TEST_F(Templates, ASceneDocumentBuildsIntoASceneThatReleaseSceneUnloads) {
  auto& loader = ResLoader::Instance();
  auto handle = loader.LoadSceneAsync("Animation");
  // The second request is made before any frame has run, so it must join the load in progress.
  EXPECT_TRUE(loader.LoadSceneAsync("Animation") == handle) << "one scene handle per address";
  ASSERT_TRUE(RunUntil([&] { return handle.IsDone(); }, 10));
  auto document = handle.Get<engine::assets::SceneDocument>();
  ASSERT_NE(document, nullptr) << handle.Error();
  // The loader only supplies the document. Making the scene and building into it is up to the
  // caller, yet ReleaseScene takes away both the scene and the handle.
  engine::Scene& scene = app->CreateScene(document->SceneName());
  document->Build(scene);
  EXPECT_NE(app->FindObject("DisplayCar"), nullptr);

  auto released = RunToEnd(loader.ReleaseScene("Animation"), 5);
  EXPECT_EQ(released->error, "");
  EXPECT_EQ(app->FindScene("Animation"), nullptr);
  EXPECT_FALSE(handle.IsValid());
}

}  // namespace
}  // namespace assettest
