// Sprites by atlas and name, the late-binding atlas requests, and atlases that cannot load.
#include "engine/assets/SpriteAtlasRequests.h"
#include "tests/game/assets/GameAssetsFixture.h"

namespace assettest {
namespace {
using engine::assets::SpriteRect;
using ::testing::HasSubstr;

// Pixels are written with red in the highest byte and alpha in the lowest, so 0x0000FFFF is no
// red, no green, full blue and opaque.
constexpr std::uint32_t kRed = 0xFF0000FF;
constexpr std::uint32_t kBlue = 0x0000FFFF;

// The package holds one good atlas and three that must fail, each for its own reason. SetUp packs
// but does not start it, because the first test needs the time before the start.
class SpriteToolTest : public GameAssetsTest {
 protected:
  void SetUp() override {
    GameAssetsTest::SetUp();
    SpriteTool::InitSelf();
    content.Atlas("GameUI", 8, 4, {{"red", SpriteRect{0, 0, 4, 4}}, {"blue", SpriteRect{4, 0, 4, 4}}},
                  [](int x, int) { return x < 4 ? kRed : kBlue; });
    // The rectangle begins at x 2 and is 4 wide, so it ends at 6 on a sheet only 4 wide.
    content.Atlas("Outside", 4, 4, {{"wide", SpriteRect{2, 0, 4, 4}}}, [](int, int) { return kRed; });
    content.Atlas("Twice", 4, 4, {{"a", SpriteRect{0, 0, 1, 1}}, {"a", SpriteRect{1, 1, 1, 1}}},
                  [](int, int) { return kRed; });
    // The first eight bytes are a genuine PNG signature, so a check of the signature alone would
    // let this file through.
    content.Raw("content/atlases/Garbled.png", std::string("\x89PNG\r\n\x1a\n", 8) + "not really an image");
    content.Raw("content/atlases/Garbled.json", R"({"sprites": []})");
    content.Pack(dataFolder, BundleStream::KEY);
  }
};

TEST_F(SpriteToolTest, BeforeThePackageStartsAtlasRequestsAnswerNoneAndNothingIsKept) {
  EXPECT_EQ(engine::assets::SpriteAtlasRequests::Request(SpriteTool::GameUI), nullptr);
  EXPECT_EQ(SpriteTool::GetGameUISprite("red"), nullptr);
  // An unanswered request must leave no entry, and the sprite is found once the package runs.
  EXPECT_TRUE(SpriteTool::_mAtlasDict.empty());
  EXPECT_TRUE(log->Has("请求加载图集资源GameUI"));

  StartPackage();
  EXPECT_NE(SpriteTool::GetGameUISprite("red"), nullptr) << "answered once the package runs";
}

TEST_F(SpriteToolTest, SpritesComeFromTheirAtlasWithTheirRectanglesAndPixels) {
  StartPackage();
  auto atlas = engine::assets::SpriteAtlasRequests::Request(SpriteTool::GameUI);
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(SpriteTool::_mAtlasDict.at("GameUI"), atlas);
  EXPECT_EQ(atlas->Width(), 8);
  EXPECT_EQ(atlas->SpriteCount(), 2u);

  auto blue = SpriteTool::GetSprite("blue", SpriteTool::GameUI);
  ASSERT_NE(blue, nullptr);
  EXPECT_EQ(blue->atlas, atlas) << "the atlas is loaded once and kept";
  EXPECT_EQ(blue->rect.x, 4);
  EXPECT_EQ(blue->rect.width, 4);
  // The rectangle starts at (4, 0), the first column the painter above fills with blue, so an
  // origin off by one column to the left would show red.
  EXPECT_EQ(blue->atlas->PixelAt(blue->rect.x, blue->rect.y), kBlue);
  EXPECT_EQ(atlas->PixelAt(0, 3), kRed);
  EXPECT_EQ(SpriteTool::GetGameUISprite("green"), nullptr);
}

TEST_F(SpriteToolTest, AnAtlasThatFailsToLoadIsTriedAgainOnTheNextUse) {
  StartPackage();
  EXPECT_EQ(SpriteTool::GetCarModelImgSprite("Car_1001"), nullptr);
  ASSERT_TRUE(SpriteTool::_mAtlasDict.count("CarModelImg"));
  EXPECT_EQ(SpriteTool::_mAtlasDict.at("CarModelImg"), nullptr) << "the entry holds no atlas";
  EXPECT_EQ(SpriteTool::GetCarModelImgSprite("Car_1001"), nullptr);
  // Two failures for two calls: the empty entry does not count as loaded, so the second call tries
  // again.
  EXPECT_EQ(log->CountPrefix("图集加载失败：CarModelImg"), 2);
}

TEST_F(SpriteToolTest, MalformedAtlasesFailTheirLoadNamingTheAtlas) {
  StartPackage();
  struct Case {
    const char* address;
    const char* says;
  };
  for (const Case c : {Case{"Outside", "sprite 'wide' (2,0 4 x 4) does not lie inside the 4 x 4 sheet"},
                       Case{"Twice", "sprite 'a' is listed twice"}, Case{"Garbled", "not a PNG image"}}) {
    SCOPED_TRACE(c.address);
    auto handle = Package().LoadAssetSync(c.address, "atlas");
    EXPECT_FALSE(handle.Succeeded());
    EXPECT_THAT(handle.Error(), HasSubstr(std::string("atlas '") + c.address + "'"));
    EXPECT_THAT(handle.Error(), HasSubstr(c.says));
    // Atlas Twice does have a sprite named "a", yet the answer is null, because a malformed atlas
    // is refused whole.
    EXPECT_EQ(SpriteTool::GetSprite("a", c.address), nullptr);
  }
}

}  // namespace
}  // namespace assettest
