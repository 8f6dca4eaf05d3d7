#pragma once
// A script that drives a run: a JSON array of steps run one after another (README, "Scripts").
// Reading checks every step before the run starts, so a typing error is reported at once with
// the step's index rather than half-way through a drive.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ScriptStep {
  enum class Kind {
    Raw,        // key, pointer, text or resize input
    Quit,       // {"action":"quit"}
    Click,      // a UI object pressed and released at its centre
    Type,       // text into the focused input field
    Steer,      // the steering wheel held at an angle, or let go
    Throttle,   // a pedal held or released
    Brake,
    HandBrake,
    Gear,       // the gear lever moved
    Signal,     // a light button pressed
    Drive,      // the waypoint driver
    Hold,       // game seconds with the controls left as they are
    Teleport,   // the car put at a pose, standing
    Until,      // the first later event with these fields
    Shot,       // the next drawn frame as a PNG
  };

  std::size_t index = 0;
  Kind kind = Kind::Raw;
  nlohmann::json body;  // the step as written

  double wait = 0.0;                  // game seconds after the previous step finished
  std::optional<double> time;         // or: game seconds since the start
  std::optional<std::int64_t> frame;  // or: this frame

  // Values of the steps that carry one.
  std::string text;               // click path, typed text, gear or signal name, shot file
  std::optional<float> steer;     // degrees of steering wheel; none lets the wheel go
  bool held = false;              // pedal steps
  double seconds = 0.0;           // hold; until and drive: timeout
  nlohmann::json fields;          // until: the fields the event must have
  float pos[3] = {0.0f, 0.0f, 0.0f};  // teleport
  float yaw = 0.0f;                   // teleport, degrees
  std::vector<std::pair<float, float>> path;  // drive: (x, z) points, metres
  float kmh = 10.0f;                          // drive: cruising speed
  bool stop = false;                          // drive: stand at the last point

  static const char* KindName(Kind kind);
};

struct Script {
  std::vector<ScriptStep> steps;

  // Throws ScriptError naming `sourceName`, the step's index and what is wrong.
  static Script FromJson(const nlohmann::json& document, std::string_view sourceName);
  static Script FromFile(const std::filesystem::path& path);
};
