/*
 * Reads a run script, a JSON array, into typed steps and checks it in full before anything is
 * played, so a typing mistake shows at once and not minutes into a drive. FromFile parses the text
 * and hands it to FromJson, which passes each element to ReadStep; that picks the kind by the key
 * it finds and pulls the values through a StepReader. Problems surface as a ScriptError that names
 * the source and, where known, the step, counted from 0.
 */
#include "game/app/Script.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include "engine/platform/InputScript.h"
#include "engine/serial/JsonText.h"

namespace {

constexpr double kDefaultUntilTimeout = 10.0;   // s
constexpr double kDefaultDriveTimeout = 120.0;  // s
constexpr float kDefaultDriveKmh = 10.0f;

// Checks the values of one step and words the complaints about it. It keeps references to the step
// and the source name, so it must not outlive either.
class StepReader {
 public:
  StepReader(const nlohmann::json& step, std::size_t index, std::string_view source)
      : step_(step), index_(index), source_(source) {}

  // Gives messages such as `drive.json: step 3: "kmh" must be more than 0`. Being noreturn, it
  // lets the checks below go straight on to use the value they have just tested.
  [[noreturn]] void Fail(const std::string& what) const {
    throw ScriptError(std::string(source_) + ": step " + std::to_string(index_) + ": " + what);
  }
  double Number(const nlohmann::json& v, const std::string& name) const {
    if (!v.is_number() || !std::isfinite(v.get<double>())) Fail("\"" + name + "\" must be a number");
    return v.get<double>();
  }
  // A value the game keeps as a float (positions, angles, speeds): one beyond a float's range
  // would reach the car as infinity.
  float Float(const nlohmann::json& v, const std::string& name) const {
    const double d = Number(v, name);
    // Tested while still a double, because the cast would lose the evidence: 1e39 is a fine double
    // but does not fit a float.
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
      Fail("\"" + name + "\" is " + engine::JsonExcerpt(v) + ", beyond the range of a float (about 3.4e38)");
    return static_cast<float>(d);
  }
  double Seconds(const nlohmann::json& v, const std::string& name, bool positive) const {
    const double s = Number(v, name);
    // `positive` separates waits, where 0 means at once, from timeouts, where 0 would leave no
    // time to succeed.
    if (s < 0.0 || (positive && s == 0.0)) Fail("\"" + name + "\" must be " + (positive ? "more than 0" : "0 or more") + " seconds");
    return s;
  }
  std::string String(const nlohmann::json& v, const std::string& name) const {
    if (!v.is_string() || v.get<std::string>().empty()) Fail("\"" + name + "\" must be a text");
    return v.get<std::string>();
  }
  bool Bool(const nlohmann::json& v, const std::string& name) const {
    if (!v.is_boolean()) Fail("\"" + name + "\" must be true or false");
    return v.get<bool>();
  }
  // Every key of the step is one the step's kind takes.
  void OnlyKeys(std::set<std::string> allowed) const {
    // The timing keys are added here since any step may carry them, which leaves the callers to
    // list just the keys of their own kind.
    allowed.insert({"wait", "time", "frame"});
    for (const auto& [key, value] : step_.items())
      if (!allowed.contains(key)) Fail("unknown key " + engine::JsonExcerpt(key));
  }

