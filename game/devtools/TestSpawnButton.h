#pragma once
// The spawner's test scene button: each click has the spawner copy the source object and lifts
// the copy above it, a little to one side each time, so the copies drop onto the pile and
// tumble instead of filling the source's place.
#include "engine/core/Component.h"
#include "engine/serial/ComponentRegistry.h"
#include "game/devtools/Test.h"

class TestSpawnButton : public engine::Component {
 public:
  engine::Handle<Test> spawner;
  engine::Handle<engine::Object> source;  // the object copied
  float lift = 3.0f;                       // m above the source where a copy appears
  float scatter = 0.0f;                    // m to the side, turning round by the golden angle each copy
  int spawned = 0;                         // copies made so far

  const char* TypeName() const override { return "TestSpawnButton"; }
  static void Reflect(engine::TypeBuilder<TestSpawnButton>& t) {
    t.Field("spawner", &TestSpawnButton::spawner).Field("source", &TestSpawnButton::source).Field("lift", &TestSpawnButton::lift)
        .Field("scatter", &TestSpawnButton::scatter);
  }

  // One copy; none when the spawner or the source is gone.
  engine::Object* Spawn();

 protected:
  void Start() override;
};
