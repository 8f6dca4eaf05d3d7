#pragma once
// The in-drive settings as an object of a scene rather than a panel: the same controls without
// the drag-speed text and the home button, plus six buttons that nudge the outside camera's
// mount (height, depth, pitch) within limits. The mount's pose comes from the saved record when
// the component starts and goes back into it when the settings close. It hides itself when it
// starts; `UISetButton` shows it.
#include "engine/core/Component.h"
#include "engine/serial/ReflectFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/core/DataManager.h"
#include "game/screens/PracticeMode.h"

class GameSetPanel : public engine::Component {
 public:
  engine::Handle<engine::ui::Button> closeBtn;
  engine::Handle<engine::ui::Slider> dragSlider;
  engine::Handle<engine::ui::Toggle> carStatetoggle;
  engine::Handle<engine::ui::Button> setCarPosBtn;
  engine::Handle<engine::ui::Toggle> hideMirrortoggle;
  engine::Handle<engine::ui::Toggle> fpstoggle;
  engine::Handle<engine::ui::Image> tipPanelOn;
  engine::Handle<engine::ui::Button> tipKnowBtn;
  engine::Handle<engine::ui::Button> tipCanselBtn;
  engine::Handle<engine::ui::Image> tipPanelOff;
  engine::Handle<engine::ui::Button> tipKnowBtnoff;
  engine::Handle<engine::ui::Button> tipCanselBtnoff;
  engine::Handle<engine::ui::Button> upBtnPos;          // mount depth +1 step
  engine::Handle<engine::ui::Button> downBtnPos;        // mount depth -1 step
  engine::Handle<engine::ui::Button> leftBtnPos;        // mount height +1 step
  engine::Handle<engine::ui::Button> rightBtnPos;       // mount height -1 step
  engine::Handle<engine::ui::Button> upBtnPosRotate;    // mount pitch -1 step
  engine::Handle<engine::ui::Button> downBtnPosRotate;  // mount pitch +1 step
  engine::Handle<engine::Object> outSideCamPos;         // the outside camera's mount
  float changeValue = 0.1f;                             // m, one position step
  engine::Handle<engine::Object> setCarPos;             // the car that the reset moves
  engine::Handle<engine::Object> leftMirror;
  engine::Handle<engine::Object> rightMirror;
  engine::Handle<engine::Object> fpsTxt;
  bool isKnow = false;
  engine::Handle<DataManager> dataManager;

  static constexpr float kPitchStep = 2.0f;  // degrees

  const char* TypeName() const override { return "GameSetPanel"; }
  static void Reflect(engine::TypeBuilder<GameSetPanel>& t);

  void initData();
  void setCamPosY(int step);
  void setCamPosZ(int step);
  void setCamRotateX(int step);
  void setDragValue(float value);
  void hideMirroe(bool ison);
  void setFps(bool show);
  void carstateToggle(bool on);
  void tipKonwClick();
  void tipCanselClick();
  void tipKonwOffClick();
  void tipCanselOffClick();
  void setCarPosClick();
  void closeClick();

  // The nudges' arithmetic: height y and depth z in metres, pitch a in degrees as the mount's
  // local x angle (0 to 360; 300 and above count as negative).
  static float NudgedHeight(float y, int step, float changeValue);
  static float NudgedDepth(float z, int step, float changeValue);
  static float NudgedPitch(float a, int step);

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  PracticeMode::Controls Practice();
  bool started_ = false;
};
