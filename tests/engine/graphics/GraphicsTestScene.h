#pragma once
// The scene the graphics tests draw: a ground plane, a red box on layer 8, a sun, a base camera
// and a depth-only overlay camera in its stack that sees layer 8 only.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/graphics/CameraComponent.h"
#include "engine/graphics/RegisterGraphicsComponents.h"
#include "engine/serial/Document.h"

namespace graphics_test {

// Colours of whole steps of 1/255, so 8-bit read-backs are exact.
constexpr float Byte(int v) { return static_cast<float>(v) / 255.0f; }

inline const char* const kSceneText = R"({
  "scene": "Yard",
  "roots": [
    { "name": "Ground",
      "components": [ { "type": "MeshRenderer", "mesh": "plane", "size": [20, 1, 20], "color": [0.2, 0.6, 0.2, 1] } ] },
    { "name": "RedBox", "layer": 8, "position": [0, 0.5, 5], "scale": [1, 1, 2],
      "components": [ { "type": "MeshRenderer", "mesh": "box", "color": [1, 0, 0, 1] } ] },
    { "name": "Sun", "rotation": [50, 30, 0],
      "components": [ { "type": "Light", "lightType": "Directional", "intensity": 0.8, "color": [1, 1, 0.9, 1] } ] },
    { "name": "MainCamera", "position": [0, 2, -5], "rotation": [10, 0, 0],
      "components": [ { "type": "Camera", "fieldOfView": 60, "depth": 0,
                        "backgroundColor": [0.2, 0.6, 0.8, 1],
                        "stack": [ { "ref": "Overlay" } ] } ] },
    { "name": "Overlay", "position": [0, 2, -5], "rotation": [10, 0, 0],
      "components": [ { "type": "Camera", "depth": -5, "clearFlags": "DepthOnly", "cullingMask": 256 } ] }
  ]
})";

// Builds the scene into a new active scene of the running App.
inline engine::Scene& LoadScene(engine::App& app, const std::string& text = kSceneText) {
  engine::RegisterGraphicsComponents();
  engine::Scene& scene = app.CreateScene("Yard");
  app.SetActiveScene(scene);
  engine::ReadSceneDocument(nlohmann::json::parse(text), "yard.json", scene);
  return scene;
}

template <class T>
T& Get(engine::App& app, const std::string& objectName) {
  engine::Object* o = app.FindObject(objectName);
  if (!o) throw std::runtime_error("no object " + objectName);
  T* c = o->GetComponent<T>();
  if (!c) throw std::runtime_error("no such component on " + objectName);
  return *c;
}

}  // namespace graphics_test
