#include "game/screens/RegisterScreenComponents.h"

#include "engine/serial/ComponentRegistry.h"
#include "game/screens/Button_Scale.h"
#include "game/screens/EventTriggerListener.h"
#include "game/screens/FPS.h"
#include "game/screens/GameSetPanel.h"
#include "game/screens/UISafeArea.h"
#include "game/screens/UIGamePanel.h"
#include "game/screens/UIGameSetPanel.h"
#include "game/screens/UIMirror.h"
#include "game/screens/UISetButton.h"
#include "game/screens/UITip.h"

void RegisterScreenComponents() {
  auto& r = engine::ComponentRegistry::Get();
  r.Register<EventTriggerListener>("EventTriggerListener");
  r.Register<Button_Scale>("Button_Scale");
  r.Register<UISafeArea>("UISafeArea");
  r.Register<UITip>("UITip");
  r.Register<FPS>("FPS");
  r.Register<UIGamePanel>("UIGamePanel");
  r.Register<UIGameSetPanel>("UIGameSetPanel");
  r.Register<UIMirror>("UIMirror");
  r.Register<GameSetPanel>("GameSetPanel");
  r.Register<UISetButton>("UISetButton");
}
