#pragma once
// Loads every asset of a tag (its bundle group, e.g. "clips") from the default package as
// objects of type T, one step per update of the asset system's operation runner. Fails on
// the first asset that fails or is not a T, with an empty result.
//
//   auto op = std::make_shared<LoadAssetsByTagOperation<engine::AudioClip>>("clips");
//   AssetRuntime::Get().System().Runner().Start(op);
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetRuntime.h"
#include "engine/assets/AssetTags.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/core/Log.h"

template <class T>
class LoadAssetsByTagOperation : public engine::assets::AsyncOperation {
 public:
  enum class ESteps { None = 0, LoadAssets = 1, CheckResult = 2, Done = 3 };

  explicit LoadAssetsByTagOperation(std::string tag) : _tag(std::move(tag)) {}

  std::vector<std::shared_ptr<T>> AssetObjects;
  ESteps Steps() const { return _steps; }

  void OnStart() override { _steps = ESteps::LoadAssets; }

  void OnUpdate() override {
    if (_steps == ESteps::None || _steps == ESteps::Done) return;
    if (_steps == ESteps::LoadAssets) {
      auto* runtime = engine::assets::AssetRuntime::Find();
      engine::assets::AssetPackage* package = runtime ? runtime->StartedDefaultPackage() : nullptr;
      if (!package) {
        Finish("tag '" + _tag + "': no asset package has been started");
        return;
      }
      for (const auto& info : engine::assets::GetAssetInfosByTag(*package, _tag)) {
        _handles.push_back(package->LoadAssetAsync(info.address, {}, 0));
      }
      _steps = ESteps::CheckResult;
    }
    if (_steps == ESteps::CheckResult) {
      for (std::size_t i = 0; i < _handles.size(); ++i) {
        if (!_handles[i].IsDone()) {
          SetProgress(static_cast<float>(i) / static_cast<float>(_handles.size()));
          return;
        }
      }
      AssetObjects.clear();
      AssetObjects.reserve(_handles.size());
      for (const auto& handle : _handles) {
        if (!handle.Succeeded()) {
          engine::Log::Error(handle.Error());
          Finish(handle.Error());
          return;
        }
        auto object = handle.template Get<T>();
        if (!object) {
          const std::string error = "资源类型转换失败：" + handle.Address();
          engine::Log::Error(error);
          Finish(error);
          return;
        }
        AssetObjects.push_back(std::move(object));
      }
      Finish({});
    }
  }

  void OnAbort() override {}

  // Releases every handle the operation took.
  void ReleaseHandle() {
    for (const auto& handle : _handles) handle.Release();
    _handles.clear();
  }

 private:
  void Finish(std::string error) {
    _steps = ESteps::Done;
    if (error.empty()) {
      Succeed();
    } else {
      AssetObjects.clear();
      Fail(std::move(error));
    }
  }

  std::string _tag;
  ESteps _steps = ESteps::None;
  std::vector<engine::assets::AssetHandle> _handles;
};
