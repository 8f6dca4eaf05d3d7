#pragma once
// The OpenGL 3.3 core backend (loaded through libepoxy). It draws into the window's context,
// which must be current on the calling (main) thread while the renderer lives.
#include <memory>
#include <string>

#include "engine/render/Renderer.h"

namespace engine {
class Window;
}

namespace engine::render {

class GlRenderer : public Renderer {
 public:
  // Throws RenderError when the context is older than 3.3 or a shader does not build.
  explicit GlRenderer(Window& window);
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  std::string_view BackendName() const override { return "opengl"; }
  // The driver's own name for itself ("llvmpipe (LLVM 15...)" under the software rasteriser).
  std::string DriverName() const;

  MeshId CreateMesh(const MeshData& mesh) override;
  void DestroyMesh(MeshId mesh) override;
  bool HasMesh(MeshId mesh) const override;
  const MeshBounds* Bounds(MeshId mesh) const override;
  TextureId CreateTexture(int width, int height, std::span<const std::uint8_t> rgba,
                          TextureFilter filter = TextureFilter::Linear) override;
  void UpdateTexture(TextureId texture, PixelRect region, std::span<const std::uint8_t> rgba) override;
  void DestroyTexture(TextureId texture) override;
  PixelSize TextureSize(TextureId texture) const override;
  RenderTargetId CreateRenderTarget(int width, int height) override;
  void DestroyRenderTarget(RenderTargetId target) override;
  TextureId RenderTargetTexture(RenderTargetId target) const override;
  PixelSize TargetSize(RenderTargetId target = {}) const override;
  void Render(const DrawList& list, RenderTargetId target = {}) override;
  std::vector<std::uint8_t> ReadPixels(RenderTargetId target, PixelRect rect) override;
  void Present() override;
  const RenderStats& LastStats() const override;

  // Waits until the GPU has finished everything submitted (benchmarks time whole frames).
  void Finish();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::render
