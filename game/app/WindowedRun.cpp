#include "game/app/WindowedRun.h"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <thread>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/TargetFrameRate.h"
#include "engine/graphics/RenderService.h"
#include "engine/platform/InputService.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/ui/UiService.h"

WindowedRun::WindowedRun(bool headless, std::ostream& errors) {
  if (headless) return;
  engine::WindowSettings settings;
  settings.title = "roadtest";
  settings.width = 1280;
  settings.height = 720;
  settings.resizable = true;
  settings.vsync = true;
  std::string whyNot;
  window_ = engine::Window::TryOpen(settings, whyNot);
  if (window_) {
    try {
      renderer_ = std::make_unique<engine::render::GlRenderer>(*window_);
    } catch (const engine::render::RenderError& e) {
      whyNot = e.what();
      window_.reset();
    }
  }
  if (!window_) errors << "roadtest: no window (" << whyNot << "); running headless\n";
}

WindowedRun::~WindowedRun() {
  if (attached_ && window_) {
    if (engine::ui::UiService* ui = engine::ui::UiService::Find()) ui->SetTextInputHook(nullptr);
  }
  // A renderer never handed over still needs the window's context while it goes.
  renderer_.reset();
  window_.reset();
}

engine::InputBackend* WindowedRun::input() const { return window_.get(); }

void WindowedRun::Attach(engine::App& app) {
  attached_ = true;
  if (!window_) {
    engine::RealClock::SetSource([&app] { return app.time().unscaledTime; });
    return;
  }
  engine::RenderService::Get().SetRenderer(std::move(renderer_));
  engine::InputService::Get().SetBackend(window_.get());
  // Text input is on only while an input field has the focus: where the platform has an
  // on-screen keyboard, that is what brings it up and puts it away.
  engine::Window* window = window_.get();
  window->StopTextInput();
  engine::ui::UiService::Get().SetTextInputHook([window](bool active) {
    if (active) {
      window->StartTextInput();
    } else {
      window->StopTextInput();
    }
  });
  paced_ = !window_->VsyncOn();
  engine::Log::Info("window: " + std::to_string(window_->Width()) + " x " + std::to_string(window_->Height()) +
                    (window_->VsyncOn() ? ", vsync" : ", no vsync"));
}

void WindowedRun::RunFrame(engine::App& app) {
  if (!window_ || !attached_) {
    app.RunFrame();
    return;
  }
  double now = engine::RealClock::Now();
  // Without vsync frames are paced to the target frame rate (else 60 a second) rather than
  // spinning as fast as the CPU allows.
  // Some drivers accept vsync and never wait (virtual displays, the offscreen driver): frames far
  // shorter than any display's refresh, several in a row, show it.
  if (lastFrameStart_ >= 0.0) {
    const double last = now - lastFrameStart_;
    if (!paced_ && last < kNoDisplayFrameTime) {
      if (++fastFrames_ >= kFastFramesBeforePacing) paced_ = true;
    } else if (!paced_) {
      fastFrames_ = 0;
    }
    const int target = engine::TargetFrameRate::Get();
    const double frameTime = target > 0 ? 1.0 / target : kUnpacedFrameTime;
    if (paced_ && last < frameTime) {
      std::this_thread::sleep_for(std::chrono::duration<double>(frameTime - last));
      now = engine::RealClock::Now();
    }
  }
  // The first frame has no previous one to measure from: it takes the fixed frame time.
  float dt = lastFrameStart_ < 0.0 ? app.config().fixedFrameTime : static_cast<float>(now - lastFrameStart_);
  lastFrameStart_ = now;
  dt = std::clamp(dt, 0.0f, kMaxFrameTime);
  app.RunFrame(dt);
  if (engine::InputService::Get().input().QuitRequested()) {
    closed_ = true;
    app.RequestQuit();
  }
}
