#pragma once
// Loads assets by address from the default package and keeps at most one handle per
// address until it is released. A second request for a loaded address costs nothing; a
// request while the address is still loading joins that load (one operation, one handle);
// one release frees the address for every caller (there is no reference count).
//
// Loads are typed: T is the decoded object (ObjectTemplate, AudioClip, SpriteAtlas,
// SceneDocument) or AssetData for the bytes alone. A stored handle whose object is not a T
// answers none, so nobody takes a clip for a template.
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "engine/assets/AssetData.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/AssetTypeOf.h"
#include "engine/core/Log.h"
#include "engine/tasks/Task.h"
#include "game/core/SceneSingleton.h"

class ResLoader : public SceneSingleton<ResLoader> {
 public:
  using AssetHandle = engine::assets::AssetHandle;

  const char* TypeName() const override { return "ResLoader"; }
  void OnInit() override {}

  // The handle of the address, or none when the load fails (logged, nothing stored, so the
  // next request loads again) or the stored asset is not a T.
  template <class T>
  engine::tasks::Task<std::optional<AssetHandle>> LoadAssestAsync(std::string address) {
    std::optional<AssetHandle> handle = co_await LoadShared(address, std::string(TypeOf<T>()));
    co_return Typed<T>(address, std::move(handle));
  }
  // The same with a synchronous load underneath: done when it returns.
  template <class T>
  std::optional<AssetHandle> LoadAssestSync(const std::string& address) {
    return Typed<T>(address, LoadSync(address, std::string(TypeOf<T>())));
  }

  // Releases and forgets the address (a load still under way is dropped: its callers get
  // none). An address that is not loaded: nothing.
  void ReleaseAsset(const std::string& address);
  void ReleaseAllAssets();

  // Starts loading the scene document at once (priority 100) and keeps its handle.
  AssetHandle LoadSceneAsync(const std::string& address);
  // Unloads the scene made from the address, when it is loaded, and forgets the handle.
  engine::tasks::Task<void> ReleaseScene(std::string address);

  bool IsLoaded(const std::string& address) const { return _loadedObjAssets.count(address) != 0; }
  bool IsLoading(const std::string& address) const { return _loadingObjAssets.count(address) != 0; }

  std::unordered_map<std::string, AssetHandle> _loadedObjAssets;
  std::unordered_map<std::string, AssetHandle> _loadedSceneAssets;

 private:
  template <class T>
  static constexpr std::string_view TypeOf() {
    return engine::assets::AssetTypeOf<std::remove_cv_t<T>>::value;
  }
  template <class T>
  std::optional<AssetHandle> Typed(const std::string& address, std::optional<AssetHandle> handle) const {
    if constexpr (std::is_same_v<std::remove_cv_t<T>, engine::assets::AssetData>) {
      return handle;
    } else {
      if (handle && !handle->template Get<std::remove_cv_t<T>>()) {
        engine::Log::Error("资源类型不符：" + address + " 是 " + handle->Type());
        return std::nullopt;
      }
      return handle;
    }
  }

  engine::tasks::Task<std::optional<AssetHandle>> LoadShared(std::string address, std::string expectedType);
  std::optional<AssetHandle> LoadSync(const std::string& address, const std::string& expectedType);
  // Takes a finished load into the map (or gives the handle already stored there).
  std::optional<AssetHandle> Settle(const std::string& address, const AssetHandle& handle);
  static engine::assets::AssetPackage* Package();

  std::unordered_map<std::string, AssetHandle> _loadingObjAssets;
};
