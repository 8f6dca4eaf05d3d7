// The packer's content scan and build, and the package the build put in the data folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/AssetError.h"
#include "engine/assets/AtlasAsset.h"
#include "engine/assets/FileUtil.h"
#include "tests/engine/assets/AssetTestSupport.h"
#include "tools/bundlepack/ContentScanner.h"

namespace roadtest_test {
namespace {
using ::testing::HasSubstr;

// Only the signature is real PNG data. "pixels" is no image, so these tests hold as long as
// scanning, packing and unpacking leave the picture undecoded.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + "pixels";

class BundlePack : public AssetFixture {
 protected:
  // The base SetUp has to run first because it assigns root, from which both folders here are
  // derived. Car1001 sits in a subfolder to show that the scan descends while the address stays
  // the bare file name.
  void SetUp() override {
    AssetFixture::SetUp();
    content = root / "content";
    clips = root / "content-gen" / "clips";
    Write(content / "templates" / "CarBase.json", R"({"objects":[]})");
    Write(content / "templates" / "cars" / "Car1001.json", R"({"objects":[1]})");
    Write(content / "panels" / "UIHomePanel.json", R"({"panel":true})");
    Write(content / "scenes" / "Home.json", R"({"scene":"Home"})");
    Write(content / "atlases" / "GameUI.png", kPng);
    Write(content / "atlases" / "GameUI.json", R"({"sprites":[{"name":"a","x":0,"y":0,"w":4,"h":4}]})");
    // The length is given because the text contains zero bytes; without it the string would end
    // after the fifth byte. The sixteen are RIFF, a four-byte size, WAVE and data.
    Write(clips / "背景音乐.wav", std::string("RIFF\x04\0\0\0WAVEdata", 16));
  }

  static void Write(const fs::path& path, const std::string& text) { WriteFileAtomic(path, text); }

  // The version is left unset, so the build has to come up with one itself. The rebuild test
  // relies on this: equal content must give an equal version, changed content a different one.
  PackageBuildResult Pack() {
    auto scanned = bundlepack::ScanContent({content, clips});
    PackageBuildInput input;
    input.packageName = "DefaultPackage";
    input.key = kTestKey;
    input.groups = std::move(scanned.groups);
    return BuildBuiltin(input);
  }

