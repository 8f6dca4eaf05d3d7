/*
 * Two endless coroutines, one per pair of tiles, test the watched tile each frame, send it ahead
 * if it has gone too far, then move both tiles. Which tile is watched lives only in the
 * coroutine's own handles, so the pairs share nothing but `moveSpeed`, read afresh each frame.
 */
#include "game/screens/HomeSceneMove.h"

#include <utility>

#include "engine/core/App.h"
#include "engine/tasks/Awaiters.h"
#include "engine/tasks/Scheduler.h"
#include "engine/serial/ComponentRegistry.h"

void HomeSceneMove::Reflect(engine::TypeBuilder<HomeSceneMove>& t) {
  t.Field("moveSpeed", &HomeSceneMove::moveSpeed)
      .Field("house1", &HomeSceneMove::house1)
      .Field("house2", &HomeSceneMove::house2)
      .Field("street1", &HomeSceneMove::street1)
      .Field("street2", &HomeSceneMove::street2);
}

void HomeSceneMove::Start() {
  engine::tasks::StartRoutine(*this, MovePair(house1, house2, kHouseThreshold, kHouseRespawn));
  engine::tasks::StartRoutine(*this, MovePair(street1, street2, kStreetThreshold, kStreetRespawn));
}

void HomeSceneMove::Step(engine::Handle<engine::Object>& w, engine::Handle<engine::Object>& o, float threshold,
                         float respawn, float dt) const {
  if (engine::Object* watched = w.Get()) {
    engine::Transform& t = watched->transform();
    const engine::Vec3 p = t.position();
    if (p.z < threshold) {
      // Sets z outright and drops the overshoot: a house tile at -395 lands on 429, then slides in
      // this same frame.
      t.SetPosition(engine::Vec3(p.x, p.y, respawn));
      // The other tile is next to reach the threshold; `w` and `o` refer to MovePair's parameters,
      // so the swap lasts across frames.
      std::swap(w, o);
    }
  }
  for (engine::Object* tile : {w.Get(), o.Get()}) {
    if (!tile) continue;
    engine::Transform& t = tile->transform();
    t.Translate(-t.forward() * (moveSpeed * dt));
  }
}

engine::tasks::Task<void> HomeSceneMove::MovePair(engine::Handle<engine::Object> w, engine::Handle<engine::Object> o,
                                                  float threshold, float respawn) {
  for (;;) {
    Step(w, o, threshold, respawn, engine::App::Current().time().deltaTime);
    co_await engine::tasks::NextFrame();
  }
}
