#pragma once
// Runs a script in a live game (headless or in the window). It sits between the frame's input
// source and the input state: each frame it lets the window (if any) deliver its events, moves
// the script on (steps start when due, act, finish or fail), then delivers the script's own
// input. Every finished or failed step is reported as a `script` event.
//
// A step that cannot be done stops the script: failed() turns true, the run quits and exits
// with status 3, and the message names the step's index and what was missing.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/InputBackend.h"
#include "engine/platform/InputScript.h"
#include "game/app/PlayerControls.h"
#include "game/app/Script.h"

class WaypointDriver;
namespace engine {
class Window;
}

class ScriptRunner : public engine::InputBackend {
 public:
  // `windowed`: frames are drawn, so shots are written. Messages go to `errors`.
  ScriptRunner(Script script, bool windowed, std::ostream& errors);
  ~ScriptRunner() override;
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // The source the script's input joins (the window), or none headless.
  void SetInner(engine::InputBackend* inner) { inner_ = inner; }
  // The window a resize step resizes (none headless: the step then resizes the UI alone).
  void SetWindow(engine::Window* window) { window_ = window; }
  void Pump(engine::Input& input) override;

  bool failed() const { return !failure_.empty(); }
  // "script step 3 (until): ..."
  const std::string& failure() const { return failure_; }
  // A quit step has run.
  bool quitAsked() const { return quitAsked_; }
  // Every step has finished.
  bool finished() const { return next_ >= script_.steps.size(); }

 private:
  enum class Progress { Running, Done };
  bool Due(const ScriptStep& step) const;
  void Advance();
  void Start(const ScriptStep& step);
  Progress Poll(const ScriptStep& step);
  void Fail(const ScriptStep& step, const std::string& what);
  void Press(const std::string& path);  // a click's press; its release follows a frame later
  Progress DriveFrame(const ScriptStep& step);
  static bool Matches(const nlohmann::json& event, const nlohmann::json& fields);

  Script script_;
  bool windowed_;
  std::ostream& errors_;
  engine::InputBackend* inner_ = nullptr;
  engine::Window* window_ = nullptr;
  engine::InputScript queue_;  // the script's own input, delivered after the window's
  PlayerControls hands_;

  std::size_t next_ = 0;       // the step running or waiting
  bool started_ = false;
  double previousEnd_ = 0.0;   // game time the previous step finished
  double startTime_ = 0.0;
  std::int64_t startFrame_ = 0;
  engine::Vec2 pressAt_{0.0f};  // where a click pressed, input pixels
  int gearPhase_ = 0;
  std::unique_ptr<WaypointDriver> driver_;

  int listener_ = 0;
  bool collecting_ = false;
  std::vector<nlohmann::json> events_;  // seen since an until step started
  std::shared_ptr<int> shotState_;      // 0 waiting for the frame, 1 written, -1 failed
  std::shared_ptr<std::string> shotError_;
  bool toldHeadlessShots_ = false;

  std::string failure_;
  bool quitAsked_ = false;
};
