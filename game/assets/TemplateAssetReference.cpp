/*
 * Finds the package by name, resolves AssetGUID to an address and loads it in the background; the
 * completion callback then builds the template under this object's transform.
 */
#include "game/assets/TemplateAssetReference.h"

#include "engine/assets/AssetRuntime.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "game/assets/InitializePackage.h"

using engine::Log;

void TemplateAssetReference::Start() {
  auto* runtime = engine::assets::AssetRuntime::Find();
  engine::assets::AssetPackage* package =
      runtime && runtime->HasSystem() ? runtime->System().GetPackage(InitializePackage::kPackageName) : nullptr;
  if (!package || !package->IsInitialized()) {
    Log::Error("加载资源失败：" + AssetGUID + "（资源包尚未启动）");
    return;
  }
  const auto info = package->GetAssetInfo(AssetGUID);
  if (!info) {
    Log::Error("加载资源失败：" + AssetGUID);
    return;
  }
  _handle = package->LoadAssetAsync(info->address, "document", 0);
  // The load may finish after this component is gone, so the callback holds an engine handle
  // rather than `this` and stops when it yields null.
  engine::Handle<TemplateAssetReference> self(this);
  _handle.OnCompleted([self] {
    TemplateAssetReference* reference = self.Get();
    if (!reference || !reference->_handle.Succeeded()) return;
    if (auto tmpl = reference->_handle.Get<engine::assets::ObjectTemplate>()) {
      try {
        tmpl->Instantiate(&reference->transform());
      } catch (const std::exception& e) {
        Log::Error(e.what());
      }
    }
  });
}

void TemplateAssetReference::OnDestroy() {
  // Start can return before any load begins, which leaves a handle with no operation to release.
  if (_handle.Operation()) _handle.Release();
  _handle = {};
}
