/*
 * Owns the scenes and services and drives each frame from input to deferred destruction. A
 * component that runs each frame enters live_ through OnComponentLive, gets Start from
 * RunPendingStarts before its first update, and leaves a null slot when it goes dead;
 * FlushDestroyed closes the gaps after the last stage. Destroy only queues, and the flush passes
 * queued objects to DestroyImmediate. Callbacks may add components, hooks or destroy requests
 * while a loop runs, so the loops rely on indices, swapped-out queues and handles.
 */
#include "engine/core/App.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {
namespace {
App* gCurrent = nullptr;
constexpr int kMaxFixedStepsPerFrame = 10;
}  // namespace

App::App(AppConfig config) : config_(config) {
  if (gCurrent) throw std::logic_error("App: only one runtime may exist at a time");
  gCurrent = this;
  scenes_.push_back(std::make_unique<Scene>("Untitled"));
  activeScene_ = scenes_.back().get();
  scenes_.push_back(std::make_unique<Scene>("Persistent"));
  persistentScene_ = scenes_.back().get();
}

App::~App() {
  // Services hear of the end while the objects still exist; they are destroyed after the scenes,
  // newest first, and gCurrent is cleared last so teardown code can still reach the App.
  for (auto& s : services_) s->OnAppEnding();
  // Run destroy callbacks while the runtime still exists, persistent scene last.
  for (auto& scene : scenes_)
    if (scene.get() != persistentScene_)
      while (!scene->roots_.empty()) DestroyImmediate(*scene->roots_.back());
  while (!persistentScene_->roots_.empty()) DestroyImmediate(*persistentScene_->roots_.back());
  scenes_.clear();
  while (!services_.empty()) services_.pop_back();
  gCurrent = nullptr;
}

App& App::Current() {
  if (!gCurrent) throw std::logic_error("App: no runtime exists");
  return *gCurrent;
}

bool App::HasCurrent() { return gCurrent != nullptr; }

Scene& App::CreateScene(const std::string& name) {
  scenes_.push_back(std::make_unique<Scene>(name));
  return *scenes_.back();
}

void App::SetActiveScene(Scene& scene) {
  if (&scene == persistentScene_) throw std::logic_error("App: the persistent scene cannot be the active scene");
  activeScene_ = &scene;
}

void App::UnloadScene(Scene& scene) {
  if (&scene == persistentScene_) throw std::logic_error("App: the persistent scene cannot be unloaded");
  while (!scene.roots_.empty()) DestroyImmediate(*scene.roots_.back());
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& p) { return p.get() == &scene; });
  if (it == scenes_.end()) return;
  const bool wasActive = activeScene_ == &scene;
  scenes_.erase(it);
  if (wasActive) {
    activeScene_ = nullptr;
    // There is no break, so the most recently created ordinary scene left becomes active. If none
    // is left an empty one is made, because activeScene() dereferences the pointer unchecked.
    for (auto& s : scenes_)
      if (s.get() != persistentScene_) activeScene_ = s.get();
    if (!activeScene_) {
      scenes_.push_back(std::make_unique<Scene>("Untitled"));
      activeScene_ = scenes_.back().get();
    }
  }
}

std::vector<Scene*> App::LoadedScenes() const {
  std::vector<Scene*> out;
  for (const auto& s : scenes_) out.push_back(s.get());
  return out;
}

Scene* App::FindScene(const std::string& name) const {
  for (const auto& s : scenes_)
    if (s->name() == name && s.get() != persistentScene_) return s.get();
  return nullptr;
}

Object* App::FindObject(const std::string& name) const {
  for (Scene* s : LoadedScenes())
    for (const auto& root : s->roots())
      if (Object* o = root->FindDeep(name)) return o;
  return nullptr;
}

void App::MarkPersistent(Object& object) {
  if (object.parent_ || !object.scene_ || object.scene_ == persistentScene_) return;
  std::unique_ptr<Object> owned = object.scene_->TakeRoot(object);
  object.scene_ = persistentScene_;
  persistentScene_->roots_.push_back(std::move(owned));
}

