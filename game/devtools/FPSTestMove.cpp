/*
 * Averages frame rates in Tick, fed from Update, and draws the latest text through an
 * immediate-mode pass held only while the component is enabled. Start fills the first interval;
 * until that runs out the label text is empty.
 */
#include "game/devtools/FPSTestMove.h"

#include <charconv>

#include "engine/core/App.h"
#include "engine/core/TargetFrameRate.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/UiService.h"

void FPSTestMove::Start() {
  engine::TargetFrameRate::Set(kTargetFrameRate);
  _timeLeft = _updateInterval;
}

void FPSTestMove::OnEnable() {
  passId_ = engine::ui::ImmediateGui::Get().AddPass([this](engine::ui::ImmediateGui& gui) { DrawLabel(gui); });
}

void FPSTestMove::OnDisable() {
  // The app or its gui service may already be gone here, in which case only the id is cleared.
  if (passId_ && engine::App::HasCurrent())
    if (auto* gui = engine::App::Current().FindService<engine::ui::ImmediateGui>()) gui->RemovePass(passId_);
  passId_ = 0;
}

void FPSTestMove::Update() {
  const engine::Time& time = engine::App::Current().time();
  Tick(time.deltaTime, time.timeScale);
}

void FPSTestMove::Tick(float deltaTime, float timeScale) {
  if (!(deltaTime > 0.0f)) return;
  _timeLeft -= deltaTime;
  // Dividing timeScale by the scaled frame time gives the real rate: at half speed, 0.5 / 0.01 s
  // is 50 frames a second.
  _accum += timeScale / deltaTime;
  ++_frames;
  if (_timeLeft > 0.0f) return;
  fps = _accum / static_cast<float>(_frames);
  fpsFormat = Format(fps);
  _accum = 0.0f;
  _frames = 0;
  _timeLeft = _updateInterval;
}

void FPSTestMove::DrawLabel(engine::ui::ImmediateGui& gui) {
  _screenSize = engine::ui::UiService::Get().ScreenSize();
  gui.color = fps >= kGreenFrom ? engine::render::Color(0.0f, 1.0f, 0.0f, 1.0f) : engine::render::Color(1.0f, 0.0f, 0.0f, 1.0f);
  gui.Label({_screenSize.x / 2.0f, _screenSize.y - 30.0f, 800.0f, 800.0f}, fpsFormat);
}

std::string FPSTestMove::Format(float rate) {
  // Two decimals with "." whatever the C library's locale says.
  char buffer[64];
  // The longest finite float needs 43 characters in this format, so 64 suffice.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, rate, std::chars_format::fixed, 2);
  return std::string(buffer, result.ptr) + "FPS";
}
