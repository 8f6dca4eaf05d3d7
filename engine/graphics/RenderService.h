#pragma once
// Drawing in the running App: owns the renderer (OpenGL in a window, the null backend
// headless), builds each frame's draw list from the scene's cameras, mesh renderers and
// lights, lets overlays (the UI canvas) add their 2D quads, renders and presents.
//
// The frame's draw list is built in FrameStage::Render from the components that are enabled
// on active objects and not marked for destruction: cameras (see CameraComponent.h for their
// order and overlay stacks), mesh renderers and lights. Headless runs keep the null renderer,
// so the list is still built (tests read lastDrawList()) but nothing is drawn.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/graphics/PrimitiveShape.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer;
class LightComponent;
class CameraComponent;

class RenderService : public AppService {
 public:
  RenderService();
  ~RenderService() override;
  static RenderService& Get();
  // The service when it exists (nullptr without an App or before first use).
  static RenderService* Find();

  // The null renderer until a window's renderer is installed.
  render::Renderer& renderer() { return *renderer_; }
  // Replaces the renderer. Meshes, textures and render textures made on the old one are gone
  // with it; the service's shared meshes and the cameras' render textures are made again on
  // the new one when next needed. `generation()` counts the swaps, for others that cache ids.
  void SetRenderer(std::unique_ptr<render::Renderer> renderer);
  int generation() const { return generation_; }

  // Adds 2D quads after the 3D view each frame, in `order` (lower first; equal orders in the
  // order they were added). `target` is the size in pixels of what is drawn into. Returns an
  // id for RemoveOverlay. An overlay adds to the list's quads and leaves its meshes as they
  // are: the service keeps them from frame to frame.
  using Overlay = std::function<void(render::DrawList& list, render::PixelSize target)>;
  int AddOverlay(int order, Overlay overlay);
  void RemoveOverlay(int id);

  // Runs once after the next frame is drawn and before it is shown, with the renderer, so the
  // picture can be read back (the window's target is 0).
  using DrawnCallback = std::function<void(render::Renderer& renderer)>;
  void AfterNextDraw(DrawnCallback callback) { afterDraw_.push_back(std::move(callback)); }

  // The list built for the last frame (tests read it).
  const render::DrawList& lastDrawList() const { return list_; }
  // Builds the draw list for the current scene state without rendering it: cameras, meshes
  // and lights (no overlays).
  void BuildDrawList(render::DrawList& list);
  // The meshes and lights alone, for drawing the scene through cameras of the caller's choosing.
  void BuildSceneContent(render::DrawList& list);

  // The cameras enabled on active objects (not marked for destruction), in the order they were
  // enabled: the engine's list of cameras.
  std::vector<CameraComponent*> Cameras() const;

  // Light from everywhere (linear RGB), added to every lit surface.
  Vec3 ambient() const { return ambient_; }
  void SetAmbient(Vec3 ambient) { ambient_ = ambient; }

  // The shared mesh of a primitive shape on the current renderer, made on first use; none when
  // the shape is not valid.
  render::MeshId PrimitiveMesh(const PrimitiveShape& shape);
  std::size_t PrimitiveMeshCount() const { return meshes_.size(); }

  // Pictures on meshes. Sprites live in the asset package, which this module does not know, so
  // whoever owns the package installs a finder that says where a named sprite's pixels are;
  // each sheet is uploaded once per renderer, mipmapped (pictures are seen small from afar).
  // Install it before the first picture is drawn: renderers look their picture up once.
  struct SpritePixels {
    int sheetWidth = 0;                   // px
    int sheetHeight = 0;                  // px
    std::span<const std::uint8_t> rgba;   // the whole sheet, rows top-down
    render::PixelRect rect;               // the sprite in the sheet
    std::shared_ptr<const void> owner;    // keeps `rgba` alive until the service has read it (may be null
                                          // when the finder's owner outlives the call)
  };
  using SpriteFinder = std::function<bool(const std::string& atlas, const std::string& sprite, SpritePixels& out)>;
  void SetSpriteFinder(SpriteFinder finder) { spriteFinder_ = std::move(finder); }
  struct PictureTexture {
    render::TextureId texture;
    Vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // the sprite's region: offset (x, y) and size (z, w)
  };
  // The sprite on the current renderer; none without a finder or when it finds nothing.
  std::optional<PictureTexture> SpriteTexture(const std::string& atlas, const std::string& sprite);

 private:
  friend class MeshRenderer;
  friend class LightComponent;
  friend class CameraComponent;

  void RenderFrame();
  // Brings list_'s meshes up to date.
  void KeepMeshes();
  void AddCameras(render::DrawList& list);

  std::unique_ptr<render::Renderer> renderer_;
  render::DrawList list_;
  // The mesh renderer whose instance each slot of list_.meshes was last written from.
  std::vector<const MeshRenderer*> listedBy_;
  struct OverlayEntry {
    int id;
    int order;
    Overlay fn;
  };
  std::vector<OverlayEntry> overlays_;
  int nextOverlayId_ = 1;
  int hookId_ = 0;
  std::vector<DrawnCallback> afterDraw_;

  int generation_ = 0;
  Vec3 ambient_{0.35f};
  std::map<PrimitiveShape::Key, render::MeshId> meshes_;
  SpriteFinder spriteFinder_;
  std::map<std::string, render::TextureId> sheets_;  // atlas name -> its texture on the current renderer
  // Components enabled on active objects, in the order they were enabled.
  std::vector<MeshRenderer*> meshRenderers_;
  std::vector<LightComponent*> lights_;
  std::vector<CameraComponent*> cameras_;
  int nextCameraSerial_ = 1;
};

}  // namespace engine
