/*
 * Runs the garage's colour picker: a hue strip, a saturation and value square, and a marker on
 * each. A touch on the strip sets the pure hue and redraws the square; a touch on the square only
 * moves its marker. Both end in UpdateColor, which works out the colour from the current hue and
 * the square's marker and reports it through ChangeColorAction. SetValueByColor goes the other
 * way, placing the markers from a given colour.
 */
#include "game/garage/SelectColorPanel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/garage/ColorHSV.h"
#include "game/core/EventTriggerListener.h"

namespace {
void PutPixel(std::vector<std::uint8_t>& rgba, int width, int x, int rowFromTop, engine::Vec4 color) {
  // Four bytes per pixel, rows stored from the top: with width 4, x 1 and row 2 the offset is (2 *
  // 4 + 1) * 4 = 36.
  const std::size_t i = (static_cast<std::size_t>(rowFromTop) * width + x) * 4;
  const cfg::Color32Cfg c = ColorHSV::ToBytes(color);
  rgba[i] = c.R, rgba[i + 1] = c.G, rgba[i + 2] = c.B, rgba[i + 3] = 255;
}
}  // namespace

void SelectColorPanel::Awake() {
  engine::Log::Warning("加事件");
  if (saturation) {
    auto& square = EventTriggerListener::Get(saturation->object());
    // Press and drag share one handler, so a plain tap picks a colour just as a drag does.
    square.onDrag = [this](engine::ui::PointerEventData& e) { SetSaturation(e); };
    square.onDown = [this](engine::ui::PointerEventData& e) { SetSaturation(e); };
  }
  if (hue) {
    auto& strip = EventTriggerListener::Get(hue->object());
    strip.onDrag = [this](engine::ui::PointerEventData& e) { SetHue(e); };
    strip.onDown = [this](engine::ui::PointerEventData& e) { SetHue(e); };
  }
}

engine::Vec2 SelectColorPanel::SizeOf(const engine::Handle<engine::ui::Image>& image) {
  if (!image) return engine::Vec2(0.0f);
  auto* rt = image->object().GetComponent<engine::ui::RectTransform>();
  if (!rt) return engine::Vec2(0.0f);
  // The picker may be set before its panel has been drawn once: lay it out first.
  rt->UpdateLayoutUpwards();
  return rt->rect().size;
}

// Shows a given colour in the picker. The markers must be placed before UpdateColor, which reads
// the square's marker back to get saturation and value. Listeners of ChangeColorAction are called
// as well, as if the user had picked the colour. On a 200 by 200 square, saturation 0.75 and value
// 0.75 put the marker at (150, -50).
void SelectColorPanel::SetValueByColor(const cfg::Color32Cfg& color) {
  currentHue = color;
  curAlpha = color.A;
  currentHueHsv = ColorHSV::RGBToHSV(engine::Vec3(ColorHSV::ToFloats(color)));
  const engine::Vec2 strip = SizeOf(hue), square = SizeOf(saturation);
  if (point_Hue) point_Hue->SetAnchoredPosition({currentHueHsv.x * strip.x, 0.0f});
  if (point_Stauration)
    point_Stauration->SetAnchoredPosition({currentHueHsv.y * square.x, -square.y * (1.0f - currentHueHsv.z)});
  UpdateHue();
  UpdateStauration();
  UpdateColor();
}

void SelectColorPanel::OnHueClick(engine::Vec2 screen) {
  if (!hue) return;
  auto* rt = hue->object().GetComponent<engine::ui::RectTransform>();
  const engine::Vec2 size = SizeOf(hue);
  const auto local = rt ? rt->ScreenToLocal(screen) : std::nullopt;
  // Also keeps the division by size.x below from meeting a zero width.
  if (!local || size.x <= 0.0f) return;
  huePoint = *local;
  // A drag may run past the strip, so the marker stops at its ends. The right end gives hue 1,
  // which is the same red as hue 0 on the left.
  const float x = std::clamp(local->x, 0.0f, size.x);
  if (point_Hue) point_Hue->SetAnchoredPosition({x, 0.0f});
  // Stored at full saturation and value, so the hue can be read back from the bytes; a grey would
  // lose it.
  currentHue = ColorHSV::ToBytes(ColorHSV::HSVToRGB(x / size.x, 1.0f, 1.0f));
  currentHue.A = 255;
  UpdateStauration();
  UpdateColor();
}

