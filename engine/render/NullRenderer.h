#pragma once
// The renderer for headless runs: keeps every resource's bookkeeping and plans each camera as
// the OpenGL backend would (so LastStats and LastPlans tell what would be drawn), but draws
// nothing. Read-back answers transparent black pixels of the right size.
#include <unordered_map>

#include "engine/render/FramePlan.h"
#include "engine/render/Renderer.h"

namespace engine::render {

class NullRenderer : public Renderer {
 public:
  explicit NullRenderer(PixelSize screen = {1280, 720});

  void SetScreenSize(PixelSize screen) { screen_ = screen; }

  std::string_view BackendName() const override { return "null"; }
  MeshId CreateMesh(const MeshData& mesh) override;
  void DestroyMesh(MeshId mesh) override;
  bool HasMesh(MeshId mesh) const override { return meshes_.contains(mesh.value); }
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
  void Present() override {}
  const RenderStats& LastStats() const override { return stats_; }

  // One plan per camera of the last frame, in its order.
  const std::vector<CameraPlan>& LastPlans() const { return plans_; }
  std::size_t MeshCount() const { return meshes_.size(); }
  std::size_t TextureCount() const { return textures_.size(); }
  std::size_t RenderTargetCount() const { return targets_.size(); }

 private:
  struct TextureInfo {
    PixelSize size;
    bool ownedByTarget = false;
  };
  struct TargetInfo {
    PixelSize size;
    TextureId texture;
  };

  PixelSize screen_;
  std::uint32_t nextId_ = 1;
  std::unordered_map<std::uint32_t, MeshBounds> meshes_;
  std::unordered_map<std::uint32_t, TextureInfo> textures_;
  std::unordered_map<std::uint32_t, TargetInfo> targets_;
  std::vector<CameraPlan> plans_;
  RenderStats stats_;
};

}  // namespace engine::render
