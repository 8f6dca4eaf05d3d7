#pragma once
// A mode's scene that could not be loaded: its document failed, its scene failed to build, or
// its load stalled. The scene flow then takes the player home.
#include <stdexcept>
#include <string>

class SceneLoadError : public std::runtime_error {
 public:
  SceneLoadError(std::string sceneName, bool stalled, const std::string& what)
      : std::runtime_error(what), sceneName_(std::move(sceneName)), stalled_(stalled) {}
  const std::string& sceneName() const { return sceneName_; }
  bool stalled() const { return stalled_; }

 private:
  std::string sceneName_;
  bool stalled_;
};
