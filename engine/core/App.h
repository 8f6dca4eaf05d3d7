#pragma once
// The runtime: scenes, the persistent scene, the frame loop and its stages, time, quit.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/CachedCast.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

// Points in a frame where modules run their own work, in this order.
enum class FrameStage {
  Input,         // before anything else
  PhysicsStep,   // inside each fixed step, after fixed updates: simulate and report contacts
  Tasks,         // after updates: resumed coroutines and routines
  Tweens,
  PostLateUpdate,  // after late updates: cameras follow their targets
  Audio,
  Render,
  EndOfFrame,    // before deferred destruction
};

struct AppConfig {
  bool headless = true;
  float fixedFrameTime = 1.0f / 60.0f;  // s per frame in headless runs
};

// A runtime-wide service (physics world, task scheduler, mixer...), created on first use
// and destroyed with the App, after its scenes.
class AppService {
 public:
  virtual ~AppService() = default;
  // Called when the App ends, before its scenes are destroyed (tasks drop their frames here).
  virtual void OnAppEnding() {}
};

class App {
 public:
  explicit App(AppConfig config = {});
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // The one running App. Everything in the engine reaches the runtime through it.
  static App& Current();
  static bool HasCurrent();

  const AppConfig& config() const { return config_; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }

  // Scenes. The active scene receives new objects; the persistent scene keeps marked roots.
  Scene& activeScene() { return *activeScene_; }
  Scene& persistentScene() { return *persistentScene_; }
  Scene& CreateScene(const std::string& name);
  void SetActiveScene(Scene& scene);
  // Destroys the scene's objects (callbacks run now) and removes it.
  void UnloadScene(Scene& scene);
  std::vector<Scene*> LoadedScenes() const;
  Scene* FindScene(const std::string& name) const;

  Object& CreateObject(const std::string& name) { return activeScene_->CreateObject(name); }
  // Keeps a root object across scene changes (a child is left where it is).
  void MarkPersistent(Object& object);

  // Deferred destruction at the end of the frame.
  void Destroy(Object& object);
  void Destroy(Component& component);
  // Destroys now, running callbacks; for unloading and tests.
  void DestroyImmediate(Object& object);

  // First active component of type T in the loaded scenes.
  template <class T>
  T* FindActiveComponent() const {
    for (Scene* s : LoadedScenes())
      for (const auto& root : s->roots())
        if (T* t = root->GetComponentInChildren<T>(false)) return t;
    return nullptr;
  }
  Object* FindObject(const std::string& name) const;

  template <class T>
  T& Service() {
    for (auto& s : services_)
      if (auto* t = CachedCast<T>(s.get())) return *t;
    services_.push_back(std::make_unique<T>());
    return static_cast<T&>(*services_.back());
  }
  template <class T>
  T* FindService() const {
    for (auto& s : services_)
      if (auto* t = CachedCast<T>(s.get())) return t;
    return nullptr;
  }

  // Stage hooks, run in registration order within a stage. Returns an id for removal.
  int AddStageHook(FrameStage stage, std::function<void()> hook);
  void RemoveStageHook(int id);

  // Runs one frame of `dt` seconds (the configured fixed frame time when negative).
  void RunFrame(float dt = -1.0f);
  void RunFrames(int count);
  void RunSeconds(double seconds);

  // Quitting: a request is honoured at the end of the frame by the runner; Shutdown runs
  // every component's quit callback and the quit callbacks, once.
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  void AddQuitCallback(std::function<void()> callback);
  void Shutdown();
  bool shutDown() const { return shutDown_; }

 private:
  friend class Object;
  friend class Component;

  // Component bookkeeping, driven by Object and Component.
  void OnComponentLive(Component& c);
  void OnComponentDead(Component& c);
  void RunPendingStarts();
  void RunStage(FrameStage stage);
  template <class F>
  void ForEachLive(F&& f);
  void FlushDestroyed();

  AppConfig config_;
  Time time_;
  double fixedAccumulator_ = 0.0;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* activeScene_ = nullptr;
  Scene* persistentScene_ = nullptr;

  // Enabled components on active objects that run each frame, in the order they went live; null
  // slots are holes.
  std::vector<Component*> live_;
  std::size_t liveHoles_ = 0;
  std::vector<Handle<Component>> pendingStarts_;
  std::vector<Handle<Object>> destroyQueue_;
  std::vector<Handle<Component>> componentDestroyQueue_;

  struct Hook {
    int id;
    FrameStage stage;
    std::function<void()> fn;
  };
  std::vector<Hook> hooks_;
  int nextHookId_ = 1;

  std::vector<std::unique_ptr<AppService>> services_;
  std::vector<std::function<void()>> quitCallbacks_;
  bool quitRequested_ = false;
  bool shutDown_ = false;
};

}  // namespace engine
