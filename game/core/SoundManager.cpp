/*
 * Turns requests for effects and music into playing audio sources. An effect passes a clip cache
 * and a duplicate check, then goes to the source pool either at once or in the frame step the play
 * mode picks; those steps also empty the play list. Music has one looping source of its own, whose
 * volume a single fade routine can drive. OnSingletonInit must run before effects or Update, since
 * they use the pool without a check.
 */
#include "game/core/SoundManager.h"

#include <algorithm>

#include "engine/audioscene/AudioService.h"
#include "engine/store/Prefs.h"
#include "engine/tasks/Awaiters.h"
#include "game/core/DataManager.h"
#include "game/core/SoundEvents.h"

using engine::AudioSourceComponent;
using engine::Object;
using engine::tasks::Task;

namespace {
// The active object of that name in the loaded scenes, or a new one.
Object& FindOrCreate(const std::string& name) {
  engine::App& app = engine::App::Current();
  // Each root offers only the one match FindDeep returns; if that is inactive, the search goes on
  // with the next root.
  for (engine::Scene* s : app.LoadedScenes())
    for (const auto& root : s->roots())
      if (Object* o = root->FindDeep(name); o && o->activeInHierarchy()) return *o;
  return app.CreateObject(name);
}
}  // namespace

void SoundManager::OnSingletonInit() {
  m_BGM_.Reset();
  m_SoundRoot.Reset();
  Object& bgm = FindOrCreate("[_BGM]");
  auto& music = bgm.GetOrAddComponent<AudioSourceComponent>();
  bgm.transform().SetParent(&transform(), false);
  music.playOnAwake = false;
  music.SetSpatialBlend(0.0f);
  m_BGM_.Reset(&music);
  // The pool is made once; a repeated init keeps it, along with the sources it has lent out.
  if (!m_SoundSource) {
    Object& root = FindOrCreate("[_SOUND]");
    root.transform().SetParent(&transform(), false);
    m_SoundRoot.Reset(&root);
    m_SoundSource = std::make_unique<Game::Sound::SoundSource>();
    // Three sources are ready from the start, and -1 sets no upper limit.
    m_SoundSource->Init(root.transform(), 3, -1);
  }
  engine::App::Current().MarkPersistent(object());
  // Both keys store 1 for off, so a missing key, read as 0, leaves effects and music on.
  soundOff_ = engine::Prefs::GetInt("UI_SoundOff", 0) == 1;
  m_IsBGMOn = engine::Prefs::GetInt("UI_BGM", 0) == 0;
}

// The saved volumes of the settings popup scale what callers ask for.
float SoundManager::MusicVolume(float requested) const {
  // Without loaded data the requested volume passes unscaled; otherwise a request of 0.8 with a
  // saved 0.5 gives 0.4.
  DataManager* dm = DataManager::InstanceNotAutoCreate();
  return dm && dm->data ? requested * dm->data->beiJIngVolume : requested;
}

float SoundManager::EffectsVolume(float requested) const {
  DataManager* dm = DataManager::InstanceNotAutoCreate();
  return dm && dm->data ? requested * dm->data->yinXiaoVolume : requested;
}

// ---- clips ----

SoundManager::ClipPtr SoundManager::GetAudioClip(const std::string& clipName) {
  if (clipName.empty()) return nullptr;
  if (auto it = m_AudioClipsDic.find(clipName); it != m_AudioClipsDic.end()) {
    if (it->second) return it->second;
    m_AudioClipsDic.erase(it);
  }
  ClipPtr clip = LoadAudioClip(clipName);
  // A failed load is not cached, so the next request for that name tries again.
  if (!clip) return nullptr;
  m_AudioClipsDic[clipName] = clip;
  return clip;
}

SoundManager::ClipPtr SoundManager::LoadAudioClip(const std::string& clipName) {
  return clipLoader ? clipLoader(clipName) : nullptr;
}

// ---- effects ----

