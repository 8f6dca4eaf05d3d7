#pragma once
// The view button: toggles the player camera between first and third person (from any other
// mode it goes to first person), and listens to the drag area's press and release while it lives.
#include "engine/core/Component.h"
#include "engine/serial/ReflectFwd.h"
#include "engine/ui/Button.h"

class UICameraPos : public engine::Component {
 public:
  engine::Handle<engine::ui::Button> btn_CaameraPos;  // the view button
  float duration = 0.5f;                              // s; not used
  float smoothVaue = 20.0f;                           // not used
  engine::Vec3 m_smoothLastPos{0.0f};                 // not used
  bool iscanRotateCam = false;                        // last word from the drag area; nothing reads it

  const char* TypeName() const override { return "UICameraPos"; }
  static void Reflect(engine::TypeBuilder<UICameraPos>& t);

  void onBtnClick();
  void firstPerson();
  void secendPerson();
  void iscanRoat(bool isRota) { iscanRotateCam = isRota; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  int clickListener_ = 0;
};
