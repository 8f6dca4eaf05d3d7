#pragma once
// A component that exists once: the first request for Instance() makes an object carrying it
// and calls OnSingletonInit once. The object's name is T::kSingletonObjectName.
#include "engine/core/App.h"
#include "engine/core/Component.h"

namespace engine::arch {

template <class T>
class ComponentSingleton : public Component {
 public:
  static T& Instance() {
    if (T* live = instance_.Get()) return *live;
    Object& obj = App::Current().CreateObject(T::kSingletonObjectName);
    T& created = obj.AddComponent<T>();
    instance_.Reset(&created);
    created.OnSingletonInit();
    return created;
  }
  static T* InstanceIfExists() { return instance_.Get(); }

  virtual void OnSingletonInit() {}

 private:
  static inline Handle<T> instance_;
};

}  // namespace engine::arch
