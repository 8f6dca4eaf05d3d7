#pragma once
// A scene object that pulls in a template when it starts: the asset named by AssetGUID
// (its address) loads from "DefaultPackage" and is built as a child of this object. The
// handle is released when the object goes.
#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/core/Component.h"
#include "engine/serial/ComponentRegistry.h"

class TemplateAssetReference : public engine::Component {
 public:
  const char* TypeName() const override { return "TemplateAssetReference"; }
  static void Reflect(engine::TypeBuilder<TemplateAssetReference>& t) {
    t.Field("AssetGUID", &TemplateAssetReference::AssetGUID);
  }

  std::string AssetGUID;
  engine::assets::AssetHandle _handle;

 protected:
  void Start() override;
  void OnDestroy() override;
};
