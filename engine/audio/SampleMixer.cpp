#include "engine/audio/SampleMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Gain changes on a sounding voice are spread over this many output frames so that volume and
// panning updates once a frame do not click.
constexpr int kGainRampFrames = 256;

// A cursor this close to the end of a clip (in clip frames) has reached it: the cursor is a sum
// of many fractional steps and must not miss the end by a rounding error.
constexpr double kEndTolerance = 1e-3;

}  // namespace

SampleMixer::SampleMixer(int sampleRate) : sampleRate(sampleRate) {}

void SampleMixer::Apply(std::span<const VoiceParams> params) {
  std::vector<Voice> next;
  next.reserve(params.size());
  for (const VoiceParams& p : params) {
    const auto old = std::lower_bound(voices.begin(), voices.end(), p.id,
                                      [](const Voice& v, std::uint64_t id) { return v.params.id < id; });
    Voice voice;
    if (old != voices.end() && old->params.id == p.id && old->params.serial == p.serial) {
      voice = std::move(*old);
      voice.params = p;
    } else {
      // A fresh start (or seek): begin at the requested frame at full target gain.
      voice.params = p;
      const double frames = p.clip ? static_cast<double>(p.clip->Frames()) : 0.0;
      voice.cursor = std::clamp(p.startFrame, 0.0, frames);
      voice.finished = false;
      voice.currentLeft = p.gainLeft;
      voice.currentRight = p.gainRight;
    }
    next.push_back(std::move(voice));
  }
  std::sort(next.begin(), next.end(), [](const Voice& a, const Voice& b) { return a.params.id < b.params.id; });
  voices = std::move(next);
}

void SampleMixer::Render(std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  for (Voice& voice : voices) RenderVoice(voice, out);
}

void SampleMixer::RenderVoice(Voice& voice, std::span<float> out) const {
  const VoiceParams& p = voice.params;
  if (p.state != VoiceState::Playing || voice.finished || !p.clip) return;
  const AudioClip& clip = *p.clip;
  const std::size_t clipFrames = clip.Frames();
  if (clipFrames == 0) {
    voice.finished = !p.loop;
    return;
  }
  const double frames = static_cast<double>(clipFrames);
  const double step = static_cast<double>(clip.SampleRate()) * std::max(p.pitch, 0.0f) / sampleRate;
  const std::size_t outFrames = out.size() / kChannels;
  if (voice.cursor >= frames - kEndTolerance) {
    // Started (or sought) at the very end.
    if (!p.loop) {
      voice.cursor = frames;
      voice.finished = true;
      return;
    }
    voice.cursor = 0.0;
  }

  const float startLeft = voice.currentLeft;
  const float startRight = voice.currentRight;
  const bool ramp = startLeft != p.gainLeft || startRight != p.gainRight;

  const std::span<const float> samples = clip.Samples();
  const std::size_t stride = static_cast<std::size_t>(clip.Channels());
  const std::size_t right = stride > 1 ? 1 : 0;  // a mono clip sounds the same on both sides
  // A voice at no gain adds nothing: its samples times zero are zeros, which leave the sum as
  // it is. Its cursor still moves, so that it ends and loops on time.
  const bool silent = !ramp && p.gainLeft == 0.0f && p.gainRight == 0.0f;
  double cursor = voice.cursor;
  std::size_t k = 0;
  for (; k < outFrames; ++k) {
    if (!silent) {
      float gainLeft = p.gainLeft;
      float gainRight = p.gainRight;
      if (ramp && k < static_cast<std::size_t>(kGainRampFrames)) {
        const float t = static_cast<float>(k + 1) / kGainRampFrames;
        gainLeft = startLeft + (p.gainLeft - startLeft) * t;
        gainRight = startRight + (p.gainRight - startRight) * t;
      }

      const std::size_t i0 = std::min(static_cast<std::size_t>(cursor), clipFrames - 1);
      const std::size_t i1 = i0 + 1 < clipFrames ? i0 + 1 : (p.loop ? 0 : i0);
      const float frac = static_cast<float>(cursor - static_cast<double>(i0));
      const float* a = &samples[i0 * stride];
      const float* b = &samples[i1 * stride];
      const float l0 = a[0], l1 = b[0];
      const float r0 = a[right], r1 = b[right];
      out[2 * k] += (l0 + (l1 - l0) * frac) * gainLeft;
      out[2 * k + 1] += (r0 + (r1 - r0) * frac) * gainRight;
    }

    cursor += step;
    if (cursor >= frames - kEndTolerance) {
      if (p.loop) {
        cursor = std::fmod(cursor, frames);
        if (cursor >= frames - kEndTolerance) cursor = 0.0;
      } else {
        cursor = frames;
        voice.finished = true;
        ++k;
        break;
      }
    }
  }

  voice.cursor = cursor;
  if (!ramp || k >= static_cast<std::size_t>(kGainRampFrames)) {
    voice.currentLeft = p.gainLeft;
    voice.currentRight = p.gainRight;
  } else {
    const float t = static_cast<float>(k) / kGainRampFrames;
    voice.currentLeft = startLeft + (p.gainLeft - startLeft) * t;
    voice.currentRight = startRight + (p.gainRight - startRight) * t;
  }
}

void SampleMixer::Collect(std::vector<VoiceStatus>& out) const {
  out.clear();
  out.reserve(voices.size());
  for (const Voice& v : voices) out.push_back({v.params.id, v.params.serial, v.cursor, v.finished});
}

}  // namespace engine
