#pragma once
// The home scene's endless backdrop: two house tiles and two street tiles slide backwards at
// `moveSpeed`; a tile that has passed its pair's threshold jumps ahead to the respawn depth,
// so each pair forms a strip without end and the display car seems to drive.
#include "engine/core/Component.h"
#include "engine/serial/ReflectFwd.h"
#include "engine/tasks/Task.h"

class HomeSceneMove : public engine::Component {
 public:
  float moveSpeed = 10.0f;  // scene units per second
  engine::Handle<engine::Object> house1, house2;
  engine::Handle<engine::Object> street1, street2;

  // World z below which a tile jumps ahead, and the z it jumps to.
  static constexpr float kHouseThreshold = -393.0f;
  static constexpr float kHouseRespawn = 429.0f;
  static constexpr float kStreetThreshold = -114.0f;
  static constexpr float kStreetRespawn = 137.54f;

  const char* TypeName() const override { return "HomeSceneMove"; }
  static void Reflect(engine::TypeBuilder<HomeSceneMove>& t);

  // One frame of a pair's routine: the watched tile `w` wraps when it is past `threshold`
  // (strictly), and the two swap roles; then both slide back by moveSpeed x dt.
  void Step(engine::Handle<engine::Object>& w, engine::Handle<engine::Object>& o, float threshold, float respawn,
            float dt) const;

 protected:
  void Start() override;

 private:
  engine::tasks::Task<void> MovePair(engine::Handle<engine::Object> w, engine::Handle<engine::Object> o, float threshold,
                                     float respawn);
};
