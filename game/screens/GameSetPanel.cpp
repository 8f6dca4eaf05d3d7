#include "game/screens/GameSetPanel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/EndGameComond.h"
#include "game/core/GameArchitecture.h"
#include "game/vehicle/cameras/DragRotateCamera.h"

namespace {
template <class T>
void Bind(const engine::Handle<engine::ui::Button>& button, T&& handler) {
  if (auto* b = button.Get()) b->onClick.AddListener(std::forward<T>(handler));
}
engine::Object* ObjectOf(engine::Component* c) { return c ? &c->object() : nullptr; }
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

PracticeMode::Controls GameSetPanel::Practice() {
  return {carStatetoggle.Get(), ObjectOf(tipPanelOn.Get()), ObjectOf(tipPanelOff.Get()), ObjectOf(setCarPosBtn.Get()),
          isKnow};
}

void GameSetPanel::Start() {
  if (!dataManager) dataManager.Reset(DataManager::InstanceNotAutoCreate());
  if (auto* reset = ObjectOf(setCarPosBtn.Get())) reset->SetActive(false);
  isKnow = false;
  Bind(closeBtn, [this] { closeClick(); });
  Bind(upBtnPos, [this] { setCamPosZ(1); });
  Bind(downBtnPos, [this] { setCamPosZ(-1); });
  Bind(leftBtnPos, [this] { setCamPosY(1); });
  Bind(rightBtnPos, [this] { setCamPosY(-1); });
  Bind(upBtnPosRotate, [this] { setCamRotateX(-1); });
  Bind(downBtnPosRotate, [this] { setCamRotateX(1); });
  if (auto* s = dragSlider.Get()) s->onValueChanged.AddListener([this](float v) { setDragValue(v); });
  if (auto* t = carStatetoggle.Get()) t->onValueChanged.AddListener([this](bool on) { carstateToggle(on); });
  Bind(tipKnowBtn, [this] { tipKonwClick(); });
  Bind(tipCanselBtn, [this] { tipCanselClick(); });
  Bind(tipKnowBtnoff, [this] { tipKonwOffClick(); });
  Bind(tipCanselBtnoff, [this] { tipCanselOffClick(); });
  Bind(setCarPosBtn, [this] { setCarPosClick(); });
  if (auto* t = hideMirrortoggle.Get()) t->onValueChanged.AddListener([this](bool on) { hideMirroe(on); });
  if (auto* t = fpstoggle.Get()) t->onValueChanged.AddListener([this](bool on) { setFps(on); });
  started_ = true;
  initData();
  object().SetActive(false);  // shown by the scene's settings button
}

void GameSetPanel::OnEnable() {
  // Practice may have ended while the settings were away (a new launch resets the exam state).
  if (started_) PracticeMode::Resync(Practice());
}

void GameSetPanel::initData() {
  DataManager* dm = dataManager.Get();
  if (!dm || !dm->data) {
    engine::Log::Error("dataManager空");
    return;
  }
  const Data& data = *dm->data;
  if (engine::Object* mount = outSideCamPos.Get()) {
    mount->transform().SetLocalPosition(data.outCameraPos.getPos());
    mount->transform().SetLocalRotation(data.outCameraRotate.getRotate());
  } else {
    engine::Log::Error("dataManager空1");
    engine::Log::Error("dataManager空2");
  }
  if (auto* s = dragSlider.Get()) s->SetValue(data.dragScreenValue);
  else engine::Log::Error("dataManager空3");
  hideMirroe(data.isHideMirro);
  if (auto* t = hideMirrortoggle.Get()) t->SetIsOn(data.isHideMirro);
  else engine::Log::Error("dataManager空4");
  if (auto* t = fpstoggle.Get()) t->SetIsOn(data.isFps);
  else engine::Log::Error("dataManager空5");
}

float GameSetPanel::NudgedHeight(float y, int step, float change) {
  return std::clamp(y + change * static_cast<float>(step), 1.49f, 12.0f);
}

float GameSetPanel::NudgedDepth(float z, int step, float change) {
  return std::clamp(z + change * static_cast<float>(step), -8.2f, -0.98f);
}

float GameSetPanel::NudgedPitch(float a, int step) {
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
  engine::Vec3 angles = mount->transform().localEulerAngles();
  angles.x = NudgedPitch(angles.x, step);
  mount->transform().SetLocalEulerAngles(angles);
}

void GameSetPanel::setDragValue(float value) {
  if (DragRotateCamera::dragScreenAction) DragRotateCamera::dragScreenAction(value);
}

void GameSetPanel::hideMirroe(bool ison) {
  Show(leftMirror, !ison);
  Show(rightMirror, !ison);
  if (DataManager* dm = dataManager.Get(); dm && dm->data) dm->data->isHideMirro = ison;
}

void GameSetPanel::setFps(bool show) {
  Show(fpsTxt, show);
  if (DataManager* dm = dataManager.Get(); dm && dm->data) dm->data->isFps = show;
}

void GameSetPanel::carstateToggle(bool on) { PracticeMode::OnToggle(Practice(), on); }
void GameSetPanel::tipKonwClick() { PracticeMode::ConfirmEnter(Practice()); }
void GameSetPanel::tipCanselClick() { PracticeMode::CancelEnter(Practice()); }
void GameSetPanel::tipCanselOffClick() { PracticeMode::CancelLeave(Practice()); }

void GameSetPanel::tipKonwOffClick() {
  if (auto* tip = ObjectOf(tipPanelOff.Get())) tip->SetActive(false);
  GetArchitecture().SendCommand(EndGameComond());
  object().SetActive(false);
}

void GameSetPanel::setCarPosClick() {
  if (engine::Object* car = setCarPos.Get()) PracticeMode::ResetToStart(*car);
}

void GameSetPanel::closeClick() {
  object().SetActive(false);
  DataManager* dm = dataManager.Get();
  if (!dm || !dm->data) return;
  if (engine::Object* mount = outSideCamPos.Get()) {
    dm->data->outCameraPos.setPos(mount->transform().localPosition());
    dm->data->outCameraRotate.setRotate(mount->transform().localRotation());
  }
  dm->SaveData();
}
