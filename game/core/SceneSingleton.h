#pragma once
// Base of the scene singletons: `Instance` finds the live component of type T in the loaded
// scenes or creates one on a new object named "[T]"; the first copy to wake takes the slot
// and, like every copy, is kept across scene changes.
#include <string>

#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

std::string SimpleTypeName(const char* mangled);

template <class T>
class SceneSingleton : public engine::Component {
 public:
  SceneSingleton() : DontDes(true) {}

  static T& Instance() {
    if (T* live = _instance.Get()) return *live;
    if (T* found = engine::App::Current().FindActiveComponent<T>()) {
      _instance.Reset(found);
      found->Init();
      return *found;
    }
    engine::Object& obj = engine::App::Current().CreateObject("[" + SimpleTypeName(typeid(T).name()) + "]");
    T& added = obj.AddComponent<T>();  // wakes at once and takes the slot
    _instance.Reset(&added);
    added.Init();
    return added;
  }

  static T* InstanceNotAutoCreate() { return _instance.Get(); }

  void Init() {
    if (_IsSingletonInit) return;
    _IsSingletonInit = true;
    OnInit();
  }
  virtual void OnInit() = 0;

  bool DontDes;
  bool _IsSingletonInit = false;

 protected:
  void Awake() override {
    if (!_instance.Alive()) {
      _instance.Reset(static_cast<T*>(this));
      Init();
    }
    if (DontDes) engine::App::Current().MarkPersistent(object());
  }

  void OnDestroy() override {
    _IsSingletonInit = false;
    // Only the instance's own destruction frees the slot; a second copy going leaves it.
    if (_instance.Get() == static_cast<T*>(this)) _instance.Reset();
  }

 private:
  static inline engine::Handle<T> _instance;
};
