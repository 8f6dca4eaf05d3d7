/*
 * Ties a name to the C++ type of each screen component in the shared registry, so that documents
 * can refer to components by name.
 */
#include "game/screens/RegisterScreenComponents.h"

#include "engine/serial/ComponentRegistry.h"
#include "game/screens/Button_Scale.h"
#include "game/core/EventTriggerListener.h"
#include "game/screens/FPS.h"
#include "game/screens/GameSetPanel.h"
#include "game/screens/HomeSceneMove.h"
#include "game/screens/UIGameOverPanel.h"
#include "game/screens/UIHomePanel.h"
#include "game/screens/UILoadingPanel.h"
#include "game/screens/UINoNetWorkPanel.h"
#include "game/screens/UIOffLinePanel.h"
#include "game/screens/UISettingPanel.h"
#include "game/screens/UIShopPanel.h"
#include "game/screens/UIStartFailure.h"
#include "game/screens/UIVectoryPanel.h"
#include "game/screens/UISafeArea.h"
#include "game/screens/UIGamePanel.h"
#include "game/screens/UIGameSetPanel.h"
#include "game/screens/UIMirror.h"
#include "game/screens/UISetButton.h"
#include "game/screens/UITip.h"

// Has to run before a document or panel template naming one of these types is read, which includes
// the tip overlay that ScreensSetup builds.
void RegisterScreenComponents() {
  auto& r = engine::ComponentRegistry::Get();
  // The string is the key that documents use, and it does not follow the type by itself: after a
  // class is renamed, existing documents still ask for the old key. Keep it equal to the class's
  // TypeName().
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
  r.Register<UILoadingPanel>("UILoadingPanel");
  r.Register<UIStartFailure>("UIStartFailure");
  r.Register<UIHomePanel>("UIHomePanel");
  r.Register<UISettingPanel>("UISettingPanel");
  r.Register<UIShopPanel>("UIShopPanel");
  r.Register<UIGameOverPanel>("UIGameOverPanel");
  r.Register<UIVectoryPanel>("UIVectoryPanel");
  r.Register<UIOffLinePanel>("UIOffLinePanel");
  r.Register<UINoNetWorkPanel>("UINoNetWorkPanel");
  r.Register<HomeSceneMove>("HomeSceneMove");
}
