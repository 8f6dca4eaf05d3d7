#pragma once
// The garage's colour picker: a hue strip and a saturation/value square, both drawn at run time,
// a marker on each and a preview. Pressing or dragging on the strip picks the hue, on the square
// the saturation (left to right) and value (bottom to top). Every change gives a colour with
// alpha 255, shows it and raises ChangeColorAction; the picker knows nothing of cars.
//
// Layout the mapping stands on: the strip's pivot is its left edge (local x 0 to width), the
// square's its top-left corner (x 0 to width, y -height to 0); the markers are placed from the
// same origins by their anchored positions.
#include <memory>

#include "engine/core/Component.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteSheet.h"
#include "game/core/Color32Cfg.h"
#include "game/core/Action.h"

class SelectColorPanel : public engine::Component {
 public:
  static constexpr int kStripWidth = 50, kStripHeight = 10;  // pixels of the strip's picture
  static constexpr int kSquareSize = 200;                    // pixels of the square's picture

  engine::Handle<engine::ui::Image> saturation;
  engine::Handle<engine::ui::Image> hue;
  engine::Handle<engine::ui::Image> alpha;  // nothing draws it or listens to it
  engine::Handle<engine::ui::Image> preImage;
  engine::Handle<engine::ui::RectTransform> point_Stauration;
  engine::Handle<engine::ui::RectTransform> point_Hue;
  engine::Handle<engine::ui::RectTransform> point_Alpha;
  engine::ui::SpritePtr saturation_Sprite;
  engine::ui::SpritePtr hue_Sprite;
  engine::ui::SpritePtr alpha_Sprite;
  cfg::Color32Cfg currentHue{255, 0, 0, 255};
  engine::Vec3 currentHueHsv{0.0f};
  float curAlpha = 255.0f;
  engine::Vec2 saturationPoint{0.0f};
  engine::Vec2 huePoint{0.0f};
  engine::Vec2 alphaPoint{0.0f};
  cfg::Color32Cfg currentSelectColor{255, 0, 0, 255};
  // The picked colour, components 0 to 1.
  Action<engine::Vec4> ChangeColorAction;

  const char* TypeName() const override { return "SelectColorPanel"; }
  static void Reflect(engine::TypeBuilder<SelectColorPanel>& t) {
    t.Field("saturation", &SelectColorPanel::saturation)
        .Field("hue", &SelectColorPanel::hue)
        .Field("alpha", &SelectColorPanel::alpha)
        .Field("preImage", &SelectColorPanel::preImage)
        .Field("point_Stauration", &SelectColorPanel::point_Stauration)
        .Field("point_Hue", &SelectColorPanel::point_Hue)
        .Field("point_Alpha", &SelectColorPanel::point_Alpha);
  }

  void InitPanelColor(const cfg::Color32Cfg& color) { SetValueByColor(color); }
  void SetValueByColor(const cfg::Color32Cfg& color);
  void SetHue(engine::ui::PointerEventData& eventData) { OnHueClick(eventData.position); }
  void SetSaturation(engine::ui::PointerEventData& eventData) { OnStaurationClick(eventData.position); }
  // Picks from a pointer at that screen point (pixels from the lower-left corner).
  void OnHueClick(engine::Vec2 screen);
  void OnStaurationClick(engine::Vec2 screen);
  void UpdateHue();
  void UpdateStauration();
  void UpdateColor();
  const cfg::Color32Cfg& GetSelectColor() const { return currentSelectColor; }

  // How many times a picture was uploaded anew (the square reuses one texture).
  std::size_t squareSheetsMade() const { return squareSheetsMade_; }

 protected:
  void Awake() override;

 private:
  // The laid-out size of an image's rectangle; zero when there is none.
  static engine::Vec2 SizeOf(const engine::Handle<engine::ui::Image>& image);

  std::shared_ptr<engine::ui::SpriteSheet> squareSheet_;
  std::shared_ptr<engine::ui::SpriteSheet> stripSheet_;
  std::size_t squareSheetsMade_ = 0;
};
