// scenelint --clips build/content-gen/clips/clips.json --ground content/scenes/Game1.json
//           --road content/scenes/Game2.json --free content/scenes/SaiDao.json [--stamp FILE]
//           [--cars content/tables/lb_caritem.json --templates content/templates]
// Checks the drive scenes and the prompt clips as the build step does (SceneLint.h says what);
// prints each problem as "file: object: what" and exits 1 when there is one.
#include <cstdio>
#include <sstream>
#include <fstream>
#include <string>
#include <vector>

#include "tools/scenelint/GroundCourseChecks.h"
#include "tools/scenelint/RoadCourseChecks.h"
#include "tools/scenelint/SceneLint.h"
#include "tools/scenelint/SpriteChecks.h"
#include "tools/scenelint/TownWalkChecks.h"
#include "engine/serial/JsonText.h"

namespace {

// The code 2 sets a bad command line apart from a failed check, which exits with 1.
int Usage() {
  std::fprintf(stderr, "usage: scenelint --clips FILE [--ground FILE]... [--road FILE]... [--free FILE]... [--stamp FILE] [--cars FILE --templates DIR] [--atlases DIR]\n");
  return 2;
}

// Both errors carry the file name, because main prints nothing but the exception's message.
nlohmann::json ReadJson(const std::string& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file + ": cannot open");
  std::stringstream text;
  text << in.rdbuf();
  try {
    return engine::ParseJsonText(text.str());
  } catch (const engine::JsonTextError& e) {
    throw std::runtime_error(file + ": not JSON: " + e.what());
  }
}

}  // namespace

// Reads the options, runs the checks that fit each scene's kind and prints all problems together
// at the end. An exception from any check skips that printing, so only its own message appears.
int main(int argc, char** argv) {
  // Scenes are checked in command-line order, and their options may be repeated. For the other
  // options the last value given wins.
  std::vector<std::pair<std::string, scenelint::Test>> scenes;
  std::string clips, stamp, carTable, templates, atlases;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Every option takes a value, so a last word with nothing after it is an error. The ++i below
    // then steps over the value.
    if (i + 1 >= argc) return Usage();
    const std::string value = argv[++i];
    if (a == "--clips") clips = value;
    else if (a == "--atlases") atlases = value;
    else if (a == "--stamp") stamp = value;
    else if (a == "--cars") carTable = value;
    else if (a == "--templates") templates = value;
    else if (a == "--ground") scenes.emplace_back(value, scenelint::Test::Ground);
    else if (a == "--road") scenes.emplace_back(value, scenelint::Test::Road);
    else if (a == "--free") scenes.emplace_back(value, scenelint::Test::Free);
    else return Usage();
  }
  // The comparison is true when just one of the car table and the templates was given, as
  // measuring needs both. Scenes are optional: without them only the prompts are checked.
  if (clips.empty() || carTable.empty() != templates.empty()) return Usage();
  std::vector<scenelint::Problem> problems;
  try {
    // The closed ground is also measured against the cars of the car table.
    const std::vector<scenelint::CarSize> cars =
        carTable.empty() ? std::vector<scenelint::CarSize>{} : scenelint::MeasureCars(ReadJson(carTable), templates);
    for (const auto& [file, test] : scenes) {
      const nlohmann::json document = ReadJson(file);
      const auto found = scenelint::LintScene(document, file, test);
      problems.insert(problems.end(), found.begin(), found.end());
      // Sprite names are checked for scenes of every kind, but only when an atlas folder was
      // given.
      if (!atlases.empty()) {
        const auto faces = scenelint::LintSpriteNames(document, file, atlases);
        problems.insert(problems.end(), faces.begin(), faces.end());
      }
      if (test == scenelint::Test::Road) {
        const auto lines = scenelint::LintLaneLines(document, file);
        problems.insert(problems.end(), lines.begin(), lines.end());
      }
      if (test == scenelint::Test::Free) {
        const auto walks = scenelint::LintDropOffWalks(document, file);
        problems.insert(problems.end(), walks.begin(), walks.end());
      }
      // Without a car table `cars` is empty and there is nothing to measure the course against.
      if (test == scenelint::Test::Ground && !carTable.empty()) {
        const auto course = scenelint::LintGroundCourse(document, file, cars);
        problems.insert(problems.end(), course.begin(), course.end());
      }
    }
    // Runs once, after the scenes, since the clips belong to no single scene.
    const auto found = scenelint::LintPrompts(ReadJson(clips), clips);
    problems.insert(problems.end(), found.begin(), found.end());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "scenelint: %s\n", e.what());
    return 1;
  }
  for (const auto& p : problems) std::fprintf(stderr, "scenelint: %s\n", p.Text().c_str());
  if (!problems.empty()) return 1;
  // Written only when no problem was found, so a build step that depends on the stamp sees it
  // renewed on success alone. A failed run leaves an earlier stamp as it was.
  if (!stamp.empty()) std::ofstream(stamp) << "ok\n";
  return 0;
}
