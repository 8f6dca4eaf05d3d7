/*
 * Fills the shared component registry with the UI classes, pairing each C++ type with the string
 * that documents use for it. Selectable, the base of Slider, has no entry of its own: its fields
 * are reflected through the classes derived from it.
 */
#include "engine/ui/RegisterUiComponents.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

void RegisterUiComponents() {
  ComponentRegistry& r = ComponentRegistry::Get();
  // Documents hold these strings, so a changed string no longer matches what is already saved.
  r.Register<RectTransform>("RectTransform");
  r.Register<Canvas>("Canvas");
  r.Register<CanvasScaler>("CanvasScaler");
  r.Register<CanvasGroup>("CanvasGroup");
  r.Register<RectMask>("RectMask");
  r.Register<Image>("Image");
  r.Register<Text>("Text");
  r.Register<Button>("Button");
  r.Register<Toggle>("Toggle");
  r.Register<Slider>("Slider");
  r.Register<InputField>("InputField");
  r.Register<ScrollRect>("ScrollRect");
  r.Register<GridView>("GridView");
  r.Register<EventTrigger>("EventTrigger");
}

}  // namespace engine::ui
