#pragma once
// One scene command at a time: a start or end command sent while one is still under way would
// interleave two scene loads and two sets of panels, so it is ignored. The gate is held from
// the send until the command's last step (or its failure).
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"

class SceneCommandGate {
 public:
  // Takes the gate; false (with a warning naming the command) when a command runs.
  static bool TryEnter(const char* command) {
    if (running_) {
      engine::Log::Warning(std::string(command) + "：上一个场景命令尚未完成，忽略");
      return false;
    }
    running_ = true;
    return true;
  }
  static bool Running() { return running_; }

  // Gives the gate back when the command's chain ends, however it ends.
  class Hold {
   public:
    Hold() = default;
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() { running_ = false; }
  };

  static void ResetForTests() { running_ = false; }

 private:
  static inline bool running_ = false;
};
ENGINE_RESET_FOR_TESTS(SceneCommandGate, engine::ResetOrder::State, [] { SceneCommandGate::ResetForTests(); });
