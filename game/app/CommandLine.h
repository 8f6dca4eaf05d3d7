#pragma once
// The game's command line: --headless, --seconds S, --frames N, --data-dir DIR, --debug,
// --set key=value, --script FILE, --events FILE|-.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct CommandLine {
  bool headless = false;
  std::optional<double> seconds;  // game time before quitting
  std::optional<long long> frames;
  std::string dataDir;
  bool debug = false;
  std::vector<std::string> settings;  // "key=value"
  std::string script;                 // a script of steps that drives the run (README: Scripts)
  std::string events;                 // where the event log goes, "-" for standard output

  // Throws std::invalid_argument with a message for the user.
  static CommandLine Parse(const std::vector<std::string>& args);
  static const char* Usage();
};
