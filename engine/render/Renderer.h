#pragma once
// The renderer interface. The OpenGL backend draws; the null backend does all the bookkeeping
// (ids, sizes, culling, statistics) without drawing, for headless runs and tests.
//
// Each frame: fill a DrawList (cameras in stack order, mesh instances, lights, 2D quads) and
// call Render(list), then Present() to show the window's picture.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/MeshData.h"
#include "engine/render/RenderStats.h"

namespace engine::render {

// Mipmapped: linear within and between halved copies, for pictures on meshes that are seen
// small (a sign far down the road) without shimmering.
enum class TextureFilter { Linear, Nearest, Mipmapped };

class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual std::string_view BackendName() const = 0;

  // Meshes. Throws RenderError when the data is not a mesh.
  virtual MeshId CreateMesh(const MeshData& mesh) = 0;
  virtual void DestroyMesh(MeshId mesh) = 0;
  virtual bool HasMesh(MeshId mesh) const = 0;
  // Bounds of a live mesh, or nullptr.
  virtual const MeshBounds* Bounds(MeshId mesh) const = 0;

  // Textures from RGBA8 pixels, rows top-down (`rgba` holds width * height * 4 bytes, or is
  // empty for a transparent texture). Throws RenderError on a bad size.
  virtual TextureId CreateTexture(int width, int height, std::span<const std::uint8_t> rgba,
                                  TextureFilter filter = TextureFilter::Linear) = 0;
  // Replaces a region (width * height * 4 bytes, rows top-down).
  virtual void UpdateTexture(TextureId texture, PixelRect region, std::span<const std::uint8_t> rgba) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;
  virtual PixelSize TextureSize(TextureId texture) const = 0;

  // Render textures: an offscreen colour and depth target. Its colour is also a texture for
  // quads; its rows are stored bottom-up, so show it with uv0 (0, 1) and uv1 (1, 0).
  virtual RenderTargetId CreateRenderTarget(int width, int height) = 0;
  virtual void DestroyRenderTarget(RenderTargetId target) = 0;
  virtual TextureId RenderTargetTexture(RenderTargetId target) const = 0;
  // Size of a render target, or of the window for target 0.
  virtual PixelSize TargetSize(RenderTargetId target = {}) const = 0;

  // Draws the frame into `target` (0: the window). Cameras with their own target draw there.
  virtual void Render(const DrawList& list, RenderTargetId target = {}) = 0;
  // RGBA8 pixels of a rectangle of a target, rows top-down. Throws RenderError when the
  // rectangle leaves the target.
  virtual std::vector<std::uint8_t> ReadPixels(RenderTargetId target, PixelRect rect) = 0;
  // Shows the window's picture (swaps buffers); nothing on the null backend.
  virtual void Present() = 0;

  virtual const RenderStats& LastStats() const = 0;
};

}  // namespace engine::render