 private:
  const nlohmann::json& step_;
  std::size_t index_;
  std::string_view source_;
};

// The kind is the first match in the chain below, so the order of the branches is part of the
// format. A key belonging to another kind is then refused by OnlyKeys, except in raw input, where
// the engine's reader judges the event.
ScriptStep ReadStep(const nlohmann::json& item, std::size_t index, std::string_view source) {
  StepReader r(item, index, source);
  // The reader is built before this test so that even a step that is no object gets a message with
  // its number; its constructor does not look inside the step.
  if (!item.is_object()) r.Fail("a step is a JSON object");
  ScriptStep s;
  s.index = index;
  s.body = item;
  if (item.contains("wait")) s.wait = r.Seconds(item["wait"], "wait", false);
  if (item.contains("time")) s.time = r.Seconds(item["time"], "time", false);
  if (item.contains("frame")) {
    // A whole number written as a float, such as 3.0, is refused too.
    if (!item["frame"].is_number_integer() || item["frame"].get<std::int64_t>() < 0) r.Fail("\"frame\" must be a whole number from 0");
    s.frame = item["frame"].get<std::int64_t>();
  }
  // "wait" is not part of this conflict and may go with either.
  if (s.time && s.frame) r.Fail("a step waits for \"time\" or for \"frame\", not both");

  using K = ScriptStep::Kind;
  // Comes before "action", because raw key and pointer events may carry an "action" of their own;
  // the next branch then sees just the bare ones.
  if (item.contains("key") || item.contains("pointer") || item.contains("text") || item.contains("resize")) {
    s.kind = K::Raw;
    // The engine's input scripts read the event; only the script's own timing is taken out.
    nlohmann::json event = item;
    // The timing was already copied into the step above. It is cut from the event because the step
    // alone decides when to play it, and the engine's reader must not see a second schedule.
    event.erase("wait");
    event.erase("time");
    event.erase("frame");
    try {
      // A trial load whose result is thrown away: it brings the engine's complaint forward to load
      // time, under this script's step number.
      engine::InputScript check;
      check.LoadJson(nlohmann::json::array({event}), "raw input");
    } catch (const engine::InputScriptError& e) {
      r.Fail(e.what());
    }
    s.body = event;
  } else if (item.contains("action")) {
    if (item["action"] != "quit") r.Fail("\"action\" without a key or pointer must be \"quit\"");
    r.OnlyKeys({"action"});
    s.kind = K::Quit;
  } else if (item.contains("click")) {
    r.OnlyKeys({"click"});
    s.kind = K::Click;
    s.text = r.String(item["click"], "click");
  } else if (item.contains("type")) {
    r.OnlyKeys({"type"});
    s.kind = K::Type;
    // Does not use String(), which refuses an empty text: typing "" is allowed, while an empty
    // click target is not.
    if (!item["type"].is_string()) r.Fail("\"type\" must be a text");
    s.text = item["type"].get<std::string>();
  } else if (item.contains("steer")) {
    r.OnlyKeys({"steer"});
    s.kind = K::Steer;
    // An explicit null is valid and leaves the angle at its default, so it is told apart from a
    // number here and not treated as a mistake.
    if (!item["steer"].is_null()) s.steer = r.Float(item["steer"], "steer");
  } else if (item.contains("throttle") || item.contains("brake") || item.contains("handbrake")) {
    // The first of the three present names the step. With both "throttle" and "brake" the step
    // counts as a throttle, and OnlyKeys then fails on "brake": holding both pedals takes two
    // steps.
    const char* name = item.contains("throttle") ? "throttle" : item.contains("brake") ? "brake" : "handbrake";
    r.OnlyKeys({name});
    s.kind = item.contains("throttle") ? K::Throttle : item.contains("brake") ? K::Brake : K::HandBrake;
    s.held = r.Bool(item[name], name);
  } else if (item.contains("gear")) {
    r.OnlyKeys({"gear"});
    s.kind = K::Gear;
    s.text = r.String(item["gear"], "gear");
    static const std::set<std::string> gears{"one", "two", "three", "four", "five", "R"};
    if (!gears.contains(s.text)) r.Fail("\"gear\" is one of one, two, three, four, five, R");
  } else if (item.contains("signal")) {
    r.OnlyKeys({"signal"});
    s.kind = K::Signal;
    s.text = r.String(item["signal"], "signal");
    if (s.text != "left" && s.text != "right" && s.text != "hazard") r.Fail("\"signal\" is left, right or hazard");
  } else if (item.contains("drive")) {
    r.OnlyKeys({"drive"});
    s.kind = K::Drive;
    const auto& d = item["drive"];
    if (!d.is_object()) r.Fail("\"drive\" must be an object with a \"path\"");
    // OnlyKeys looks at the step's top level, so the keys inside "drive" need a check of their
    // own; a misspelt "timeout" would otherwise quietly give the default.
    for (const auto& [key, value] : d.items())
      if (key != "path" && key != "kmh" && key != "stop" && key != "timeout") r.Fail("unknown drive key " + engine::JsonExcerpt(key));
    if (!d.contains("path") || !d["path"].is_array() || d["path"].empty()) r.Fail("\"path\" must be a list of [x, z] points");
    for (const auto& p : d["path"]) {
      if (!p.is_array() || p.size() != 2) r.Fail("each point of \"path\" is [x, z]");
      // Two numbers on the ground plane, so the second one is z, not height.
      s.path.emplace_back(r.Float(p[0], "path"), r.Float(p[1], "path"));
    }
    s.kmh = d.contains("kmh") ? r.Float(d["kmh"], "kmh") : kDefaultDriveKmh;
    if (s.kmh <= 0.0f) r.Fail("\"kmh\" must be more than 0");
    s.stop = d.contains("stop") ? r.Bool(d["stop"], "stop") : false;
    // `seconds` serves several kinds: the time limit of a drive or an until, and the length of a
    // hold.
    s.seconds = d.contains("timeout") ? r.Seconds(d["timeout"], "timeout", true) : kDefaultDriveTimeout;
  } else if (item.contains("hold")) {
    r.OnlyKeys({"hold"});
    s.kind = K::Hold;
    s.seconds = r.Seconds(item["hold"], "hold", false);
  } else if (item.contains("teleport")) {
    r.OnlyKeys({"teleport"});
    s.kind = K::Teleport;
    const auto& t = item["teleport"];
    // The size is checked here because the loop below indexes three elements without looking.
    if (!t.is_object() || !t.contains("pos") || !t["pos"].is_array() || t["pos"].size() != 3) r.Fail("\"teleport\" needs \"pos\": [x, y, z]");
    for (const auto& [key, value] : t.items())
      if (key != "pos" && key != "yaw") r.Fail("unknown teleport key " + engine::JsonExcerpt(key));
    for (int i = 0; i < 3; ++i) s.pos[i] = r.Float(t["pos"][static_cast<std::size_t>(i)], "pos");
    s.yaw = t.contains("yaw") ? r.Float(t["yaw"], "yaw") : 0.0f;
  } else if (item.contains("until")) {
    r.OnlyKeys({"until", "timeout"});
    s.kind = K::Until;
    // An empty object is refused because it would name no event to wait for.
    if (!item["until"].is_object() || item["until"].empty()) r.Fail("\"until\" must be an object of event fields");
    s.fields = item["until"];
    s.seconds = item.contains("timeout") ? r.Seconds(item["timeout"], "timeout", true) : kDefaultUntilTimeout;
  } else if (item.contains("shot")) {
    r.OnlyKeys({"shot"});
    s.kind = K::Shot;
    s.text = r.String(item["shot"], "shot");
  } else {
    r.Fail("is no step this game knows (see the README's \"Scripts\")");
  }
  return s;
}

}  // namespace