void SelectColorPanel::OnStaurationClick(engine::Vec2 screen) {
  engine::Log::Warning("按下");
  if (!saturation) return;
  auto* rt = saturation->object().GetComponent<engine::ui::RectTransform>();
  const engine::Vec2 size = SizeOf(saturation);
  const auto local = rt ? rt->ScreenToLocal(screen) : std::nullopt;
  if (!local) return;
  saturationPoint = *local;
  // y runs from 0 at the top edge down to -size.y at the bottom, hence the limits.
  if (point_Stauration)
    point_Stauration->SetAnchoredPosition({std::clamp(local->x, 0.0f, size.x), std::clamp(local->y, -size.y, 0.0f)});
  UpdateColor();
}

void SelectColorPanel::UpdateColor() {
  const engine::Vec2 size = SizeOf(saturation);
  // A picker without a laid-out square has no colour to read from its marker.
  if (size.x <= 0.0f || size.y <= 0.0f || !point_Stauration) return;
  // A strip touch changes only currentHue, so its HSV form is worked out again before the hue is
  // used.
  currentHueHsv = ColorHSV::RGBToHSV(engine::Vec3(ColorHSV::ToFloats(currentHue)));
  const engine::Vec2 marker = point_Stauration->anchoredPosition();
  const float s = marker.x / size.x;
  // The marker's y is zero or negative, so the top edge gives value 1 and the bottom 0. On a
  // square 200 high, y = -50 gives -0.25 + 1 = 0.75.
  const float v = marker.y / size.y + 1.0f;
  cfg::Color32Cfg picked = ColorHSV::ToBytes(ColorHSV::HSVToRGB(currentHueHsv.x, s, v));
  picked.A = 255;
  currentSelectColor = picked;
  if (preImage) preImage->color = ColorHSV::ToFloats(picked);
  // Comes after currentSelectColor is set, so a listener that reads the field sees the same colour
  // it is passed.
  ChangeColorAction.Invoke(ColorHSV::ToFloats(picked));
}

void SelectColorPanel::UpdateHue() {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kStripWidth) * kStripHeight * 4);
  for (int i = 0; i < kStripWidth; ++i) {
    // The hue depends on the column alone, so it is computed once and copied down the rows. The
    // last column stops just short of hue 1.
    const engine::Vec4 c = ColorHSV::HSVToRGB(static_cast<float>(i) / kStripWidth, 1.0f, 1.0f);
    for (int row = 0; row < kStripHeight; ++row) PutPixel(rgba, kStripWidth, i, row, c);
  }
  // The sheet is made on the first call; later calls replace its pixels, and hue_Sprite goes on
  // referring to the same sheet.
  if (!stripSheet_) {
    stripSheet_ = engine::ui::SpriteSheet::FromPixels("SelectColorPanel.hue", kStripWidth, kStripHeight, std::move(rgba));
    hue_Sprite = stripSheet_->WholeSprite();
  } else {
    stripSheet_->SetPixels(std::move(rgba));
  }
  if (hue) hue->SetSprite(hue_Sprite);
}

void SelectColorPanel::UpdateStauration() {
  // Only the hue is used below: the square shows every saturation and value for it, whatever those
  // of currentHue are.
  currentHueHsv = ColorHSV::RGBToHSV(engine::Vec3(ColorHSV::ToFloats(currentHue)));
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kSquareSize) * kSquareSize * 4);
  for (int y = 0; y < kSquareSize; ++y) {
    const int rowFromTop = kSquareSize - 1 - y;  // row 0 of the square is its bottom
    // Saturation grows to the right and value upwards, matching how UpdateColor reads the marker.
    // Dividing by kSquareSize keeps both just under 1 at the far edges.
    for (int x = 0; x < kSquareSize; ++x)
      PutPixel(rgba, kSquareSize, x, rowFromTop,
               ColorHSV::HSVToRGB(currentHueHsv.x, static_cast<float>(x) / kSquareSize, static_cast<float>(y) / kSquareSize));
  }
  // One picture for the square, its pixels replaced on every redraw.
  if (!squareSheet_) {
    squareSheet_ = engine::ui::SpriteSheet::FromPixels("SelectColorPanel.saturation", kSquareSize, kSquareSize, std::move(rgba));
    saturation_Sprite = squareSheet_->WholeSprite();
    // Counts sheets created, not redraws, so for one picker it does not go past 1 while
    // squareSheet_ is kept.
    ++squareSheetsMade_;
  } else {
    squareSheet_->SetPixels(std::move(rgba));
  }
  if (saturation) saturation->SetSprite(saturation_Sprite);
}
