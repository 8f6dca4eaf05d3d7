/*
 * Reads a controller document into a list of states and finds states by name. FromJson adds the
 * states one by one, checking each name against those already read, and settles the default state
 * last, when all names are known. Clips are parsed by AnimationClip::FromJson, whose errors start
 * with the state's name.
 */
#include "engine/anim/AnimatorController.h"

#include <cmath>

#include "engine/anim/AnimError.h"

namespace engine::anim {

// The pointer leads into states, so it is valid only while that list is unchanged.
const AnimatorState* AnimatorController::FindState(const std::string& stateName) const {
  for (const auto& s : states)
    if (s.name == stateName) return &s;
  return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& doc, const std::string& address) {
  const std::string where = "'" + address + "'";
  if (!doc.is_object()) throw AnimError(where + ": an animation controller must be a JSON object");
  auto c = std::make_shared<AnimatorController>();
  c->name = address;
  if (doc.contains("crossFade")) {
    if (!doc["crossFade"].is_number()) throw AnimError(where + ": crossFade must be a number of seconds");
    c->crossFade = doc["crossFade"].get<float>();
    // Zero is allowed and makes Animator::Play switch without a fade; the negated test also
    // refuses NaN.
    if (!(c->crossFade >= 0.0f) || !std::isfinite(c->crossFade)) throw AnimError(where + ": crossFade must not be negative");
  }
  if (!doc.contains("states") || !doc["states"].is_array() || doc["states"].empty())
    throw AnimError(where + ": an animation controller needs a list of states");
  for (const auto& s : doc["states"]) {
    if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || s["name"].get<std::string>().empty())
      throw AnimError(where + ": a state needs a name");
    AnimatorState state;
    state.name = s["name"].get<std::string>();
    if (c->FindState(state.name)) throw AnimError(where + ": state '" + state.name + "' is listed twice");
    // Works on a copy so that the name can be filled in. A state without a clip becomes a looping
    // one-second clip with no tracks, which holds the rest pose.
    nlohmann::json clip = s.contains("clip") ? s["clip"] : nlohmann::json::object();
    if (clip.is_object() && !clip.contains("name")) clip["name"] = state.name;
    state.clip = AnimationClip::FromJson(clip, where + " state '" + state.name + "'");
    c->states.push_back(std::move(state));
  }
  if (doc.contains("defaultState")) {
    if (!doc["defaultState"].is_string()) throw AnimError(where + ": defaultState must be a state name");
    c->defaultState = doc["defaultState"].get<std::string>();
    if (!c->FindState(c->defaultState)) throw AnimError(where + ": the default state '" + c->defaultState + "' is not a state");
  } else {
    // The list cannot be empty here, as that was refused above.
    c->defaultState = c->states.front().name;
  }
  return c;
}

}  // namespace engine::anim
