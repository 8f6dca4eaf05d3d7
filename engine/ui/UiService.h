#pragma once
// The UI in the running App: the screen and its safe area, the canvases, the pointer event
// system and the drawing of every canvas as 2D quads. Each frame, in the input stage (after
// the input state is read), it lays out the canvases and routes the pointers and typed text;
// at render time it lays them out again and adds their quads over the 3D view, canvases in
// ascending sort order, each tree depth first (later siblings cover earlier ones).
//
// Coordinates: screen pixels from the lower-left corner, y up. The input layer's pixels are
// y down; InputToScreen turns them around.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/text/FontLocator.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

class Canvas;
class Graphic;
class UiGraphics;

class UiService : public AppService {
 public:
  // The order of the UI among the render service's overlays.
  static constexpr int kOverlayOrder = 0;
  // The screen when nothing says otherwise (the null renderer's pretend screen).
  static constexpr Vec2 kDefaultScreen{1280.0f, 720.0f};

  UiService();
  ~UiService() override;
  static UiService& Get();
  static UiService* Find();

  // The screen in pixels: a fixed size when one is set, else the window's, else the last
  // render target's, else kDefaultScreen.
  Vec2 ScreenSize() const;
  void SetScreenSize(std::optional<Vec2> pixels);
  // The safe area in screen pixels from the lower-left corner (the whole screen unless set).
  UiRect SafeArea() const;
  void SetSafeArea(std::optional<UiRect> pixels);
  Vec2 InputToScreen(Vec2 inputPixels) const { return Vec2(inputPixels.x, ScreenSize().y - inputPixels.y); }

  EventSystem& eventSystem() { return events_; }

  // Root canvases, in drawing order.
  std::vector<Canvas*> Canvases() const;
  // Lays every root canvas out for the current screen.
  void LayoutAll();
  // The topmost pointer target at a screen point (pixels, y up): the object of the last
  // raycast-target graphic drawn there. Null when the point is over no target. Lays the
  // canvases out first.
  Object* Raycast(Vec2 screen);
  // Every target there, topmost first.
  std::vector<Object*> RaycastAll(Vec2 screen);

  // Adds the quads of every canvas for a `target`-sized picture drawn with `renderer`.
  void BuildQuads(render::DrawList& list, render::PixelSize target, render::Renderer& renderer, int rendererGeneration = 0);
  UiGraphics& graphics() { return *graphics_; }

  // Sprites named in documents ("atlas", "sprite") come from here; the game wires it to its
  // asset loader.
  using SpriteResolver = std::function<SpritePtr(const std::string& atlas, const std::string& sprite)>;
  void SetSpriteResolver(SpriteResolver resolver) { spriteResolver_ = std::move(resolver); }
  SpritePtr ResolveSprite(const std::string& atlas, const std::string& sprite);

  // The font for texts (fontconfig lookup or a path).
  void SetFontQuery(render::FontQuery query);

  // Told when a text field starts or stops taking typed text (the window shows its input
  // method then).
  using TextInputHook = std::function<void(bool active)>;
  void SetTextInputHook(TextInputHook hook) { textInputHook_ = std::move(hook); }
  void SetTextInputActive(bool active);

 private:
  friend class Canvas;
  void RegisterCanvas(Canvas& canvas);
  void UnregisterCanvas(Canvas& canvas);
  void OnInputStage();
  // The render service's overlay, when the renderer module is part of the build.
  void AttachRenderOverlay();
  void DetachRenderOverlay();
  bool RendererStillBound() const;

  struct Item {
    Handle<Graphic> graphic;
    Mat4 world{1.0f};
    UiRect rect;
    float alpha = 1.0f;
    bool hasClip = false;
    UiRect clip;  // screen pixels, y up
    bool blocksRaycasts = true;
  };
  struct VisitState {
    float alpha = 1.0f;
    bool hasClip = false;
    UiRect clip;
    bool blocksRaycasts = true;
  };
  // Lays out `o` and its subtree and appends their graphics; `nested` below the root canvas.
  void Visit(Object& o, const UiRect& parentRect, VisitState state, bool nested);
  void NextItem(Graphic& g);
  void RootCanvases(std::vector<Canvas*>& out) const;
  bool HitItem(const Item& item, Vec2 screen) const;
  Object* RaycastLaidOut(Vec2 screen) const;

  std::vector<Handle<Canvas>> canvases_;
  int nextCanvasSerial_ = 1;
  // Every canvas's graphics in drawing order: the first itemCount_ (the places after them
  // are kept for the next layout).
  std::vector<Item> items_;
  std::size_t itemCount_ = 0;
  std::vector<Canvas*> roots_;
  EventSystem events_;
  std::unique_ptr<UiGraphics> graphics_;
  std::optional<Vec2> fixedScreen_;
  std::optional<UiRect> safeArea_;
  Vec2 lastTarget_{0.0f};
  SpriteResolver spriteResolver_;
  TextInputHook textInputHook_;
  int inputHook_ = 0;
  int overlayId_ = 0;
};

}  // namespace engine::ui
