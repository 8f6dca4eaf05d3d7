#include "game/core/DontDestroyOnload.h"

#include "engine/core/App.h"

void DontDestroyOnload::Awake() {
  // A second copy of the same scene leaves its objects to go with that scene.
  if (isExist) return;
  for (auto& h : DontDestroyObjects)
    if (engine::Object* o = h.Get()) engine::App::Current().MarkPersistent(*o);
  isExist = true;
}
