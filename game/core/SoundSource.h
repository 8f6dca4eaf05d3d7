#pragma once
// The pool of effect sources: lends a source per effect, takes it back when the effect has
// finished, grows when every source is busy, and lends sources for good to named players.
#include <memory>
#include <string>
#include <vector>

#include "engine/audioscene/AudioSourceComponent.h"
#include "engine/core/Handle.h"
#include "game/core/ISoundPlayer.h"

namespace Game::Sound {

using ClipPtr = std::shared_ptr<const engine::AudioClip>;

class SoundSource {
 public:
  struct AudioSourceInfo {
    ClipPtr clip;
    engine::Handle<engine::AudioSourceComponent> source;
    engine::Handle<engine::Object> go;
    bool heldByPlayer = false;  // lent for good: the sweep and the stops leave it lent
    void Reset();
  };

  class SoundPlayer : public Game::ISoundPlayer {
   public:
    SoundPlayer(AudioSourceInfo* info, SoundSource* pool, std::string name) : audioSourceInfo(info), soundSource(pool), name(std::move(name)) {}
    const std::string& Name() const override { return name; }
    bool IsPlaying() const override;
    bool Is2D() const override;
    void SetIs2D(bool is2D) override;
    float Volume() const override;
    void SetVolume(float volume) override;
    bool Loop() const override;
    void SetLoop(bool loop) override;
    void Play(ClipPtr clip) override;
    void Play(const std::string& clipName) override;
    void Stop() override;
    void Release() override;

    AudioSourceInfo* audioSourceInfo;
    SoundSource* soundSource;
    std::string name;
  };

  SoundSource() = default;
  SoundSource(const SoundSource&) = delete;
  SoundSource& operator=(const SoundSource&) = delete;
  // Players still held outside outlive the pool: they forget it and their sources.
  ~SoundSource();

  void Init(engine::Transform& root, int initCount, int maxCount);
  void OnUpdate();
  bool PlayClip2D(const ClipPtr& clip, float volume);
  bool PlayClip3D(const ClipPtr& clip, const engine::Vec3& position, float volume);
  void StopClipAll(const ClipPtr& clip);
  void StopClipAll(const std::string& clipName);
  void StopAll();
  bool IsPlaying() const { return !m_AudioSourceUsingList.empty(); }
  bool IsSoundPlaying(const std::string& clipName) const;
  // The holder shares the player with the pool, so it stays a valid object after a release.
  std::shared_ptr<SoundPlayer> CreateSoundPlayer(const std::string& name);
  void StopAndReleaseSoundPlayer(const std::string& name);

  int SourceCount() const { return static_cast<int>(m_AudioSourceIdleList.size() + m_AudioSourceUsingList.size()); }
  const std::vector<AudioSourceInfo*>& idleList() const { return m_AudioSourceIdleList; }
  const std::vector<AudioSourceInfo*>& usingList() const { return m_AudioSourceUsingList; }
  std::size_t playerCount() const { return m_SoundPlayerList.size(); }

  AudioSourceInfo* CreateAudioSource();
  AudioSourceInfo* PopIdleSource();
  void PushSource(AudioSourceInfo* info);
  void RemoveSoundPlayer(SoundPlayer* player);

 private:
  // Stops a lent source and takes it back, unless a named player holds it (then it only stops).
  void TakeBack(std::size_t usingIndex);

  std::vector<std::unique_ptr<AudioSourceInfo>> all_;  // every source ever made; none is destroyed
  std::vector<AudioSourceInfo*> m_AudioSourceIdleList;
  std::vector<AudioSourceInfo*> m_AudioSourceUsingList;
  std::vector<std::shared_ptr<SoundPlayer>> m_SoundPlayerList;
  engine::Handle<engine::Object> m_Root;
  int m_MaxCount = -1;
};

}  // namespace Game::Sound