bool SoundManager::PlaySound2D(const std::string& clipName, float volume) {
  // Tested before the lookup, so an effect that is switched off does not load its clip.
  if (soundOff_) return false;
  return PlaySound2D(GetAudioClip(clipName), volume);
}

bool SoundManager::PlaySound2D(const ClipPtr& clip, float volume) { return Request(clip, false, engine::Vec3(0.0f), volume); }

bool SoundManager::PlaySound3D(const std::string& clipName, const engine::Vec3& position, float volume) {
  return PlaySound3D(GetAudioClip(clipName), position, volume);
}

bool SoundManager::PlaySound3D(const ClipPtr& clip, const engine::Vec3& position, float volume) {
  return Request(clip, true, position, volume);
}

// The list doubles as the duplicate guard. In Immediate mode an entry stays listed after it has
// played, until LateUpdate: of three requests for one clip in a frame, the first plays and the
// other two return true without a sound, their position and volume ignored.
bool SoundManager::Request(const ClipPtr& clip, bool is3D, const engine::Vec3& position, float volume) {
  if (!clip) return false;
  const std::string name = clip->Name();
  for (const auto& r : m_SoundPlayList)
    if (r.soundName == name || r.clip == clip) return true;
  m_SoundPlayList.emplace_back(name, clip, is3D, position, volume, m_PlayMode);
  if (m_PlayMode == PlayMode::Immediate) PlayRequest(m_SoundPlayList.back());
  return true;
}

void SoundManager::PlayRequest(const SoundPlayInfo& info) {
  // m_IsSoundOn is read when the effect is due, so a queued request is dropped if effects were
  // disabled after it was made.
  if (!m_IsSoundOn || !info.clip) return;
  if (info.is3D) {
    if (m_SoundSource->PlayClip3D(info.clip, info.position, info.volume)) Game::Sound::ReportSound(info.clip.get(), "3d");
  } else if (m_SoundSource->PlayClip2D(info.clip, EffectsVolume(info.volume))) {
    Game::Sound::ReportSound(info.clip.get(), "2d");
  }
}

void SoundManager::Update() {
  // The sweep comes first, so sources that have just finished can serve the requests played below.
  m_SoundSource->OnUpdate();
  if (m_PlayMode == PlayMode::Update) {
    // An entry made in Immediate mode has already played in Request; skipping it prevents a second
    // play if the mode has changed since.
    for (const auto& r : m_SoundPlayList)
      if (r.playMode != PlayMode::Immediate) PlayRequest(r);
    m_SoundPlayList.clear();
  }
}

void SoundManager::LateUpdate() {
  if (m_PlayMode == PlayMode::Immediate) {
    m_SoundPlayList.clear();
  } else if (m_PlayMode == PlayMode::LateUpdate) {
    for (const auto& r : m_SoundPlayList)
      if (r.playMode != PlayMode::Immediate) PlayRequest(r);
    m_SoundPlayList.clear();
  }
}

// ---- music ----

bool SoundManager::PlayBGM(const std::string& clipName, float volume, float pitchValue) {
  return PlayBGM(GetAudioClip(clipName), volume, pitchValue);
}

bool SoundManager::PlayBGM(const ClipPtr& clip, float volume, float pitchValue) {
  AudioSourceComponent* bgm = m_BGM_.Get();
  if (!clip || !bgm) return false;
  if (bgm->isPlaying()) bgm->Stop();
  bgm->SetClip(clip);
  bgm->SetVolume(MusicVolume(volume));
  bgm->SetLoop(true);
  bgm->SetSpatialBlend(0.0f);
  bgm->SetPitch(pitchValue);
  // With music off the source is still set up and the call succeeds; EnableBGM later starts the
  // clip waiting here.
  if (m_IsBGMOn) {
    bgm->Play();
    Game::Sound::ReportSound(clip.get(), "music");
  }
  return true;
}

void SoundManager::StopBGM(bool clearCurrentClip) {
  AudioSourceComponent* bgm = m_BGM_.Get();
  if (!bgm) return;
  if (bgm->isPlaying()) bgm->Stop();
  // A clip left on the source is started again by EnableBGM; clearing it prevents that.
  if (clearCurrentClip) bgm->SetClip(nullptr);
}

