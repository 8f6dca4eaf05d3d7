/*
 * Drives the in-drive settings. Start binds the buttons and restores the saved camera mount,
 * mirrors and switches. The nudge buttons then change the mount's local transform directly, which
 * serves as the working copy until closeClick copies it into the record and saves. The mirror and
 * fps switches write their flag into the record at once, and practice mode is left to
 * PracticeMode, working on the controls that Practice() supplies.
 */
#include "game/screens/GameSetPanel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/Events.h"
#include "game/core/GameArchitecture.h"
#include "game/screens/InDriveSettings.h"
#include "game/vehicle/cameras/DragRotateCamera.h"
#include "engine/serial/ComponentRegistry.h"

namespace {
using InDriveSettings::Bind;
using InDriveSettings::ObjectOf;
void Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (engine::Object* obj = o.Get()) obj->SetActive(shown);
}
}  // namespace

void GameSetPanel::Reflect(engine::TypeBuilder<GameSetPanel>& t) {
  t.Field("closeBtn", &GameSetPanel::closeBtn)
      .Field("dragSlider", &GameSetPanel::dragSlider)
      .Field("carStatetoggle", &GameSetPanel::carStatetoggle)
      .Field("setCarPosBtn", &GameSetPanel::setCarPosBtn)
      .Field("hideMirrortoggle", &GameSetPanel::hideMirrortoggle)
      .Field("fpstoggle", &GameSetPanel::fpstoggle)
      .Field("tipPanelOn", &GameSetPanel::tipPanelOn)
      .Field("tipKnowBtn", &GameSetPanel::tipKnowBtn)
      .Field("tipCanselBtn", &GameSetPanel::tipCanselBtn)
      .Field("tipPanelOff", &GameSetPanel::tipPanelOff)
      .Field("tipKnowBtnoff", &GameSetPanel::tipKnowBtnoff)
      .Field("tipCanselBtnoff", &GameSetPanel::tipCanselBtnoff)
      .Field("upBtnPos", &GameSetPanel::upBtnPos)
      .Field("downBtnPos", &GameSetPanel::downBtnPos)
      .Field("leftBtnPos", &GameSetPanel::leftBtnPos)
      .Field("rightBtnPos", &GameSetPanel::rightBtnPos)
      .Field("upBtnPosRotate", &GameSetPanel::upBtnPosRotate)
      .Field("downBtnPosRotate", &GameSetPanel::downBtnPosRotate)
      .Field("outSideCamPos", &GameSetPanel::outSideCamPos)
      .Field("changeValue", &GameSetPanel::changeValue)
      .Field("setCarPos", &GameSetPanel::setCarPos)
      .Field("leftMirror", &GameSetPanel::leftMirror)
      .Field("rightMirror", &GameSetPanel::rightMirror)
      .Field("fpsTxt", &GameSetPanel::fpsTxt);
}

PracticeMode::Controls GameSetPanel::Practice() { return InDriveSettings::Practice(*this); }

void GameSetPanel::Start() {
  InDriveSettings::Start(*this);
  // Up and down move the mount along z, left and right change its height y, and the rotate pair
  // tilts it, where a negative step lowers the pitch angle.
  Bind(upBtnPos, [this] { setCamPosZ(1); });
  Bind(downBtnPos, [this] { setCamPosZ(-1); });
  Bind(leftBtnPos, [this] { setCamPosY(1); });
  Bind(rightBtnPos, [this] { setCamPosY(-1); });
  Bind(upBtnPosRotate, [this] { setCamRotateX(-1); });
  Bind(downBtnPosRotate, [this] { setCamRotateX(1); });
  // Set only after the bindings, so that an OnEnable coming before Start does not resync controls
  // that are not set up yet.
  started_ = true;
  initData();
  object().SetActive(false);  // shown by the scene's settings button
}

void GameSetPanel::OnEnable() {
  // Practice may have ended while the settings were away (a new launch resets the exam state).
  if (started_) PracticeMode::Resync(Practice());
}

void GameSetPanel::initData() {
  // Without a record the mount, mirrors and switches keep the state they have in the scene.
  const Data* saved = InDriveSettings::Record(dataManager);
  if (!saved) {
    engine::Log::Error("dataManager空");
    return;
  }
  const Data& data = *saved;
  if (engine::Object* mount = outSideCamPos.Get()) {
    mount->transform().SetLocalPosition(data.outCameraPos.getPos());
    mount->transform().SetLocalRotation(data.outCameraRotate.getRotate());
  } else {
    engine::Log::Error("dataManager空1");
    engine::Log::Error("dataManager空2");
  }
  // Reached even when the mount is missing, so mirrors and switches are still restored. The call
  // writes the same flag back into the record, which changes nothing.
  hideMirroe(data.isHideMirro);
  InDriveSettings::ShowSaved(*this, data);
}

