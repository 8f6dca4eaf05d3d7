#pragma once
// The immediate-mode drawing pass: once per drawn frame, after the canvases, every registered
// pass runs and may draw labels; a label shows for that frame only, over everything else.
// Developer overlays use it (a frame-rate label) where a canvas would be too much.
//
// Rectangles are screen pixels from the top-left corner, y down. `color` starts each frame
// white and holds for the labels drawn after it is set, across passes.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTypes.h"

namespace engine::ui {

struct GuiRect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;  // pixels, top-left corner, y down
};

class ImmediateGui : public AppService {
 public:
  // After the UI's canvases among the render service's overlays.
  static constexpr int kOverlayOrder = 100;
  static constexpr float kLabelPixelSize = 20.0f;  // px, the label font's em size

  ImmediateGui();
  ~ImmediateGui() override;
  static ImmediateGui& Get();

  using Pass = std::function<void(ImmediateGui& gui)>;
  // Returns an id for RemovePass; passes run in the order they were added.
  int AddPass(Pass pass);
  void RemovePass(int id);

  render::Color color{1.0f, 1.0f, 1.0f, 1.0f};
  // A label: `text` from the rectangle's top-left corner, wrapped at its width, clipped to it.
  void Label(const GuiRect& rect, const std::string& text);

  struct DrawnLabel {
    GuiRect rect;
    std::string text;
    render::Color color;
  };
  // The labels of the last drawn frame, in drawing order (tests and tools read them).
  const std::vector<DrawnLabel>& lastLabels() const { return drawn_; }

 private:
  void RunPasses(std::vector<render::Quad2D>& quads);

  struct Entry {
    int id;
    Pass fn;
  };
  std::vector<Entry> passes_;
  int nextId_ = 1;
  int overlayId_ = 0;
  std::vector<DrawnLabel> drawn_;
  std::vector<render::Quad2D>* sink_ = nullptr;  // the frame's quads while the passes run
};

}  // namespace engine::ui