  fs::path content;
  fs::path clips;
};

TEST_F(BundlePack, PacksEveryKindUnderItsFileNameAndLoadsBack) {
  auto build = Pack();
  // Six assets lie in five content folders, and each folder becomes one bundle; the two templates
  // share theirs.
  EXPECT_EQ(build.manifest.bundles.size(), 5u);
  const auto list = BuiltinFileList::Load(dataFolder / "BuildinFileManifest.json");
  ASSERT_EQ(list.BuildinFiles.size(), 5u);
  EXPECT_EQ(list.BuildinFiles[0].PackageName, "DefaultPackage");

  auto system = MakeSystem();
  auto& package = StartPackage(*system, Offline());
  struct Expect {
    const char* address;
    const char* type;
  } expected[] = {{"CarBase", "document"}, {"Car1001", "document"}, {"UIHomePanel", "document"},
                  {"Home", "scene"},       {"背景音乐", "clip"},    {"GameUI", "atlas"}};
  for (const auto& e : expected) {
    SCOPED_TRACE(e.address);
    auto handle = package.LoadAssetSync(e.address, e.type);
    EXPECT_TRUE(handle.Succeeded()) << handle.Error();
  }
  // Without a type the address alone must be enough to find the asset.
  EXPECT_EQ(Text(package.LoadAssetSync("Home").Bytes()), R"({"scene":"Home"})");
  auto atlas = AtlasAsset::Unpack(package.LoadAssetSync("GameUI").Bytes(), "GameUI");
  EXPECT_EQ(std::string(atlas.png.begin(), atlas.png.end()), kPng);
  EXPECT_THAT(atlas.rectsJson, HasSubstr("sprites"));
}

TEST_F(BundlePack, RebuildsOnlyWhatChangedAndDropsStaleBundles) {
  auto first = Pack();
  auto same = Pack();
  // Unchanged content must leave the data folder untouched, which also requires the build to give
  // the same bytes each time.
  EXPECT_EQ(same.filesWritten, 0);
  EXPECT_EQ(same.manifest.packageVersion, first.manifest.packageVersion);

  fs::remove(content / "scenes" / "Home.json");
  fs::remove_all(clips);  // a missing clips folder holds nothing
  auto next = Pack();
  EXPECT_EQ(next.manifest.bundles.size(), 3u);
  EXPECT_EQ(next.filesRemoved, 3);  // two bundles and the old manifest
  EXPECT_NE(next.manifest.packageVersion, first.manifest.packageVersion);
  // The file list has to shrink along with the bundles, because ListQuery answers from it and
  // would otherwise report removed files as built in.
  EXPECT_EQ(BuiltinFileList::Load(dataFolder / "BuildinFileManifest.json").BuildinFiles.size(), 3u);
}

TEST_F(BundlePack, BadContentNamesTheFile) {
  struct Case {
    const char* name;
    fs::path file;
    std::string text;
    const char* message;
  };
  // The second case puts CarBase.json under panels while templates already has one: folders do not
  // separate addresses, so the names clash.
  const std::vector<Case> cases = {
      {"bad JSON", content / "templates" / "Broken.json", "{oops", "not valid JSON"},
      {"address twice", content / "panels" / "CarBase.json", "{}", "is taken already"},
      {"sheet without rectangles", content / "atlases" / "CarModelImg.png", kPng, "without its rectangle list"},
      {"clip not WAV", clips / "tick.wav", "not a wav", "not a WAV file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Write(c.file, c.text);
    try {
      bundlepack::ScanContent({content, clips});
      ADD_FAILURE() << "scanned";
    } catch (const AssetError& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.file.filename().string()));
      EXPECT_THAT(e.what(), HasSubstr(c.message));
    }
    // Each broken file goes before the next case, otherwise the following scan could stop at the
    // earlier file and report the wrong name.
    fs::remove(c.file);
  }
}

// Sheets drawn at build time join the content's atlases in one group; their names share the
// address space with everything else.
TEST_F(BundlePack, DrawnSheetsArePackedBesideTheContentsAtlases) {
  const fs::path drawn = root / "content-gen" / "atlases";
  Write(drawn / "DriveControls.png", kPng);
  Write(drawn / "DriveControls.json", R"({"sprites":[{"name":"SteeringWheel","x":0,"y":0,"w":4,"h":4}]})");
  // The third folder is optional; the other tests leave it out and still scan.
  const auto scanned = bundlepack::ScanContent({content, clips, drawn});
  std::vector<std::string> atlases;
  for (const auto& group : scanned.groups)
    if (group.group == "atlases")
      for (const auto& asset : group.assets) atlases.push_back(asset.address);
  // Order is left open on purpose, as the test only cares that both folders feed the same group.
  EXPECT_THAT(atlases, ::testing::UnorderedElementsAre("GameUI", "DriveControls"));

  // GameUI now exists both in the content and among the drawn sheets. The scan must refuse it, not
  // let one sheet replace the other.
  Write(drawn / "GameUI.png", kPng);
  Write(drawn / "GameUI.json", R"({"sprites":[]})");
  // The inner catch checks the message and rethrows, so EXPECT_THROW can still check the type.
  // Without the bare throw the exception would end there and the outer check would fail.
  EXPECT_THROW(
      {
        try {
          bundlepack::ScanContent({content, clips, drawn});
        } catch (const AssetError& e) {
          EXPECT_THAT(e.what(), HasSubstr("is taken already"));
          throw;
        }
      },
      AssetError);
}

// The package the build made from content/ starts offline with the build's key.
TEST(BuiltDataFolder, DefaultPackageStartsOfflineAndEveryAddressLoads) {
  const char* data = std::getenv("ROADTEST_TEST_DATA");
  // This has to be a fatal check, since building a path from a null pointer on the next line would
  // be undefined behaviour.
  ASSERT_NE(data, nullptr);
  ASSERT_TRUE(fs::exists(fs::path(data) / "BuildinFileManifest.json"));
  AssetSystemSettings settings;
  settings.readOnlyDataFolder = data;
  // A fresh scratch folder keeps files cached by an earlier run from standing in for the built
  // ones.
  settings.persistentDataFolder = ScratchFolder();
  AssetSystem system(settings);
  auto& package = system.CreatePackage("DefaultPackage");
  InitializeParameters params;
  // The key comes from the build definition and must be the one the bundles were scrambled with;
  // with another key the bundle bytes would not parse.
  params.decryption = std::make_shared<XorDecryption>(static_cast<std::uint8_t>(ROADTEST_BUNDLE_KEY));
  auto init = package.InitializeAsync(params);
  ASSERT_TRUE(PumpUntil(system, [&] { return init->IsDone(); }));
  ASSERT_TRUE(init->Succeeded()) << init->Error();
  // Walking the manifest instead of a fixed list means new content is covered without touching
  // this test.
  for (const auto& bundle : package.Manifest()->bundles) {
    for (const auto& asset : bundle.assets) {
      auto handle = package.LoadAssetSync(asset.address, asset.type);
      EXPECT_TRUE(handle.Succeeded()) << handle.Error();
    }
  }
}

}  // namespace
}  // namespace roadtest_test