void App::Destroy(Object& object) {
  // The flag keeps an object from being queued twice.
  if (object.destroyPending_) return;
  object.destroyPending_ = true;
  destroyQueue_.emplace_back(&object);
}

void App::Destroy(Component& component) { componentDestroyQueue_.emplace_back(&component); }

void App::DestroyImmediate(Object& object) {
  object.destroyPending_ = true;
  // Disable callbacks first (the subtree leaves the active hierarchy), then destroy callbacks.
  object.RefreshActiveInHierarchy(false);
  // Lists parents before children. Children are pushed in reverse so siblings come off the stack
  // in order: a root with A (child A1) and B gives root, A, A1, B.
  std::vector<Object*> order;
  std::vector<Object*> stack{&object};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    o->destroyPending_ = true;
    order.push_back(o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
  }
  for (Object* o : order)
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      // A component that never awoke gets no destroy callback.
      if (c.awoken_) c.OnDestroy();
    }
  std::unique_ptr<Object> owned;
  object.DetachFromParent(owned);
  owned.reset();
}

void App::OnComponentLive(Component& c) {
  c.live_ = true;
  if (c.RunsEachFrame()) {
    c.updateSlot_ = static_cast<int>(live_.size());
    live_.push_back(&c);
  }
  // startQueued_ keeps a component toggled off and on before its start from being queued twice.
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    pendingStarts_.emplace_back(&c);
  }
  // Comes last, so a component that disables itself in OnEnable already has its slot and flags for
  // OnComponentDead to undo.
  c.OnEnable();
}

void App::OnComponentDead(Component& c) {
  c.live_ = false;
  if (c.updateSlot_ >= 0 && static_cast<std::size_t>(c.updateSlot_) < live_.size() && live_[c.updateSlot_] == &c) {
    // Leaves a hole instead of erasing, so slots stay valid for a ForEachLive in progress and for
    // the other components' updateSlot_.
    live_[c.updateSlot_] = nullptr;
    ++liveHoles_;
  }
  c.updateSlot_ = -1;
  c.OnDisable();
}

void App::RunPendingStarts() {
  // A Start that brings up more components fills a fresh queue for the next pass; after 8 passes
  // the rest wait for the next call.
  for (int pass = 0; pass < 8 && !pendingStarts_.empty(); ++pass) {
    std::vector<Handle<Component>> batch;
    batch.swap(pendingStarts_);
    for (auto& h : batch) {
      Component* c = h.Get();
      if (!c) continue;
      c->startQueued_ = false;
      // One that is disabled by now is dropped unstarted; OnComponentLive queues it again when it
      // goes live.
      if (c->live_ && !c->started_) {
        c->started_ = true;
        c->Start();
      }
    }
  }
}

template <class F>
void App::ForEachLive(F&& f) {
  // The count is fixed up front: components that go live during the pass wait for the next one,
  // and indexing survives a reallocation of live_.
  const std::size_t n = live_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = live_[i];
    if (c && c->started_) f(*c);
  }
}

int App::AddStageHook(FrameStage stage, std::function<void()> hook) {
  const int id = nextHookId_++;
  hooks_.push_back({id, stage, std::move(hook)});
  return id;
}

void App::RemoveStageHook(int id) {
  for (auto& h : hooks_)
    if (h.id == id) h.fn = nullptr;
}

void App::RunStage(FrameStage stage) {
  const std::size_t n = hooks_.size();
  for (std::size_t i = 0; i < n; ++i)
    if (hooks_[i].stage == stage && hooks_[i].fn) {
      // The copy also lets a hook remove itself while it runs.
      auto fn = hooks_[i].fn;  // a hook may add hooks and grow the vector
      fn();
    }
}

