#pragma once
// The running App's input: one Input state, filled at the start of every frame from the
// backend (the window, or a script in headless runs). Everything reads it through Get().
#include "engine/core/App.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputBackend.h"

namespace engine {

class InputService : public AppService {
 public:
  InputService() {
    hookId_ = App::Current().AddStageHook(FrameStage::Input, [this] {
      if (backend_) input_.NextFrame(*backend_);
      else input_.BeginFrame();
    });
  }
  ~InputService() override {
    if (App::HasCurrent()) App::Current().RemoveStageHook(hookId_);
  }
  static InputService& Get() { return App::Current().Service<InputService>(); }

  Input& input() { return input_; }
  // The backend is not owned; nullptr leaves the state empty each frame (events may still be
  // applied by hand between frames).
  void SetBackend(InputBackend* backend) { backend_ = backend; }

 private:
  Input input_;
  InputBackend* backend_ = nullptr;
  int hookId_ = 0;
};

}  // namespace engine