float GameSetPanel::NudgedHeight(float y, int step, float change) {
  // Keeps the height within 1.49 to 12: from 11.9 with a change of 0.5, a step of 1 gives 12.4 and
  // is held at 12.
  return std::clamp(y + change * static_cast<float>(step), 1.49f, 12.0f);
}

float GameSetPanel::NudgedDepth(float z, int step, float change) {
  // The range is negative, so at a positive change a step of 1 brings z nearer to zero, up to
  // -0.98, and a step of -1 takes it away, down to -8.2.
  return std::clamp(z + change * static_cast<float>(step), -8.2f, -0.98f);
}

float GameSetPanel::NudgedPitch(float a, int step) {
  // Euler angles may be read back as 0 to 360, so a slight negative pitch arrives as, say, 355.
  // Taken down to -5 it can be stepped on; left at 355 it would be clamped to 80.
  if (a >= 300.0f) a -= 360.0f;
  return std::clamp(a + kPitchStep * static_cast<float>(step), -15.0f, 80.0f);
}

void GameSetPanel::setCamPosY(int step) {
  engine::Object* mount = outSideCamPos.Get();
  if (!mount) return;
  engine::Vec3 p = mount->transform().localPosition();
  p.y = NudgedHeight(p.y, step, changeValue);
  mount->transform().SetLocalPosition(p);
}

void GameSetPanel::setCamPosZ(int step) {
  engine::Object* mount = outSideCamPos.Get();
  if (!mount) return;
  engine::Vec3 p = mount->transform().localPosition();
  p.z = NudgedDepth(p.z, step, changeValue);
  mount->transform().SetLocalPosition(p);
}

void GameSetPanel::setCamRotateX(int step) {
  engine::Object* mount = outSideCamPos.Get();
  if (!mount) return;
  // Only x is changed; y and z are written back as they were read.
  engine::Vec3 angles = mount->transform().localEulerAngles();
  angles.x = NudgedPitch(angles.x, step);
  mount->transform().SetLocalEulerAngles(angles);
}

void GameSetPanel::setDragValue(float value) {
  // The slider has no effect while no callback is set.
  if (DragRotateCamera::dragScreenAction) DragRotateCamera::dragScreenAction(value);
}

void GameSetPanel::hideMirroe(bool ison) {
  // The flag means hidden, so the mirrors get its opposite.
  Show(leftMirror, !ison);
  Show(rightMirror, !ison);
  if (Data* data = InDriveSettings::Record(dataManager)) data->isHideMirro = ison;
}

void GameSetPanel::setFps(bool show) {
  Show(fpsTxt, show);
  // Changes the record in memory only; closeClick is what calls SaveData.
  if (Data* data = InDriveSettings::Record(dataManager)) data->isFps = show;
}

void GameSetPanel::carstateToggle(bool on) { PracticeMode::OnToggle(Practice(), on); }
void GameSetPanel::tipKonwClick() { PracticeMode::ConfirmEnter(Practice()); }
void GameSetPanel::tipCanselClick() { PracticeMode::CancelEnter(Practice()); }
void GameSetPanel::tipCanselOffClick() { PracticeMode::CancelLeave(Practice()); }

void GameSetPanel::tipKonwOffClick() {
  if (auto* tip = ObjectOf(tipPanelOff.Get())) tip->SetActive(false);
  GetArchitecture().SendEvent(Events::EndGameRequested{});
  object().SetActive(false);
}

void GameSetPanel::setCarPosClick() {
  // The car is the object the scene put in setCarPos; with none there the button does nothing.
  if (engine::Object* car = setCarPos.Get()) PracticeMode::ResetToStart(*car);
}

void GameSetPanel::closeClick() {
  // Hidden first, so the panel closes even when there is no record to save to.
  object().SetActive(false);
  DataManager* dm = dataManager.Get();
  if (!dm || !dm->data) return;
  // If the mount is missing, the record keeps its earlier pose and the other settings are still
  // saved.
  if (engine::Object* mount = outSideCamPos.Get()) {
    dm->data->outCameraPos.setPos(mount->transform().localPosition());
    dm->data->outCameraRotate.setRotate(mount->transform().localRotation());
  }
  dm->SaveData();
}
