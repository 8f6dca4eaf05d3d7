#pragma once
// Keeps the objects listed in a scene across scene changes, once per process.
#include <vector>

#include "engine/core/Component.h"
#include "engine/serial/ComponentRegistry.h"

class DontDestroyOnload : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Object>> DontDestroyObjects;
  static inline bool isExist = false;

  const char* TypeName() const override { return "DontDestroyOnload"; }
  static void Reflect(engine::TypeBuilder<DontDestroyOnload>& t) { t.Field("DontDestroyObjects", &DontDestroyOnload::DontDestroyObjects); }

 protected:
  void Awake() override;
};
