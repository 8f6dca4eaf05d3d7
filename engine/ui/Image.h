#pragma once
// A picture: a sprite from an atlas, or a plain colour when it has none, stretched over its
// rectangle. A filled image shows only the share `fillAmount` (loading bars, gauges).
// In documents a sprite is named by "atlas" and "sprite" (and the type is "imageType", since
// "type" names the component); the UI service's sprite resolver finds the sprite when the
// image is first drawn. Code can show a renderer texture instead (a camera's render texture,
// for a live view), with the texture coordinates of its corners.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/PlacedQuads.h"
#include "engine/ui/SpriteSheet.h"

namespace engine::ui {

class Image : public Graphic {
 public:
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  float fillAmount = 1.0f;  // 0 to 1
  bool fillClockwise = true;
  std::string atlas;       // sheet name, resolved by the UI service
  std::string spriteName;  // sprite in that sheet

  const char* TypeName() const override { return "Image"; }
  static void Reflect(TypeBuilder<Image>& t);

  // The sprite shown (resolved from `atlas` and `spriteName` when those changed).
  SpritePtr sprite();
  // Shows a sprite (null: the plain colour); the names follow it.
  void SetSprite(SpritePtr sprite);

  // Shows a texture of the renderer instead of the sprite; uv0 and uv1 are the texture
  // coordinates of the image's top-left and bottom-right corners (a render texture's rows are
  // bottom-up, so it shows upright with uv0 (0, 1) and uv1 (1, 0); swapping the x values
  // mirrors it). A null texture goes back to the sprite.
  void SetTexture(render::TextureId texture, Vec2 uv0 = Vec2(0.0f), Vec2 uv1 = Vec2(1.0f));
  render::TextureId texture() const { return texture_; }

  void Populate(UiDrawContext& ctx) override;

 protected:
  template <class T>
  static void ReflectImage(TypeBuilder<T>& t) {
    ReflectGraphic(t);
    t.Field("imageType", static_cast<ImageType T::*>(&Image::type))
        .Field("fillMethod", static_cast<FillMethod T::*>(&Image::fillMethod))
        .Field("fillOrigin", static_cast<FillOrigin T::*>(&Image::fillOrigin))
        .Field("fillAmount", static_cast<float T::*>(&Image::fillAmount))
        .Field("fillClockwise", static_cast<bool T::*>(&Image::fillClockwise))
        .Field("atlas", static_cast<std::string T::*>(&Image::atlas))
        .Field("sprite", static_cast<std::string T::*>(&Image::spriteName));
  }

 private:
  SpritePtr sprite_;
  render::TextureId texture_;
  Vec2 textureUv0_{0.0f}, textureUv1_{1.0f};
  std::string resolvedAtlas_, resolvedName_;
  bool resolved_ = false;
  // What the kept quads were cut from, besides what every graphic's quads depend on.
  struct FillShape {
    Vec2 uv0{0.0f}, uv1{0.0f};
    ImageType type{};
    FillMethod fillMethod{};
    FillOrigin fillOrigin{};
    float fillAmount = 0.0f;
    bool fillClockwise = false;
    bool operator==(const FillShape& o) const {
      return SameBits(uv0, o.uv0) && SameBits(uv1, o.uv1) && type == o.type && fillMethod == o.fillMethod &&
             fillOrigin == o.fillOrigin && SameBits(fillAmount, o.fillAmount) && fillClockwise == o.fillClockwise;
    }
  };
  PlacedQuads placed_;
  FillShape shape_;
};

}  // namespace engine::ui
