// The camera capture that writes the car thumbnails: where it writes, what it refuses, and that
// it reports file errors instead of stopping half-way.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/store/DataFolder.h"
#include "game/devtools/CaptureScreenshot.h"
#include "../../support/TestFolders.h"

namespace fs = std::filesystem;

// Runs the capture component on a bare App with one camera object and checks the PNG files it
// leaves on disk, its return value and its log lines. SetUp points the component at a project
// folder inside a scratch folder and diverts the log into `lines`, so a test can read the last
// message after each capture. Pictures are read back through the engine's own PNG decoder, which
// proves the file is complete and not merely present.
class CaptureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = testsupport::ScratchFolder();
    app = std::make_unique<engine::App>();
    engine::Object& eye = app->CreateObject("Eye");
    camera = &eye.AddComponent<engine::CameraComponent>();
    capture = &eye.AddComponent<CaptureScreenshot>();
    capture->captureCamera.Reset(camera);
    capture->projectFolder = folder / "project";
    // The view is copied into a string because it need not outlive the call.
    engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  void TearDown() override {
    // The sink holds this fixture, so it goes before the members it writes to.
    engine::Log::SetSink(nullptr);
    app.reset();
  }
  fs::path Thumbs() { return CaptureScreenshot::ThumbnailFolder(folder / "project"); }
  static engine::render::Image Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    std::string why;
    auto image = engine::render::DecodePng(bytes, 4096, why);
    // An undecodable file gives a default image, so a test fails on its size check instead of
    // dereferencing an empty result.
    return image ? *image : engine::render::Image{};
  }

  fs::path folder;
  std::unique_ptr<engine::App> app;
  // Both pointers belong to objects of `app` and dangle once it is reset.
  engine::CameraComponent* camera = nullptr;
  CaptureScreenshot* capture = nullptr;
  std::vector<std::string> lines;
};

TEST_F(CaptureTest, WritesTheNamedPictureIntoTheThumbnailFolderMadeOnFirstUseAndReplacesIt) {
  ASSERT_TRUE(capture->CaptureAndSaveScreenshot(256, 256, "x"));
  EXPECT_EQ(capture->filePathOut, (folder / "project" / "CarResData" / "CarModelImg").string());
  const auto first = Read(Thumbs() / "x.png");
  EXPECT_EQ(first.width, 256);
  EXPECT_EQ(first.height, 256);
  // A different size under the same name: the width read back tells which capture is on disk.
  ASSERT_TRUE(capture->CaptureAndSaveScreenshot(64, 32, "x"));
  const auto second = Read(Thumbs() / "x.png");
  EXPECT_EQ(second.width, 64) << "the second capture replaced the first";
  EXPECT_EQ(std::distance(fs::directory_iterator(Thumbs()), fs::directory_iterator{}), 1);
  EXPECT_EQ(lines.back(), "截图已保存到: " + (Thumbs() / "x.png").string());
  EXPECT_FALSE(camera->HasTargetTexture()) << "the camera draws where it drew before";
}

TEST_F(CaptureTest, WithoutAProjectFolderTheThumbnailsGoBesideTheDataFolder) {
  // With the data folder at build/data, the pictures are expected in build/CarResData, its
  // sibling.
  engine::DataFolder::SetReadOnly(folder / "build" / "data");
  capture->projectFolder.reset();
  ASSERT_TRUE(capture->CaptureAndSaveScreenshot(8, 8, "Car_1001"));
  EXPECT_TRUE(fs::exists(folder / "build" / "CarResData" / "CarModelImg" / "Car_1001.png"));
}

TEST_F(CaptureTest, RefusesNamesThatAreNotOnePlainFileName) {
  for (const std::string name : {"", ".", "..", "../Car", "a/b", "..\\x", "C:x"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(capture->CaptureAndSaveScreenshot(8, 8, name));
  }
  // A successful capture makes this folder, so its absence shows that a bad name is refused before
  // any directory is created.
  EXPECT_FALSE(fs::exists(folder / "project")) << "nothing written anywhere";
  EXPECT_FALSE(fs::exists(folder / "Car.png"));
}

TEST_F(CaptureTest, ReportsAMissingCameraAndFileErrors) {
  capture->captureCamera.Reset();
  EXPECT_FALSE(capture->CaptureAndSaveScreenshot(8, 8, "x"));
  EXPECT_EQ(lines.back(), "未设置捕获相机！");

  capture->captureCamera.Reset(camera);
  // The temporary stream closes at the end of the statement, so the file is on disk before the
  // capture. A plain file in the path stops directory creation even for root, which a permission
  // bit would not.
  std::ofstream(folder / "blocked") << "a file where the folder should be";
  capture->projectFolder = folder / "blocked";
  EXPECT_FALSE(capture->CaptureAndSaveScreenshot(8, 8, "x"));
  EXPECT_NE(lines.back().find("截图目录无法创建"), std::string::npos) << lines.back();
}
