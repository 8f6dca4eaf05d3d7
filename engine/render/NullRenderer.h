#pragma once
// The renderer for headless runs: keeps every resource's bookkeeping and plans each camera as
// the OpenGL backend would (so LastStats and LastPlans tell what would be drawn), but draws
// nothing. Read-back answers transparent black pixels of the right size.
//
// Planning is left until someone asks for the plans or the statistics: a headless game renders
// every frame and almost never asks. Render keeps what planning needs of the frame as it was
// submitted (of a list its maker keeps from frame to frame, only the slots written since the
// list was last given: see KeptMeshes), and meshes are not made or destroyed before the
// waiting plan is made, so the answer is the one planning at once would have given.
#include <unordered_map>

#include "engine/render/FramePlan.h"
#include "engine/render/QuadBatch.h"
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
  const RenderStats& LastStats() const override {
    PlanLastFrame();
    return stats_;
  }

  // One plan per camera of the last frame, in its order.
  const std::vector<CameraPlan>& LastPlans() const {
    PlanLastFrame();
    return plans_;
  }
  std::size_t MeshCount() const { return meshes_.size(); }
  std::size_t TextureCount() const { return textures_.size(); }
  // How a live texture was asked to be filtered (Linear for one that is gone).
  TextureFilter FilterOf(TextureId texture) const {
    auto it = textures_.find(texture.value);
    return it != textures_.end() ? it->second.filter : TextureFilter::Linear;
  }
  std::size_t RenderTargetCount() const { return targets_.size(); }

 private:
  struct TextureInfo {
    PixelSize size;
    bool ownedByTarget = false;
    TextureFilter filter = TextureFilter::Linear;
  };
  struct TargetInfo {
    PixelSize size;
    TextureId texture;
  };

  // Brings frame_.meshes to the list's, copying only the slots it says were written when it
  // is the next edition of the list copied last.
  void CopyMeshes(const DrawList& list);
  // Plans the cameras of the last Render call, if that is not done yet.
  void PlanLastFrame() const;

  PixelSize screen_;
  std::uint32_t nextId_ = 1;
  std::unordered_map<std::uint32_t, MeshBounds> meshes_;
  std::unordered_map<std::uint32_t, TextureInfo> textures_;
  std::unordered_map<std::uint32_t, TargetInfo> targets_;
  // The last frame, as submitted: its list without the quads, and the size of each camera's
  // target then.
  DrawList frame_;
  std::vector<PixelSize> cameraTargets_;
  std::uint64_t copiedOwner_ = 0, copiedEdition_ = 0;  // the kept list frame_.meshes is a copy of
  mutable bool planned_ = true;
  mutable std::vector<CameraPlan> plans_;
  mutable RenderStats stats_;
  std::vector<QuadBatch> batches_;
};

}  // namespace engine::render