// These names match the keys used in a script, except that raw input, which has several possible
// keys, is called "input".
const char* ScriptStep::KindName(Kind kind) {
  switch (kind) {
    case Kind::Raw: return "input";
    case Kind::Quit: return "quit";
    case Kind::Click: return "click";
    case Kind::Type: return "type";
    case Kind::Steer: return "steer";
    case Kind::Throttle: return "throttle";
    case Kind::Brake: return "brake";
    case Kind::HandBrake: return "handbrake";
    case Kind::Gear: return "gear";
    case Kind::Signal: return "signal";
    case Kind::Drive: return "drive";
    case Kind::Hold: return "hold";
    case Kind::Teleport: return "teleport";
    case Kind::Until: return "until";
    case Kind::Shot: return "shot";
  }
  // Reached by a value outside the enum. With no default case in the switch, compilers can warn
  // when a new kind is not handled.
  return "step";
}

Script Script::FromJson(const nlohmann::json& document, std::string_view sourceName) {
  if (!document.is_array()) throw ScriptError(std::string(sourceName) + ": a script is a JSON array of steps");
  Script script;
  // The first bad step throws out of the loop, so a caller gets the whole script or none of it. An
  // empty array gives a script without steps.
  for (std::size_t i = 0; i < document.size(); ++i) script.steps.push_back(ReadStep(document[i], i, sourceName));
  return script;
}

Script Script::FromFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw ScriptError(path.string() + ": cannot open the script");
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json document;
  try {
    document = engine::ParseJsonText(text.str());
  } catch (const engine::JsonTextError& e) {
    // The parser may know which array element broke; the message then takes the same "step N" form
    // as StepReader's. Otherwise just the path is named.
    const std::string step = e.element() ? ": step " + std::to_string(*e.element()) : "";
    throw ScriptError(path.string() + step + ": not JSON: " + e.what());
  }
  return FromJson(document, path.string());
}
