#pragma once
// The lamps of the player's car: left and right indicators, hazard lights, and the rear lamp
// that is both brake lamp (red) and reversing lamp (white). While a signal is on, its lamp and
// its button blink together every 0.5 s and the tick sounds; the signal states are mirrored in
// the shared control record. One blink routine runs per signal. Every signal is switched off
// (flags, lamps, tick, routines) at launch and whenever the car is put away.
#include <string>

#include "engine/audioscene/AudioSourceComponent.h"
#include "engine/core/Handle.h"
#include "engine/serial/ReflectFwd.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"
#include "game/core/SceneSingleton.h"

class GameScreen;
class AllUIControlManager;
namespace engine::ui {
class Image;
}

// The game screen's three light buttons.
enum class LightButton { Left, Right, Warn };

class CarLightManager : public SceneSingleton<CarLightManager> {
 public:
  // The current model's lamps, taken by InitSelf.
  engine::Handle<engine::Object> turnLeftLight;
  engine::Handle<engine::Object> turnRightLight;
  engine::Handle<engine::Object> revresLight;
  // Authored beside the component.
  engine::Handle<engine::AudioSourceComponent> lightAudioSource;  // plays the tick
  std::string lightClip = "turn_tick";                            // clip address of the tick

  bool isOnLeft = false;
  bool isOnRight = false;
  bool isOnWarn = false;
  float time = 0.5f;  // s, the one blink countdown shared by the three signals
  engine::Handle<GameScreen> _UIGamePanel;  // the game screen, fetched again when it is gone

  static constexpr float kBlinkInterval = 0.5f;  // s

  const char* TypeName() const override { return "CarLightManager"; }
  static void Reflect(engine::TypeBuilder<CarLightManager>& t);
  void OnInit() override {}

  // Takes the lamps of the current car model.
  void InitSelf();

  // The game screen's left, right and hazard buttons: each toggles its signal.
  void setTurnLeftLight();
  void setTurnRifgtLight();
  void setWarnLight();
  // The brake pedal: the rear lamp lit red, or dark.
  void setBrakeLight(bool isOn);
  void setReversLight(bool isOn);
  // Lights the rear lamp (or not) and gives both rear lights the colour.
  void SetReversLightActive(bool isOn, const engine::Vec4& color);

  void playAudio();
  void stopAudio();

  // Indicators and hazard lights off: flags, the control record, lamps, tick and routines;
  // the buttons' images shown.
  void SwitchOffAllSignals();

  bool IsBlinking(LightButton signal) const;

  // The game screen (kept while it lives) and the images of its three buttons, which blink
  // with the lamps; none while no game screen is open.
  GameScreen* UIGamePanel();
  engine::ui::Image* leftBtn();
  engine::ui::Image* RightBtn();
  engine::ui::Image* WarnBtn();

 protected:
  void OnDisable() override;

 private:
  engine::tasks::Task<void> leftLight();
  engine::tasks::Task<void> rifgtLight();
  engine::tasks::Task<void> warnLight();
  engine::tasks::Task<void> TurnBlink(LightButton side);
  void ToggleTurnSignal(LightButton side);
  // The flag, record flag, lamp and blink routine of one indicator (Left or Right).
  bool& SignalOn(LightButton side);
  static bool& RecordFlag(AllUIControlManager& record, LightButton side);
  engine::Handle<engine::Object>& Lamp(LightButton side);
  engine::tasks::RoutineHandle& Routine(LightButton side);
  void StartBlink(engine::tasks::RoutineHandle& routine, engine::tasks::Task<void> (CarLightManager::*body)());
  // Counts the blink down; true when the lamps change now.
  bool BlinkDue();
  static void SetLamp(const engine::Handle<engine::Object>& lamp, bool on);
  static void ToggleLamp(const engine::Handle<engine::Object>& lamp);
  engine::ui::Image* ButtonImage(LightButton button);
  void ShowButton(LightButton button, bool shown);
  void ToggleButton(LightButton button);

  engine::tasks::RoutineHandle leftRoutine_;
  engine::tasks::RoutineHandle rightRoutine_;
  engine::tasks::RoutineHandle warnRoutine_;
  engine::AudioClipPtr tickClip_;
};
