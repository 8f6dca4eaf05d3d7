/*
 * Defines how a garage tab button starts up and reaches its panel. Start calls the subclass's
 * StarInitSelf, which sets the page type and then calls InitSelf to attach the click.
 */
#pragma once
// Base of the garage's two tab buttons: the page type it selects, its button and its mark.
#include "engine/core/Component.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/garage/ChangeAppearanceChildPanelType.h"

class UIChangeCarAppearancePanel;

class SelectChangeItemBase : public engine::Component {
 public:
  ::ChangeAppearanceChildPanelType ChangeAppearanceChildPanelType = ::ChangeAppearanceChildPanelType::None;
  engine::Handle<engine::ui::Button> clickBtn;
  engine::Handle<engine::ui::Image> SelectImg;

  // Must set the page type itself: ReflectItem does not list that field, so it stays None until
  // this has run.
  virtual void StarInitSelf() = 0;
  virtual void InitSelf(SelectChangeItemBase& button);
  virtual void OnSelectBtnClick(SelectChangeItemBase& button);
  void OnClickSelect(bool isSelect);
  ::UIChangeCarAppearancePanel* UIChangeCarAppearancePanel();

 protected:
  template <class T>
  static void ReflectItem(engine::TypeBuilder<T>& t) {
    // The casts turn pointers to base members into pointers to members of T, the type this builder
    // describes.
    t.Field("clickBtn", static_cast<engine::Handle<engine::ui::Button> T::*>(&SelectChangeItemBase::clickBtn))
        .Field("SelectImg", static_cast<engine::Handle<engine::ui::Image> T::*>(&SelectChangeItemBase::SelectImg));
  }
  void Start() override { StarInitSelf(); }

 private:
  engine::Handle<::UIChangeCarAppearancePanel> _uiChangeCarAppearancePanel;
};
