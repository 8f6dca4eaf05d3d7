#pragma once
// Where a frame's input events come from: the SDL window, or a script in headless runs.
namespace engine {

class Input;

class InputBackend {
 public:
  virtual ~InputBackend() = default;
  // Hands every event that arrived since the last call to `input`.
  virtual void Pump(Input& input) = 0;
};

}  // namespace engine
