#include "engine/assets/SceneLoadOperation.h"

#include <exception>

#include "engine/assets/AssetPackage.h"
#include "engine/assets/SceneDocument.h"
#include "engine/core/App.h"
#include "engine/core/EventLog.h"

namespace engine::assets {

std::shared_ptr<SceneLoadOperation> SceneLoadOperation::Start(AssetPackage& package, const std::string& address,
                                                              bool allowSceneActivation, int priority) {
  std::shared_ptr<SceneLoadOperation> op(new SceneLoadOperation());
  op->address_ = address;
  op->sceneName_ = address;
  op->allowActivation_ = allowSceneActivation;
  op->SetProcessing();
  op->document_ = package.LoadSceneAsync(address, priority);
  // The hook holds the operation only weakly: a load nobody holds any more just stops.
  std::weak_ptr<SceneLoadOperation> weak = op;
  op->hookId_ = App::Current().AddStageHook(FrameStage::Input, [weak] {
    if (auto self = weak.lock()) self->Step();
  });
  return op;
}

SceneLoadOperation::~SceneLoadOperation() {
  if (hookId_ != 0 && App::HasCurrent()) App::Current().RemoveStageHook(hookId_);
}

void SceneLoadOperation::Step() {
  if (IsDone()) return;
  if (!document_.IsDone()) {
    SetProgress(kHeldProgress * document_.Progress());
    return;
  }
  if (!document_.Succeeded()) {
    Finish("scene '" + address_ + "': " + document_.Error());
    return;
  }
  if (auto doc = document_.Get<SceneDocument>()) sceneName_ = doc->SceneName();
  SetProgress(kHeldProgress);
  if (allowActivation_) Activate();
}

void SceneLoadOperation::Activate() {
  auto doc = document_.Get<SceneDocument>();
  if (!doc) {
    Finish("scene '" + address_ + "': the asset is not a scene document");
    return;
  }
  App& app = App::Current();
  // Single mode: everything but the persistent scene goes before the new scene is built, so
  // nothing of the old scene meets the new one.
  for (Scene* scene : app.LoadedScenes())
    if (scene != &app.persistentScene()) app.UnloadScene(*scene);
  Scene& scene = app.CreateScene(sceneName_);
  Scene* placeholder = &app.activeScene();
  app.SetActiveScene(scene);
  if (placeholder != &scene && placeholder != &app.persistentScene()) app.UnloadScene(*placeholder);
  try {
    doc->Build(scene);
  } catch (const std::exception& e) {
    Finish("scene '" + address_ + "': " + e.what());
    return;
  }
  EventLog::Emit("scene", {{"name", sceneName_}});
  Finish({});
}

void SceneLoadOperation::Finish(const std::string& error) {
  if (hookId_ != 0) {
    App::Current().RemoveStageHook(hookId_);
    hookId_ = 0;
  }
  document_.Release();
  if (error.empty()) {
    Succeed();
  } else {
    Fail(error);
  }
}

}  // namespace engine::assets
