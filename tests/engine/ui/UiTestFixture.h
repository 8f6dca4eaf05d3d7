#pragma once
// A headless runtime with a UI: a fixed 1280 x 720 screen, scripted input and helpers to build
// UI trees from JSON and to read back the quads a frame would draw.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/App.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/InputService.h"
#include "engine/render/NullRenderer.h"
#include "engine/serial/Document.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/UiService.h"

namespace engine::ui::test {

inline constexpr float kScreenW = 1280.0f;
inline constexpr float kScreenH = 720.0f;

class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    RegisterUiComponents();
    InputService::Get().SetBackend(&script);
    UiService::Get().SetScreenSize(Vec2(kScreenW, kScreenH));
  }

  // Builds a document and places it at the scene root, where it wakes.
  Object& Place(const std::string& json) { return PlaceTree(ReadObjectDocumentText(json, "test.json")); }

  // Input positions are screen pixels, y up, as the UI sees them; the script wants y down.
  static Vec2 In(Vec2 screen) { return Vec2(screen.x, kScreenH - screen.y); }
  void Down(int id, Vec2 screen) { script.PointerDown(id, In(screen)); }
  void Move(int id, Vec2 screen) { script.MovePointer(id, In(screen)); }
  void Up(int id, Vec2 screen) { script.PointerUp(id, In(screen)); }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) app.RunFrame();
  }
  // Presses and releases in two frames.
  void Tap(int id, Vec2 screen) {
    Down(id, screen);
    Frame();
    Up(id, screen);
    Frame();
  }

  // The quads the UI adds for one picture of the screen.
  const render::DrawList& Draw() {
    list.Clear();
    UiService::Get().BuildQuads(list, render::PixelSize{static_cast<int>(kScreenW), static_cast<int>(kScreenH)}, renderer);
    return list;
  }

  App app;
  InputScript script;
  render::NullRenderer renderer{render::PixelSize{1280, 720}};
  render::DrawList list;
};

// A canvas of one unit per pixel, for tests that want plain pixel numbers.
inline const char* kPixelCanvas = R"("components": [{"type": "Canvas"},
    {"type": "CanvasScaler", "uiScaleMode": "ConstantPixelSize", "scaleFactor": 1}])";

}  // namespace engine::ui::test
