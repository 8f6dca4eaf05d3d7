#include "game/devtools/TestSpawnButton.h"

#include "engine/ui/Button.h"

void TestSpawnButton::Start() {
  if (auto* button = object().GetComponent<engine::ui::Button>()) button->onClick.AddListener([this] { Spawn(); });
}

engine::Object* TestSpawnButton::Spawn() {
  Test* test = spawner.Get();
  engine::Object* original = source.Get();
  if (!test || !original) return nullptr;
  engine::Object& copy = test->TestCreatGo(*original);
  copy.transform().Translate(engine::Vec3(0.0f, lift, 0.0f));
  return &copy;
}
