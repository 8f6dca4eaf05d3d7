/*
 * Connects the audio components to a mixer that the App's Audio stage steps. A source component
 * gets its mixer source the first time source() is called, which also enters it in the service's
 * list. From then on Tick pushes its fields and position each frame, then the listener's pose, and
 * then advances the mixer. The lists hold plain pointers, so sources take themselves out when
 * destroyed and listeners when disabled, and a service that goes first clears registered_ on its
 * sources.
 */
#include "engine/audioscene/AudioService.h"

#include <algorithm>

#include "engine/audio/OpenAudioDevice.h"
#include "engine/audioscene/AudioSourceComponent.h"
#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"

namespace engine {
namespace {
// Static rather than a member, so a resolver can be set before a service exists and stays set when
// one is destroyed.
AudioService::ClipResolver gResolver;
}  // namespace

AudioService::AudioService() : mixer_(std::make_unique<Mixer>(OpenAudioDevice(App::Current().config().headless))) {
  hookId_ = App::Current().AddStageHook(FrameStage::Audio, [this] { Tick(); });
}

AudioService::~AudioService() {
  // Sources still listed here may outlive the service; with registered_ cleared their destructors
  // no longer look for its list.
  for (auto* s : sources_) s->registered_ = false;
  if (App::HasCurrent()) App::Current().RemoveStageHook(hookId_);
}

AudioService& AudioService::Get() { return App::Current().Service<AudioService>(); }

void AudioService::SetClipResolver(ClipResolver resolver) { gResolver = std::move(resolver); }

AudioClipPtr AudioService::ResolveClip(const std::string& address) {
  if (address.empty()) return nullptr;
  if (!gResolver) {
    Log::Warning("audio: no clip source for '" + address + "'");
    return nullptr;
  }
  return gResolver(address);
}

void AudioService::Tick() {
  for (auto* s : sources_) s->Sync();
  if (!listeners_.empty()) {
    const Transform& t = listeners_.back()->transform();
    mixer_->SetListener(AudioListener{t.position(), t.rotation()});
  }
  // Unscaled time keeps the mixer's step independent of the game's time scale.
  mixer_->Update(App::Current().time().unscaledDeltaTime);
}

// ---- AudioSourceComponent ----

void AudioSourceComponent::Reflect(TypeBuilder<AudioSourceComponent>& t) {
  t.Field("clip", &AudioSourceComponent::clipName)
      .Field("volume", &AudioSourceComponent::volume)
      .Field("pitch", &AudioSourceComponent::pitch)
      .Field("loop", &AudioSourceComponent::loop)
      .Field("playOnAwake", &AudioSourceComponent::playOnAwake)
      .Field("spatialBlend", &AudioSourceComponent::spatialBlend)
      .Field("minDistance", &AudioSourceComponent::minDistance)
      .Field("maxDistance", &AudioSourceComponent::maxDistance);
}

AudioSource& AudioSourceComponent::source() {
  if (!source_) {
    source_ = AudioService::Get().mixer().CreateSource();
    AudioService::Get().sources_.push_back(this);
    registered_ = true;
    if (!clip_ && !clipName.empty()) clip_ = AudioService::ResolveClip(clipName);
    source_->SetClip(clip_);
    Sync();
  }
  return *source_;
}

void AudioSourceComponent::Sync() {
  if (!source_) return;
  source_->SetVolume(volume);
  source_->SetPitch(pitch);
  source_->SetLoop(loop);
  source_->SetSpatialBlend(spatialBlend);
  source_->SetMinDistance(minDistance);
  source_->SetMaxDistance(maxDistance);
  source_->SetPosition(transform().position());
}

void AudioSourceComponent::SetClip(AudioClipPtr c) {
  clip_ = std::move(c);
  // The name follows the clip even when the clip is null: an old name left here would make
  // source() or Play() look the old clip up again.
  clipName = clip_ ? clip_->Name() : std::string();
  source().SetClip(clip_);
}
const AudioClipPtr& AudioSourceComponent::clip() const { return clip_; }
void AudioSourceComponent::SetVolume(float v) {
  volume = std::clamp(v, 0.0f, 1.0f);
  if (source_) source_->SetVolume(volume);
}
void AudioSourceComponent::SetPitch(float p) {
  pitch = p;
  if (source_) source_->SetPitch(p);
}
void AudioSourceComponent::SetLoop(bool l) {
  loop = l;
  if (source_) source_->SetLoop(l);
}
void AudioSourceComponent::SetSpatialBlend(float b) {
  spatialBlend = std::clamp(b, 0.0f, 1.0f);
  if (source_) source_->SetSpatialBlend(spatialBlend);
}
void AudioSourceComponent::Play() {
  // A clip named before its package had started is looked up again when first needed.
  if (!clip_ && !clipName.empty()) {
    clip_ = AudioService::ResolveClip(clipName);
    // source() hands the clip over by itself only when it creates the source; one that already
    // exists was given a null clip and needs this call.
    if (clip_) source().SetClip(clip_);
  }
  AudioSource& s = source();
  // Fields or the object's position may have changed since the last Tick, so they are pushed
  // before the sound starts.
  Sync();
  s.Play();
}
void AudioSourceComponent::Stop() {
  if (source_) source_->Stop();
}
void AudioSourceComponent::Pause() {
  if (source_) source_->Pause();
}
void AudioSourceComponent::UnPause() {
  if (source_) source_->UnPause();
}
bool AudioSourceComponent::isPlaying() const { return source_ && source_->IsPlaying(); }
float AudioSourceComponent::time() const { return source_ ? source_->Time() : 0.0f; }
void AudioSourceComponent::SetTime(float seconds) {
  if (source_) source_->SetTime(seconds);
}

void AudioSourceComponent::Awake() {
  if (!clip_ && !clipName.empty()) clip_ = AudioService::ResolveClip(clipName);
}

void AudioSourceComponent::OnEnable() {
  // Needs a clip that is already resolved: a name that Awake could not find is not looked up again
  // here.
  if (playOnAwake && clip_) Play();
}

void AudioSourceComponent::OnDisable() { Stop(); }

AudioSourceComponent::~AudioSourceComponent() {
  Stop();
  // A source that was never created has no list entry, so the service is not even looked up.
  if (registered_ && App::HasCurrent())
    if (auto* service = App::Current().FindService<AudioService>()) {
      auto& list = service->sources_;
      list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
  registered_ = false;
  source_.reset();
}

// The listener enabled last is the one Tick reads; when it is disabled, the one enabled before it
// takes over again.
void AudioListenerComponent::OnEnable() { AudioService::Get().listeners_.push_back(this); }

void AudioListenerComponent::OnDisable() {
  if (auto* service = App::Current().FindService<AudioService>()) {
    auto& list = service->listeners_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
}

void RegisterAudioComponents() {
  ComponentRegistry::Get().Register<AudioSourceComponent>("AudioSource");
  ComponentRegistry::Get().Register<AudioListenerComponent>("AudioListener");
}

}  // namespace engine
