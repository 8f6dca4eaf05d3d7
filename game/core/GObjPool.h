#pragma once
// A pool of copies of a deactivated prototype, kept under a parent object.
#include <algorithm>
#include <stack>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/serial/Document.h"
#include "game/core/IObjInit.h"

template <class T>
class GObjPool {
 public:
  GObjPool(engine::Object& parentObject, T& templateComponent, int count) { Build(parentObject, templateComponent, count); }
  virtual ~GObjPool() = default;

  T* InstantiateObj() {
    T* proto = prototype.Get();
    engine::Object* home = parent.Get();
    if (!proto || !home) return nullptr;
    engine::Object& copy = engine::Instantiate(proto->object(), &home->transform());
    T* component = copy.GetComponent<T>();
    own_.emplace_back(&copy);
    if (auto* init = dynamic_cast<IObjInit*>(component)) init->Init();
    return component;
  }

  T* GetObj() {
    T* obj = nullptr;
    while (!pool.empty() && !obj) {
      obj = pool.back().Get();
      pool.pop_back();
    }
    if (!obj) obj = InstantiateObj();
    if (!obj) return nullptr;
    obj->object().SetActive(true);
    Expand_Get(*obj);
    OnHandedOut(*obj);
    return obj;
  }

  void RecycleObj(T& obj) {
    if (&obj == prototype.Get()) return;
    for (auto& h : pool)
      if (h.Get() == &obj) return;  // a double recycle is ignored
    // With its parent gone the pool keeps the copy where it stands.
    if (engine::Object* home = parent.Get(); home && obj.object().parent() != home) obj.transform().SetParent(&home->transform(), true);
    obj.object().SetActive(false);
    Expand_RecycleObj(obj);
    OnReturned(obj);
    pool.emplace_back(&obj);
  }

  void Produce(int count) {
    for (int i = 0; i < count; ++i)
      if (T* t = InstantiateObj()) {
        t->object().SetActive(false);
        pool.emplace_back(t);
      }
  }

  // Destroys the pool's own idle and lent copies that still sit under the parent; the
  // prototype stays, and objects the pool did not make are never touched.
  void CleanPool() {
    engine::Object* p = parent.Get();
    if (!p || p->children().size() < 2) return;
    pool.clear();
    OnCleaned();
    for (auto& h : own_)
      if (engine::Object* o = h.Get(); o && o->parent() == p) engine::App::Current().Destroy(*o);
    own_.clear();
  }

  T* GetPrototype() {
    if (T* p = prototype.Get()) return p;
    engine::Log::Warning("无法获得原型，对象池初始化否？");
    return nullptr;
  }

  std::size_t IdleCount() const { return pool.size(); }

 protected:
  GObjPool() = default;
  void Build(engine::Object& parentObject, T& templateComponent, int count) {
    parent.Reset(&parentObject);
    engine::Object& copy = engine::Instantiate(templateComponent.object(), &parentObject.transform());
    copy.SetName(copy.name() + "prototype");
    prototype.Reset(copy.GetComponent<T>());
    for (int i = 0; i < count; ++i)
      if (T* t = InstantiateObj()) {
        pool.emplace_back(t);
        t->object().SetActive(false);
      }
    copy.SetActive(false);
  }

  virtual void Expand_Get(T&) {}
  virtual void Expand_RecycleObj(T&) {}
  // Hand-out bookkeeping for the list-keeping pool.
  virtual void OnHandedOut(T&) {}
  virtual void OnReturned(T&) {}
  virtual void OnCleaned() {}

  std::vector<engine::Handle<T>> pool;  // used as a stack: the back is the top
  engine::Handle<engine::Object> parent;
  engine::Handle<T> prototype;

 private:
  std::vector<engine::Handle<engine::Object>> own_;  // every copy this pool made
};

// The same pool, which also lists the copies lent out so all can be recycled at once.
template <class T>
class GObjPool_WithPopList : public GObjPool<T> {
 public:
  GObjPool_WithPopList(engine::Object& parentObject, T& templateComponent, int count) {
    this->Build(parentObject, templateComponent, count);
  }
  GObjPool_WithPopList(engine::Object& parentObject, T& templateComponent, bool isRecycleSpawnObj, int count) {
    this->Build(parentObject, templateComponent, count);
    if (isRecycleSpawnObj) {
      if (auto* init = dynamic_cast<IObjInit*>(&templateComponent)) init->Init();
      if (templateComponent.object().activeSelf()) this->RecycleObj(templateComponent);
    }
  }

  // The live list of lent copies.
  std::vector<engine::Handle<T>>& GetOutlist() { return poplist; }

  void RecycleOutlist() {
    for (auto i = poplist.size(); i-- > 0;)
      if (T* t = poplist[i].Get()) this->RecycleObj(*t);
    poplist.clear();
  }

 protected:
  void OnHandedOut(T& obj) override { poplist.emplace_back(&obj); }
  void OnReturned(T& obj) override {
    poplist.erase(std::remove_if(poplist.begin(), poplist.end(), [&](const auto& h) { return h.Get() == &obj; }), poplist.end());
  }
  void OnCleaned() override { poplist.clear(); }

  std::vector<engine::Handle<T>> poplist;
};