void SoundManager::SetBGMVolume(float volume) {
  // The value is written as given, without the saved music volume, and a running fade overwrites
  // it at its next step.
  if (AudioSourceComponent* bgm = m_BGM_.Get()) bgm->SetVolume(volume);
}

bool SoundManager::IsBGMPlaying() const {
  AudioSourceComponent* bgm = m_BGM_.Get();
  return bgm && bgm->isPlaying();
}

bool SoundManager::IsBGMPlayingWith(const std::string& clipName) const {
  AudioSourceComponent* bgm = m_BGM_.Get();
  // IsBGMPlaying goes first because it rules out a missing source before bgm is dereferenced.
  return IsBGMPlaying() && bgm->clip() && bgm->clip()->Name() == clipName;
}

bool SoundManager::IsBGMPlayingWith(const ClipPtr& clip) const {
  AudioSourceComponent* bgm = m_BGM_.Get();
  return clip && IsBGMPlaying() && bgm->clip() == clip;
}

bool SoundManager::PlayBGMFadeIn(const std::string& clipName, float fadeInTime, float volume, std::function<void()> onFinish) {
  return PlayBGMFadeIn(GetAudioClip(clipName), fadeInTime, volume, std::move(onFinish));
}

bool SoundManager::PlayBGMFadeIn(const ClipPtr& clip, float fadeInTime, float volume, std::function<void()> onFinish) {
  if (!clip || !m_BGM_.Alive()) return false;
  // Two fades would write the same volume in turn, so the old one ends before the new one starts.
  m_CurrentBGMFadeRoutine.Stop();
  m_CurrentBGMFadeRoutine = engine::tasks::Scheduler::Get().Forget(FadeIn(clip, fadeInTime, volume, std::move(onFinish)),
                                                                   engine::tasks::AliveWhile(*this), "music fade-in");
  return true;
}

// The clip and the callback are taken by value because the coroutine outlives the call that
// started it.
Task<void> SoundManager::FadeIn(ClipPtr clip, float fadeInTime, float volume, std::function<void()> onFinish) {
  AudioSourceComponent* bgm = m_BGM_.Get();
  if (!bgm) co_return;
  if (bgm->isPlaying()) bgm->Stop();
  bgm->SetClip(clip);
  bgm->SetVolume(0.0f);
  bgm->SetLoop(true);
  bgm->SetSpatialBlend(0.0f);
  if (m_IsBGMOn) {
    bgm->Play();
    Game::Sound::ReportSound(clip.get(), "music");
  }
  // Read once: a change of the saved music volume during the fade does not move the target.
  const float target = MusicVolume(volume);
  float percent = 0.0f;
  // The floor avoids a division by zero. A fade of 2 s gives a speed of 0.5, so a frame of 0.02 s
  // adds 0.01 and the fade takes about 100 frames.
  const float speed = 1.0f / std::max(fadeInTime, 0.0001f);
  do {
    percent += speed * engine::App::Current().time().deltaTime;
    // The source is fetched again at each step because it may have been destroyed while the
    // routine was suspended.
    if (auto* b = m_BGM_.Get()) b->SetVolume(std::clamp(percent, 0.0f, 1.0f) * target);
    co_await engine::tasks::NextFrame();
  } while (percent < 1.0f);
  // Cleared before the callback, which may start another fade; clearing afterwards would wipe the
  // handle of that new fade.
  m_CurrentBGMFadeRoutine = {};
  if (onFinish) onFinish();
}

void SoundManager::StopBGMFadeOut(float fadeOutTime, std::function<void()> onFinish) {
  AudioSourceComponent* bgm = m_BGM_.Get();
  if (!bgm || !bgm->isPlaying()) {
    // Nothing to fade: the caller's continuation still runs.
    if (onFinish) onFinish();
    return;
  }
  m_CurrentBGMFadeRoutine.Stop();
  m_CurrentBGMFadeRoutine = engine::tasks::Scheduler::Get().Forget(FadeOut(fadeOutTime, std::move(onFinish)),
                                                                   engine::tasks::AliveWhile(*this), "music fade-out");
}

