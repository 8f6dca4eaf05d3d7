/*
 * Declares the single access point for game audio. Calls by clip name resolve the name through
 * GetAudioClip and continue in the overload that takes a clip, so both forms share one path. The
 * music switch and soundOff_ are restored from saved preferences, while the other switches start
 * on in each run. Calls to the Enable and Disable methods reach listeners through the three
 * actions.
 */
#pragma once
// Background music and sound effects by clip name; spoken prompts are effects named by
// their Chinese text. A clip plays at most once per frame.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/arch/ComponentSingleton.h"
#include "engine/tasks/Scheduler.h"
#include "game/core/Action.h"
#include "game/core/SoundSource.h"

class SoundManager : public engine::arch::ComponentSingleton<SoundManager> {
 public:
  static constexpr const char* kSingletonObjectName = "SoundManager";
  using ClipPtr = Game::Sound::ClipPtr;

  // Decides when an accepted effect sounds: inside the request itself, or gathered with others
  // until that step of the frame.
  enum class PlayMode { Immediate = 0, Update = 1, LateUpdate = 2 };

  // One listed effect request. It records the play mode in force when it was made, which tells
  // entries that have already played from those still waiting.
  struct SoundPlayInfo {
    std::string soundName;
    ClipPtr clip;
    bool is3D;
    engine::Vec3 position;
    float volume;
    PlayMode playMode;
    SoundPlayInfo(std::string n, ClipPtr c, bool three, engine::Vec3 p, float v, PlayMode m)
        : soundName(std::move(n)), clip(std::move(c)), is3D(three), position(p), volume(v), playMode(m) {}
  };

  void OnSingletonInit() override;

  // True means the request was accepted or matched one already listed; PlayRequest may still drop
  // it without a sound.
  bool PlaySound2D(const std::string& clipName, float volume);
  bool PlaySound2D(const ClipPtr& clip, float volume);
  bool PlaySound3D(const std::string& clipName, const engine::Vec3& position, float volume);
  bool PlaySound3D(const ClipPtr& clip, const engine::Vec3& position, float volume);
  bool IsSoundPlaying(const std::string& clipName) const { return m_SoundSource->IsSoundPlaying(clipName); }
  void StopSound(const ClipPtr& clip) { m_SoundSource->StopClipAll(clip); }
  void StopSound(const std::string& clipName) { m_SoundSource->StopClipAll(clipName); }
  void StopAllSound() { m_SoundSource->StopAll(); }
  // Returns null when the pool cannot lend a source. A player with the default empty name cannot
  // be released by name, so its holder has to call Release.
  std::shared_ptr<Game::ISoundPlayer> CreateSoundPlayer(const std::string& name = "") {
    return m_SoundSource->CreateSoundPlayer(name);
  }
  void StopAndReleaseSoundPlayer(const std::string& name) { m_SoundSource->StopAndReleaseSoundPlayer(name); }

  bool PlayBGM(const std::string& clipName, float volume, float pitchValue);
  bool PlayBGM(const ClipPtr& clip, float volume, float pitchValue);
  void StopBGM(bool clearCurrentClip);
  void SetBGMVolume(float volume);
  bool IsBGMPlaying() const;
  bool IsBGMPlayingWith(const std::string& clipName) const;
  bool IsBGMPlayingWith(const ClipPtr& clip) const;
  bool PlayBGMFadeIn(const std::string& clipName, float fadeInTime, float volume, std::function<void()> onFinish);
  bool PlayBGMFadeIn(const ClipPtr& clip, float fadeInTime, float volume, std::function<void()> onFinish);
  void StopBGMFadeOut(float fadeOutTime, std::function<void()> onFinish);
  void CrossFadeBGM(const std::string& clipName, float fadeOutTime, float fadeInTime, float volume);
  void CrossFadeBGM(const ClipPtr& clip, float fadeOutTime, float fadeInTime, float volume);

  ClipPtr GetAudioClip(const std::string& clipName);

  void CloseSound();
  void OpenSound();
  void DisableBGM();
  void EnableBGM();
  void DisableSound();
  void EnableSound();
  void DisableShake();
  void EnableShake();

  bool ISBGMON() const { return m_IsBGMOn; }
  // Changes the flag alone: nothing is saved, started or stopped, and no listener is told.
  void SetISBGMON(bool on) { m_IsBGMOn = on; }
  bool soundOff() const { return soundOff_; }

  // How a clip is loaded from the asset package (the asset registration installs it; without
  // it no clip loads).
  static inline std::function<ClipPtr(const std::string&)> clipLoader;

  // State, readable by tests.
  engine::AudioSourceComponent* m_BGM() const { return m_BGM_.Get(); }
  Game::Sound::SoundSource& soundSource() { return *m_SoundSource; }
  const std::vector<SoundPlayInfo>& playList() const { return m_SoundPlayList; }

  // CloseSound and OpenSound raise none of these.
  Action<bool> onBGMEnableChanged, onSoundEnableChanged, onShakedEnableChanged;

 protected:
  void Update() override;
  void LateUpdate() override;

 private:
  bool Request(const ClipPtr& clip, bool is3D, const engine::Vec3& position, float volume);
  void PlayRequest(const SoundPlayInfo& info);
  ClipPtr LoadAudioClip(const std::string& clipName);
  engine::tasks::Task<void> FadeIn(ClipPtr clip, float fadeInTime, float volume, std::function<void()> onFinish);
  engine::tasks::Task<void> FadeOut(float fadeOutTime, std::function<void()> onFinish);
  float MusicVolume(float requested) const;
  float EffectsVolume(float requested) const;

  // A loaded clip keeps its entry, and with it a share of the clip, as long as the manager lives.
  std::map<std::string, ClipPtr> m_AudioClipsDic;
  // A handle yields null once its source is gone, so users test Get() before each use.
  engine::Handle<engine::AudioSourceComponent> m_BGM_;
  engine::Handle<engine::Object> m_SoundRoot;
  std::unique_ptr<Game::Sound::SoundSource> m_SoundSource;
  // Requests since the last clearing, kept in the order they were made.
  std::vector<SoundPlayInfo> m_SoundPlayList;
  PlayMode m_PlayMode = PlayMode::Immediate;
  bool m_IsBGMOn = true;
  // Lasts for this run only and gates effects as they are about to play; soundOff_ is the saved
  // switch, tested at the request.
  bool m_IsSoundOn = true;
  bool m_IsShake = true;
  // The fade now running; empty once a fade has completed.
  engine::tasks::RoutineHandle m_CurrentBGMFadeRoutine;
  bool soundOff_ = false;
};
