/*
 * Hooks a click on its own object's button to Spawn, which shifts each new copy by an offset.
 */
#include "game/devtools/TestSpawnButton.h"

#include <cmath>

#include "engine/ui/Button.h"

void TestSpawnButton::Start() {
  if (auto* button = object().GetComponent<engine::ui::Button>()) button->onClick.AddListener([this] { Spawn(); });
}

engine::Object* TestSpawnButton::Spawn() {
  Test* test = spawner.Get();
  engine::Object* original = source.Get();
  if (!test || !original) return nullptr;
  engine::Object& copy = test->TestCreatGo(*original);
  // The count rises after use: the first copy gets angle 0, the second about 137.5 degrees.
  const float angle = 2.39996f * static_cast<float>(spawned++);  // rad, the golden angle
  copy.transform().Translate(engine::Vec3(scatter * std::cos(angle), lift, scatter * std::sin(angle)));
  return &copy;
}