Task<void> SoundManager::FadeOut(float fadeOutTime, std::function<void()> onFinish) {
  AudioSourceComponent* bgm = m_BGM_.Get();
  if (!bgm) co_return;
  // Starting from the current volume avoids a jump when a fade-in is cut short: from 0.3, the
  // halfway point is 0.15.
  const float start = bgm->volume;
  float percent = 0.0f;
  const float speed = 1.0f / std::max(fadeOutTime, 0.0001f);
  do {
    percent += speed * engine::App::Current().time().deltaTime;
    if (auto* b = m_BGM_.Get()) b->SetVolume(start * (1.0f - std::clamp(percent, 0.0f, 1.0f)));
    co_await engine::tasks::NextFrame();
  } while (percent < 1.0f);
  if (auto* b = m_BGM_.Get()) b->Stop();
  m_CurrentBGMFadeRoutine = {};
  if (onFinish) onFinish();
}

void SoundManager::CrossFadeBGM(const std::string& clipName, float fadeOutTime, float fadeInTime, float volume) {
  if (IsBGMPlayingWith(clipName)) return;
  // One source cannot hold two tracks, so the fades run in sequence: 1 s out and 2 s in take about
  // 3 s. The name is looked up only after the fade-out. If nothing is playing, the fade-in starts
  // within this call.
  StopBGMFadeOut(fadeOutTime, [this, clipName, fadeInTime, volume] { PlayBGMFadeIn(clipName, fadeInTime, volume, nullptr); });
}

void SoundManager::CrossFadeBGM(const ClipPtr& clip, float fadeOutTime, float fadeInTime, float volume) {
  if (IsBGMPlayingWith(clip)) return;
  StopBGMFadeOut(fadeOutTime, [this, clip, fadeInTime, volume] { PlayBGMFadeIn(clip, fadeInTime, volume, nullptr); });
}

// ---- switches ----

void SoundManager::CloseSound() {
  // The choice is saved for later runs; effects already playing run on.
  engine::Prefs::SetInt("UI_SoundOff", 1);
  soundOff_ = true;
}

void SoundManager::OpenSound() {
  engine::Prefs::SetInt("UI_SoundOff", 0);
  soundOff_ = false;
}

void SoundManager::DisableBGM() {
  engine::Prefs::SetInt("UI_BGM", 1);
  m_IsBGMOn = false;
  // The clip stays on the source, which lets EnableBGM start the same music again.
  if (auto* bgm = m_BGM_.Get()) bgm->Stop();
  onBGMEnableChanged.Invoke(false);
}

void SoundManager::EnableBGM() {
  engine::Prefs::SetInt("UI_BGM", 0);
  m_IsBGMOn = true;
  if (auto* bgm = m_BGM_.Get(); bgm && bgm->clip()) {
    bgm->Play();
    Game::Sound::ReportSound(bgm->clip().get(), "music");
  }
  onBGMEnableChanged.Invoke(true);
}

void SoundManager::DisableSound() {
  if (!m_IsSoundOn) return;
  // Named players fall silent too, but keep their sources.
  m_SoundSource->StopAll();
  m_IsSoundOn = false;
  onSoundEnableChanged.Invoke(false);
}

void SoundManager::EnableSound() {
  if (m_IsSoundOn) return;
  m_IsSoundOn = true;
  onSoundEnableChanged.Invoke(true);
}

void SoundManager::DisableShake() {
  if (!m_IsShake) return;
  m_SoundSource->StopAll();
  m_IsShake = false;
  onShakedEnableChanged.Invoke(false);
}

void SoundManager::EnableShake() {
  if (m_IsShake) return;
  m_IsShake = true;
  onShakedEnableChanged.Invoke(true);
}
