#pragma once
// Loading a scene from a package's scene document, replacing every loaded scene but the
// persistent one ("single" mode). The document loads in the background; with activation held
// back the progress rises to 0.9 once it has loaded and stays there until the activation is
// allowed. The scene is built and made active at the start of the frame after that (the Input
// stage), the old scenes are unloaded first, and the operation then succeeds at progress 1.
//
// A document that does not load, or a scene that fails to build, fails the operation with the
// error; a scene already unloaded for it stays unloaded.
#include <memory>
#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AsyncOperation.h"

namespace engine::assets {

class AssetPackage;

class SceneLoadOperation : public AsyncOperation {
 public:
  // Starts loading `address` from `package` (which must outlive the load).
  static std::shared_ptr<SceneLoadOperation> Start(AssetPackage& package, const std::string& address,
                                                   bool allowSceneActivation, int priority = 100);
  ~SceneLoadOperation() override;

  const std::string& Address() const { return address_; }
  // The scene's name from its document, once the document has loaded (else the address).
  const std::string& SceneName() const { return sceneName_; }

  bool allowSceneActivation() const { return allowActivation_; }
  void AllowSceneActivation() { allowActivation_ = true; }

  // The progress at which a held-back load waits.
  static constexpr float kHeldProgress = 0.9f;

 private:
  SceneLoadOperation() = default;
  void Step();
  void Activate();
  void Finish(const std::string& error);

  std::string address_;
  std::string sceneName_;
  AssetHandle document_;
  bool allowActivation_ = false;
  int hookId_ = 0;
};

}  // namespace engine::assets
