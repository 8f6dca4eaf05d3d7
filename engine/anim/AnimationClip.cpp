/*
 * Turns clip JSON into checked key lists and samples them at a given time. FromJson settles the
 * clip's length before it reads the tracks, because ReadKeys checks key times against it. During
 * playback LocalTime maps elapsed play time into the clip, and BoneTrack::Sample then interpolates
 * the three channels through Bracket. Bracket relies on the time order that ReadKeys enforces.
 */
#include "engine/anim/AnimationClip.h"

#include <cmath>
#include <tuple>

#include "engine/anim/AnimError.h"

namespace engine::anim {
namespace {

// The pair of keys around `time` and the share of the way from the first to the second.
template <class K>
std::tuple<const K*, const K*, float> Bracket(const std::vector<K>& keys, float time) {
  // The list must not be empty; both samplers check that first. Outside the keyed range the end
  // key is returned twice with share 0, which holds its value and also covers a list of one key.
  if (time <= keys.front().time) return {&keys.front(), &keys.front(), 0.0f};
  if (time >= keys.back().time) return {&keys.back(), &keys.back(), 0.0f};
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (time <= keys[i].time) {
      const float span = keys[i].time - keys[i - 1].time;
      // With keys at 0, 0.5, 0.5 and 1, time 0.125 gives share 0.25 of the first pair. Time 0.5
      // stops at the first of the equal keys, and any later time starts from the second, so equal
      // times make a jump.
      const float share = span > 0.0f ? (time - keys[i - 1].time) / span : 1.0f;
      return {&keys[i - 1], &keys[i], share};
    }
  }
  // A NaN time gets here, since its comparisons are all false.
  return {&keys.back(), &keys.back(), 0.0f};
}

std::optional<Vec3> SampleVec(const std::vector<VecKey>& keys, float time) {
  if (keys.empty()) return std::nullopt;
  auto [a, b, s] = Bracket(keys, time);
  return glm::mix(a->value, b->value, s);
}

std::optional<Quat> SampleQuat(const std::vector<QuatKey>& keys, float time) {
  if (keys.empty()) return std::nullopt;
  auto [a, b, s] = Bracket(keys, time);
  // Two keys 270 degrees apart about one axis turn 90 degrees the other way; a longer turn needs
  // keys in between.
  return glm::slerp(a->value, b->value, s);
}

template <class K, class Convert>
std::vector<K> ReadKeys(const nlohmann::json& j, float length, const std::string& where, Convert convert) {
  std::vector<K> keys;
  if (!j.is_array()) throw AnimError(where + ": keys must be an array of [t, x, y, z]");
  // Lies below any accepted time, so the first key passes the order test.
  float last = -1.0f;
  for (const auto& k : j) {
    if (!k.is_array() || k.size() != 4) throw AnimError(where + ": a key must be [t, x, y, z]");
    for (const auto& n : k)
      if (!n.is_number()) throw AnimError(where + ": a key must hold four numbers");
    const float t = k[0].get<float>();
    // The small tolerance admits a last key that rounding put just past the end: for length 1,
    // 1.00005 passes and 1.001 is refused.
    if (!std::isfinite(t) || t < 0.0f || t > length + 1e-4f) throw AnimError(where + ": a key lies outside the clip");
    if (t < last) throw AnimError(where + ": keys must be in time order");
    last = t;
    keys.push_back({t, convert(Vec3(k[1].get<float>(), k[2].get<float>(), k[3].get<float>()))});
  }
  return keys;
}

}  // namespace

BonePose BoneTrack::Sample(float time) const {
  return {SampleVec(position, time), SampleQuat(rotation, time), SampleVec(scale, time)};
}

float AnimationClip::LocalTime(double elapsed) const {
  // Also catches negative time, for which fmod would return a negative result.
  if (elapsed <= 0.0) return 0.0f;
  if (!loop) return elapsed >= length ? length : static_cast<float>(elapsed);
  // For length 1, 2.25 gives 0.25 and exactly 2 gives 0, the first frame and not the last. The
  // length must be above 0, as fmod by zero is NaN.
  return static_cast<float>(std::fmod(elapsed, static_cast<double>(length)));
}

AnimationClip AnimationClip::FromJson(const nlohmann::json& j, const std::string& where) {
  if (!j.is_object()) throw AnimError(where + ": a clip must be an object");
  AnimationClip clip;
  if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
    throw AnimError(where + ": a clip needs a name");
  clip.name = j["name"].get<std::string>();
  const std::string at = where + " clip '" + clip.name + "'";
  if (j.contains("length")) {
    if (!j["length"].is_number()) throw AnimError(at + ": length must be a number of seconds");
    clip.length = j["length"].get<float>();
  }
  // Written as a negation so that NaN is refused too.
  if (!(clip.length > 0.0f) || !std::isfinite(clip.length)) throw AnimError(at + ": length must be above 0");
  if (j.contains("loop")) {
    if (!j["loop"].is_boolean()) throw AnimError(at + ": loop must be true or false");
    clip.loop = j["loop"].get<bool>();
  }
  if (j.contains("tracks")) {
    if (!j["tracks"].is_array()) throw AnimError(at + ": tracks must be an array");
    for (const auto& t : j["tracks"]) {
      if (!t.is_object() || !t.contains("bone") || !t["bone"].is_string())
        throw AnimError(at + ": a track needs a bone name");
      BoneTrack track;
      track.bone = t["bone"].get<std::string>();
      const std::string tw = at + " bone '" + track.bone + "'";
      auto same = [](const Vec3& v) { return v; };
      // A channel that is absent stays an empty list, which Sample reports as nullopt.
      if (t.contains("position")) track.position = ReadKeys<VecKey>(t["position"], clip.length, tw, same);
      if (t.contains("rotation"))
        track.rotation = ReadKeys<QuatKey>(t["rotation"], clip.length, tw, [](const Vec3& e) { return EulerToQuat(e); });
      if (t.contains("scale")) track.scale = ReadKeys<VecKey>(t["scale"], clip.length, tw, same);
      clip.tracks.push_back(std::move(track));
    }
  }
  return clip;
}

}  // namespace engine::anim
