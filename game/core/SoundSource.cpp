/*
 * Runs a pool of audio sources. An entry waits in the idle list, moves to the using list when an
 * effect or a named player borrows it, and returns when the sound ends, is stopped or the player
 * is released. It must sit in exactly one of the two lists, because SourceCount adds their sizes.
 * OnUpdate has to be called regularly, since it is what finds finished effects. Players point back
 * to their entry and the pool, so those pointers are cleared when either tie ends.
 */
#include "game/core/SoundSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/App.h"
#include "game/core/SoundEvents.h"
#include "game/core/SoundManager.h"

namespace Game::Sound {

using engine::AudioSourceComponent;
using engine::Object;

void SoundSource::AudioSourceInfo::Reset() {
  // Without a clip the entry no longer matches StopClipAll or IsSoundPlaying.
  clip.reset();
  if (auto* s = source.Get()) {
    // Volume and spatial blend are left alone here; Start sets both before an effect plays.
    s->SetClip(nullptr);
    s->playOnAwake = false;
    s->SetLoop(false);
  }
  if (Object* o = go.Get()) {
    o->SetActive(false);
    o->transform().SetLocalPosition(engine::Vec3(0.0f));
  }
}

SoundSource::~SoundSource() {
  for (auto& p : m_SoundPlayerList) {
    // With both pointers null, later calls on a surviving player do nothing, and its Release
    // returns early.
    p->audioSourceInfo = nullptr;
    p->soundSource = nullptr;
  }
}

void SoundSource::Init(engine::Transform& root, int initCount, int maxCount) {
  // Set before the loop, because CreateAudioSource parents each new object under this root and
  // gives up without one.
  m_Root.Reset(&root.object());
  m_MaxCount = maxCount;
  for (int i = 0; i < initCount; ++i)
    if (AudioSourceInfo* info = CreateAudioSource()) m_AudioSourceIdleList.push_back(info);
}

SoundSource::AudioSourceInfo* SoundSource::CreateAudioSource() {
  // A limit below 1 means no limit. With a limit of 2, an Init asking for 3 ends up with 2.
  if (m_MaxCount >= 1 && SourceCount() >= m_MaxCount) return nullptr;
  Object* root = m_Root.Get();
  if (!root) return nullptr;
  // Numbered by the current count, so the first three are sound_0 to sound_2. The caller must put
  // the new entry in a list, or the count falls behind.
  Object& obj = engine::App::Current().CreateObject("sound_" + std::to_string(SourceCount()));
  obj.transform().SetParent(&root->transform(), false);
  auto& src = obj.AddComponent<AudioSourceComponent>();
  src.playOnAwake = false;
  src.SetLoop(false);
  auto info = std::make_unique<AudioSourceInfo>();
  info->source.Reset(&src);
  info->go.Reset(&obj);
  info->Reset();
  // The lists hold raw pointers; they stay valid when this vector grows because each entry is
  // allocated on its own.
  all_.push_back(std::move(info));
  return all_.back().get();
}

SoundSource::AudioSourceInfo* SoundSource::PopIdleSource() {
  if (m_AudioSourceIdleList.empty())
    if (AudioSourceInfo* created = CreateAudioSource()) m_AudioSourceIdleList.push_back(created);
  if (m_AudioSourceIdleList.empty()) return nullptr;
  // Taken from the front while returns join the back, so the source idle the longest is used next.
  AudioSourceInfo* info = m_AudioSourceIdleList.front();
  m_AudioSourceIdleList.erase(m_AudioSourceIdleList.begin());
  m_AudioSourceUsingList.push_back(info);
  if (Object* o = info->go.Get()) o->SetActive(true);
  return info;
}

// Takes back even an entry held by a player, which TakeBack refuses. The entry must be lent:
// pushing an idle one would list it twice and lend it to two borrowers.
void SoundSource::PushSource(AudioSourceInfo* info) {
  if (!info) return;
  if (auto* s = info->source.Get(); s && s->isPlaying()) s->Stop();
  info->heldByPlayer = false;
  info->Reset();
  m_AudioSourceIdleList.push_back(info);
  m_AudioSourceUsingList.erase(std::remove(m_AudioSourceUsingList.begin(), m_AudioSourceUsingList.end(), info),
                               m_AudioSourceUsingList.end());
}

namespace {
bool Start(SoundSource::AudioSourceInfo& info, const ClipPtr& clip, float volume, float blend) {
  AudioSourceComponent* s = info.source.Get();
  if (!s) return false;
  info.clip = clip;
  s->SetClip(clip);
  s->SetVolume(volume);
  // An effect must end by itself, or OnUpdate would not see it stop and could not take the source
  // back.
  s->SetLoop(false);
  s->SetSpatialBlend(blend);
  s->Play();
  return true;
}
}  // namespace

bool SoundSource::PlayClip2D(const ClipPtr& clip, float volume) {
  AudioSourceInfo* info = PopIdleSource();
  if (!info) return false;
  Start(*info, clip, volume, 0.0f);
  return true;
}

bool SoundSource::PlayClip3D(const ClipPtr& clip, const engine::Vec3& position, float volume) {
  AudioSourceInfo* info = PopIdleSource();
  if (!info) return false;
  if (Object* o = info->go.Get()) o->transform().SetPosition(position);
  Start(*info, clip, volume, 1.0f);
  return true;
}

// Erases by index, so callers walk from the end: taking B out of A, B, C moves C to a place
// already visited.
void SoundSource::TakeBack(std::size_t i) {
  AudioSourceInfo* info = m_AudioSourceUsingList[i];
  if (auto* s = info->source.Get()) s->Stop();
  if (info->heldByPlayer) return;
  info->Reset();
  m_AudioSourceIdleList.push_back(info);
  m_AudioSourceUsingList.erase(m_AudioSourceUsingList.begin() + static_cast<std::ptrdiff_t>(i));
}

void SoundSource::OnUpdate() {
  for (std::size_t i = m_AudioSourceUsingList.size(); i-- > 0;) {
    AudioSourceInfo* info = m_AudioSourceUsingList[i];
    if (info->heldByPlayer) continue;  // a named player keeps its source between plays
    auto* s = info->source.Get();
    if (!s || !s->isPlaying()) TakeBack(i);
  }
}

void SoundSource::StopClipAll(const ClipPtr& clip) {
  if (!clip) return;
  for (std::size_t i = m_AudioSourceUsingList.size(); i-- > 0;)
    if (m_AudioSourceUsingList[i]->clip == clip) TakeBack(i);
}

void SoundSource::StopClipAll(const std::string& clipName) {
  for (std::size_t i = m_AudioSourceUsingList.size(); i-- > 0;) {
    // This refers into the entry itself, which TakeBack may reset, so it is not read after that
    // call.
    const ClipPtr& c = m_AudioSourceUsingList[i]->clip;
    if (c && c->Name() == clipName) TakeBack(i);
  }
}

void SoundSource::StopAll() {
  // Collecting the held entries and swapping the list at the end avoids erasing from it while it
  // is being walked.
  std::vector<AudioSourceInfo*> kept;
  for (AudioSourceInfo* info : m_AudioSourceUsingList) {
    if (auto* s = info->source.Get()) s->Stop();
    if (info->heldByPlayer) {
      kept.push_back(info);
      continue;
    }
    info->Reset();
    m_AudioSourceIdleList.push_back(info);
  }
  m_AudioSourceUsingList = std::move(kept);
}

// Goes by what is lent rather than by playback: a finished effect still counts until the next
// OnUpdate.
bool SoundSource::IsSoundPlaying(const std::string& clipName) const {
  return std::any_of(m_AudioSourceUsingList.begin(), m_AudioSourceUsingList.end(),
                     [&](const AudioSourceInfo* i) { return i->clip && i->clip->Name() == clipName; });
}

std::shared_ptr<SoundSource::SoundPlayer> SoundSource::CreateSoundPlayer(const std::string& name) {
  AudioSourceInfo* info = PopIdleSource();
  if (!info) return nullptr;
  // A new player has nothing playing yet; without this mark the next OnUpdate would reclaim its
  // source.
  info->heldByPlayer = true;
  m_SoundPlayerList.push_back(std::make_shared<SoundPlayer>(info, this, name));
  return m_SoundPlayerList.back();
}

// Names need not be unique: one call releases the oldest player of that name. It returns straight
// after, because the release changes the list being walked.
void SoundSource::StopAndReleaseSoundPlayer(const std::string& name) {
  if (name.empty()) return;
  for (auto& p : m_SoundPlayerList)
    if (p->name == name) {
      const std::shared_ptr<SoundPlayer> keep = p;  // the release takes it out of the list
      keep->Release();
      return;
    }
}

void SoundSource::RemoveSoundPlayer(SoundPlayer* player) {
  auto it = std::find_if(m_SoundPlayerList.begin(), m_SoundPlayerList.end(), [&](const auto& p) { return p.get() == player; });
  if (it != m_SoundPlayerList.end()) m_SoundPlayerList.erase(it);
}

// ---- SoundPlayer ----

bool SoundSource::SoundPlayer::IsPlaying() const {
  // A released player has no entry, so queries answer false or 0 and setters do nothing.
  auto* s = audioSourceInfo ? audioSourceInfo->source.Get() : nullptr;
  return s && s->isPlaying();
}
bool SoundSource::SoundPlayer::Is2D() const {
  auto* s = audioSourceInfo ? audioSourceInfo->source.Get() : nullptr;
  return s && std::fabs(s->spatialBlend) < 1e-5f;
}
void SoundSource::SoundPlayer::SetIs2D(bool is2D) {
  if (auto* s = audioSourceInfo ? audioSourceInfo->source.Get() : nullptr) s->SetSpatialBlend(is2D ? 0.0f : 1.0f);
}
float SoundSource::SoundPlayer::Volume() const {
  auto* s = audioSourceInfo ? audioSourceInfo->source.Get() : nullptr;
  return s ? s->volume : 0.0f;
}
void SoundSource::SoundPlayer::SetVolume(float v) {
  if (auto* s = audioSourceInfo ? audioSourceInfo->source.Get() : nullptr) s->SetVolume(v);
}
bool SoundSource::SoundPlayer::Loop() const {
  auto* s = audioSourceInfo ? audioSourceInfo->source.Get() : nullptr;
  return s && s->loop;
}
void SoundSource::SoundPlayer::SetLoop(bool l) {
  if (auto* s = audioSourceInfo ? audioSourceInfo->source.Get() : nullptr) s->SetLoop(l);
}
void SoundSource::SoundPlayer::Play(ClipPtr clip) {
  if (!clip || !audioSourceInfo) return;
  auto* s = audioSourceInfo->source.Get();
  if (!s) return;
  Stop();
  // Recorded on the entry as well, so that stopping by clip or by name also finds what a player
  // plays.
  audioSourceInfo->clip = clip;
  s->SetClip(clip);
  s->Play();
  ReportSound(clip.get(), Is2D() ? "2d" : "3d");
}
void SoundSource::SoundPlayer::Play(const std::string& clipName) { Play(SoundManager::Instance().GetAudioClip(clipName)); }
void SoundSource::SoundPlayer::Stop() {
  if (auto* s = audioSourceInfo ? audioSourceInfo->source.Get() : nullptr; s && s->isPlaying()) s->Stop();
}
void SoundSource::SoundPlayer::Release() {
  // Copied because the member is cleared before the last use of the pool. A second Release finds
  // null and returns.
  SoundSource* pool = soundSource;
  if (!pool) return;
  pool->PushSource(audioSourceInfo);
  // Both members are cleared before the player leaves the pool's list, since that removal may
  // destroy this object.
  audioSourceInfo = nullptr;
  soundSource = nullptr;
  // The pool lets go of its share; whoever holds the player keeps a valid, empty one.
  pool->RemoveSoundPlayer(this);
}

}  // namespace Game::Sound
