#pragma once
// A headless game runtime (UI on a 1280 x 720 screen, scripted input) with one of the
// developer test scenes read from the content folder into the active scene.
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/serial/Document.h"
#include "../screens/ScreensFixture.h"
#include "tests/support/SourceFiles.h"

class TestSceneTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
  }
  void TearDown() override {
    engine::Log::SetSink(nullptr);
    ScreensTest::TearDown();
  }
  void LoadTestScene(const std::string& name) {
    const auto file = std::filesystem::path(ROADTEST_SOURCE_DIR) / "content" / "scenes" / (name + ".json");
    engine::ReadSceneDocument(engine::ParseDocumentText(testsupport::ReadFile(file), file.string()), file.string(), app->activeScene());
  }
  template <class T>
  T& Find(const std::string& object) {
    engine::Object* o = app->FindObject(object);
    if (!o) throw std::runtime_error("no object " + object);
    T* t = o->GetComponent<T>();
    if (!t) throw std::runtime_error("no component on " + object);
    return *t;
  }
  std::vector<std::string> warnings;
};