void App::RunFrame(float dt) {
  if (dt < 0.0f) dt = config_.fixedFrameTime;
  time_.unscaledDeltaTime = dt;
  time_.deltaTime = dt * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += dt;
  ++time_.frameCount;

  RunStage(FrameStage::Input);

  // Scaled time feeds the steps, so a time scale of 0 halts fixed updates while Update goes on.
  fixedAccumulator_ += time_.deltaTime;
  int steps = 0;
  const float frameDelta = time_.deltaTime;
  // The 1e-7 accepts a sum that rounding left just short of a full step.
  while (fixedAccumulator_ + 1e-7 >= Time::kFixedDeltaTime) {
    fixedAccumulator_ -= Time::kFixedDeltaTime;
    if (++steps > kMaxFixedStepsPerFrame) {
      fixedAccumulator_ = 0.0;  // the frame was too long: drop the backlog rather than spiral
      break;
    }
    RunPendingStarts();
    time_.inFixedStep = true;
    // Fixed updates and physics hooks read the step length here; the frame's own delta is put back
    // afterwards.
    time_.deltaTime = Time::kFixedDeltaTime;
    ForEachLive([](Component& c) { c.FixedUpdate(); });
    RunStage(FrameStage::PhysicsStep);
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
  }

  RunPendingStarts();
  ForEachLive([](Component& c) { c.Update(); });
  RunStage(FrameStage::Tasks);
  RunStage(FrameStage::Tweens);
  ForEachLive([](Component& c) { c.LateUpdate(); });
  RunStage(FrameStage::PostLateUpdate);
  RunStage(FrameStage::Audio);
  RunStage(FrameStage::Render);
  RunStage(FrameStage::EndOfFrame);
  FlushDestroyed();
}

void App::RunFrames(int count) {
  for (int i = 0; i < count && !quitRequested_; ++i) RunFrame();
}

void App::RunSeconds(double seconds) {
  // Counts scaled time: one second at time scale 0.5 and 1/60 s frames takes about 120 frames. The
  // 1e-9 keeps rounding from adding a frame.
  const double end = time_.time + seconds - 1e-9;
  while (time_.time < end && !quitRequested_) RunFrame();
}

void App::FlushDestroyed() {
  if (!componentDestroyQueue_.empty()) {
    std::vector<Handle<Component>> queue;
    // Component requests made by the callbacks below wait for the next flush, whereas the object
    // loop repeats until its queue is empty.
    queue.swap(componentDestroyQueue_);
    for (auto& h : queue) {
      Component* c = h.Get();
      if (!c) continue;
      Object& o = c->object();
      // Disable comes before destroy, and the slot is cleared before the component is freed.
      if (c->live_) OnComponentDead(*c);
      if (c->awoken_) c->OnDestroy();
      auto& list = o.components_;
      list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }), list.end());
    }
  }
  while (!destroyQueue_.empty()) {
    std::vector<Handle<Object>> queue;
    queue.swap(destroyQueue_);
    for (auto& h : queue)
      if (Object* o = h.Get()) DestroyImmediate(*o);
  }
  if (liveHoles_ > 0) {
    // Closes the holes in order, after the destructions that add to them: [A, null, B] becomes [A,
    // B] and B's slot goes from 2 to 1.
    std::size_t w = 0;
    for (std::size_t r = 0; r < live_.size(); ++r)
      if (Component* c = live_[r]) {
        c->updateSlot_ = static_cast<int>(w);
        live_[w++] = c;
      }
    live_.resize(w);
    liveHoles_ = 0;
  }
}

void App::AddQuitCallback(std::function<void()> callback) { quitCallbacks_.push_back(std::move(callback)); }

void App::Shutdown() {
  if (shutDown_) return;
  // Set before the callbacks, so one that calls Shutdown again returns at once.
  shutDown_ = true;
  // Gathered as handles first, since a quit callback may destroy components still to be visited.
  std::vector<Handle<Component>> all;
  for (Scene* s : LoadedScenes())
    for (const auto& root : s->roots()) {
      std::vector<Component*> found;
      root->GetComponentsInChildren<Component>(found, true);
      for (Component* c : found) all.emplace_back(c);
    }
  for (auto& h : all)
    if (Component* c = h.Get(); c && c->awoken_) c->OnApplicationQuit();
  for (auto& cb : quitCallbacks_) {
    // A callback that throws a std::exception is logged and the remaining ones still run.
    try {
      cb();
    } catch (const std::exception& e) {
      Log::Error(std::string("quit callback failed: ") + e.what());
    }
  }
}

}  // namespace engine
