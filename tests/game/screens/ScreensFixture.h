#pragma once
// A headless game runtime with the UI on a fixed 1280 x 720 screen and scripted pointers.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/InputScript.h"
#include "engine/platform/InputService.h"
#include "engine/serial/Document.h"
#include "engine/ui/UiService.h"
#include "game/app/GameRunner.h"
#include "../core/GameTestFixture.h"

class ScreensTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    GameRunner::RegisterComponents();
    engine::InputService::Get().SetBackend(&script);
    engine::ui::UiService::Get().SetScreenSize(engine::Vec2(1280.0f, 720.0f));
  }
  engine::Object& Place(const std::string& json) {
    return engine::PlaceTree(engine::ReadObjectDocumentText(json, "test.json"));
  }
  // Pointer positions in UI screen pixels (y up); the script takes y down.
  static engine::Vec2 In(engine::Vec2 p) { return engine::Vec2(p.x, 720.0f - p.y); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) app->RunFrame();
  }
  engine::InputScript script;
};
