/*
 * Registers an overlay with the render service, and whenever that overlay is drawn runs the
 * registered passes against the frame's quad list. `sink_` points at that list only while the
 * passes run, so a Label call at another time is recorded but draws nothing. The colour and the
 * recorded labels are reset before the first pass.
 */
#include "engine/ui/ImmediateGui.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/RenderService.h"
#include "engine/render/text/TextLayout.h"
#include "engine/ui/UiGraphics.h"
#include "engine/ui/UiService.h"

namespace engine::ui {

ImmediateGui::ImmediateGui() {
  overlayId_ = RenderService::Get().AddOverlay(kOverlayOrder, [this](render::DrawList& list, render::PixelSize) {
    RunPasses(list.quads);
  });
}

ImmediateGui::~ImmediateGui() {
  // With no current app, or no render service left in it, there is nothing to unregister from.
  if (!App::HasCurrent()) return;
  if (RenderService* rs = App::Current().FindService<RenderService>()) rs->RemoveOverlay(overlayId_);
}

ImmediateGui& ImmediateGui::Get() { return App::Current().Service<ImmediateGui>(); }

int ImmediateGui::AddPass(Pass pass) {
  const int id = nextId_++;
  passes_.push_back({id, std::move(pass)});
  return id;
}

void ImmediateGui::RemovePass(int id) {
  std::erase_if(passes_, [id](const Entry& e) { return e.id == id; });
}

void ImmediateGui::RunPasses(std::vector<render::Quad2D>& quads) {
  drawn_.clear();
  color = render::Color(1.0f, 1.0f, 1.0f, 1.0f);
  sink_ = &quads;
  // A pass may add or remove passes: walk the ids as they were when the frame's pass began.
  std::vector<int> ids;
  for (const Entry& e : passes_) ids.push_back(e.id);
  for (int id : ids) {
    // A pass removed by an earlier one this frame is no longer found here and is skipped; one
    // added during the frame is not in `ids` and first runs next time.
    auto it = std::find_if(passes_.begin(), passes_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == passes_.end() || !it->fn) continue;
    // Calls a copy, because a pass that adds or removes passes changes `passes_` and could move or
    // destroy the function while it is running.
    Pass fn = it->fn;
    fn(*this);
  }
  sink_ = nullptr;
}

void ImmediateGui::Label(const GuiRect& rect, const std::string& text) {
  // Recorded before the checks below, so lastLabels() also lists labels that yield no quads, such
  // as empty or fully transparent ones.
  drawn_.push_back({rect, text, color});
  if (!sink_ || text.empty() || color.a <= 0.0f) return;
  RenderService& rs = RenderService::Get();
  UiGraphics& graphics = UiService::Get().graphics();
  graphics.Bind(rs.renderer(), rs.generation());
  render::GlyphAtlas* atlas = graphics.Glyphs();
  if (!atlas) return;
  render::TextStyle style;
  style.pixelSize = kLabelPixelSize;
  style.color = color;
  style.wrapWidth = rect.width;
  style.clip = render::PixelRect{static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
                                 static_cast<int>(std::ceil(rect.width)), static_cast<int>(std::ceil(rect.height))};
  render::TextLayout layout = render::LayoutText(*atlas, text, style, Vec2(rect.x, rect.y), Vec2(rect.width, 0.0f));
  for (render::Quad2D& q : layout.quads) {
    q.color = color;
    q.texture = atlas->Texture();
    q.clip = style.clip;
    sink_->push_back(q);
  }
}

}  // namespace engine::ui
