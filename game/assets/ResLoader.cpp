/*
 * Every asset load that gets a package ends in Settle, which clears the address from the loading
 * map and either stores the handle or releases it. The awaited path lists unfinished loads so that
 * later requests can join them. The synchronous path does not look at that list, so two loads of
 * one address can overlap, and Settle decides which handle stays. Scenes have their own map and do
 * not pass through Settle.
 */
#include "game/assets/ResLoader.h"

#include "engine/assets/AssetRuntime.h"
#include "engine/assets/OperationAwait.h"
#include "engine/assets/SceneDocument.h"
#include "engine/core/App.h"

using engine::Log;
using engine::assets::AssetPackage;
using engine::tasks::Task;

AssetPackage* ResLoader::Package() {
  auto* runtime = engine::assets::AssetRuntime::Find();
  return runtime ? runtime->StartedDefaultPackage() : nullptr;
}

Task<std::optional<ResLoader::AssetHandle>> ResLoader::LoadShared(std::string address, std::string expectedType) {
  if (auto stored = _loadedObjAssets.find(address); stored != _loadedObjAssets.end()) co_return stored->second;
  AssetHandle handle;
  // A joining request waits on the first caller's handle, and its own expectedType plays no part
  // in the load. A mismatch shows only afterwards, in the caller's Typed check.
  if (auto loading = _loadingObjAssets.find(address); loading != _loadingObjAssets.end()) {
    handle = loading->second;
  } else {
    AssetPackage* package = Package();
    if (!package) {
      Log::Error("加载资源失败：" + address + "（资源包尚未启动）");
      co_return std::nullopt;
    }
    handle = package->LoadAssetAsync(address, expectedType, 0);
    if (!handle.IsDone()) _loadingObjAssets[address] = handle;
  }
  co_await engine::assets::WaitForHandle(handle);
  co_return Settle(address, handle);
}

std::optional<ResLoader::AssetHandle> ResLoader::LoadSync(const std::string& address, const std::string& expectedType) {
  if (auto stored = _loadedObjAssets.find(address); stored != _loadedObjAssets.end()) return stored->second;
  AssetPackage* package = Package();
  if (!package) {
    Log::Error("加载资源失败：" + address + "（资源包尚未启动）");
    return std::nullopt;
  }
  return Settle(address, package->LoadAssetSync(address, expectedType));
}

std::optional<ResLoader::AssetHandle> ResLoader::Settle(const std::string& address, const AssetHandle& handle) {
  // The handles are compared because the address may have been released and requested again while
  // this load ran. The entry then belongs to the newer load and must stay.
  if (auto loading = _loadingObjAssets.find(address); loading != _loadingObjAssets.end() && loading->second == handle) {
    _loadingObjAssets.erase(loading);
  }
  // Two requests that joined one load both arrive here: the first stores the handle, the second
  // finds that same handle stored and must not release it.
  if (auto stored = _loadedObjAssets.find(address); stored != _loadedObjAssets.end()) {
    // Another load of the address landed first (a synchronous one while this ran): keep one.
    if (!(stored->second == handle) && handle.IsValid()) handle.Release();
    return stored->second;
  }
  if (handle.Succeeded() && handle.IsValid()) {
    _loadedObjAssets.emplace(address, handle);
    return handle;
  }
  Log::Error("加载资源失败：" + address + (handle.Error().empty() ? std::string() : "（" + handle.Error() + "）"));
  handle.Release();
  return std::nullopt;
}

void ResLoader::ReleaseAsset(const std::string& address) {
  if (auto loading = _loadingObjAssets.find(address); loading != _loadingObjAssets.end()) {
    Log::Warning(address + "释放");
    loading->second.Release();
    _loadingObjAssets.erase(loading);
  }
  // No return above, because an address can be in both maps: a synchronous load may have stored it
  // while an awaited one is still running.
  auto it = _loadedObjAssets.find(address);
  if (it == _loadedObjAssets.end()) return;
  if (it->second.IsValid()) {
    Log::Warning(address + "释放");
    it->second.Release();
  } else {
    Log::Error(address + "没有有引用，已经释放了");
  }
  _loadedObjAssets.erase(it);
}

void ResLoader::ReleaseAllAssets() {
  for (auto& [address, handle] : _loadingObjAssets) handle.Release();
  _loadingObjAssets.clear();
  for (auto& [address, handle] : _loadedObjAssets) {
    if (handle.IsValid()) {
      Log::Warning(address + "释放");
      handle.Release();
    } else {
      Log::Error("ReleaseAllAssets没有引用，已经释放了");
    }
  }
  _loadedObjAssets.clear();
}

ResLoader::AssetHandle ResLoader::LoadSceneAsync(const std::string& address) {
  if (auto stored = _loadedSceneAssets.find(address); stored != _loadedSceneAssets.end()) return stored->second;
  AssetPackage* package = Package();
  if (!package) {
    Log::Error("加载资源失败：" + address + "（资源包尚未启动）");
    return {};
  }
  AssetHandle handle = package->LoadSceneAsync(address, 100);
  // Stored before the outcome is known, so repeated requests share this handle until ReleaseScene
  // removes it.
  _loadedSceneAssets.emplace(address, handle);
  return handle;
}

Task<void> ResLoader::ReleaseScene(std::string address) {
  auto it = _loadedSceneAssets.find(address);
  if (it == _loadedSceneAssets.end()) co_return;
  // The handle is copied and its entry erased before the wait. Other calls may change the map
  // while this coroutine is suspended, which could invalidate the iterator, and a second
  // ReleaseScene then finds nothing to do.
  AssetHandle handle = it->second;
  _loadedSceneAssets.erase(it);
  if (!handle.IsValid()) {
    Log::Error(address + "没有有引用，已经释放了");
    co_return;
  }
  co_await engine::assets::WaitForHandle(handle);
  // The app knows a scene by the name in its document; the address serves only when no document
  // was loaded.
  std::string sceneName = address;
  if (auto scene = handle.Get<engine::assets::SceneDocument>()) sceneName = scene->SceneName();
  auto& app = engine::App::Current();
  if (engine::Scene* scene = app.FindScene(sceneName)) app.UnloadScene(*scene);
  handle.Release();
}
