// Whole runs of the real programs on bad input: files nested too deep, values beyond range,
// bad settings, an event log that cannot be written, a state gone bad half-way through a drive.
// Each ends on its normal path, saying so: a script is refused (2), settings are warned about
// and the defaults used, a record is kept aside, a broken run quits with its reason (1).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/GameRun.h"
#include "tests/support/TestFolders.h"

namespace {

using nlohmann::json;
using testsupport::GameRun;
namespace fs = std::filesystem;

// Runs the built programs as separate processes on bad input and judges them from outside, by exit
// status, error output, event log and saved record. Input files are placed in a scratch folder
// before the start; scripts go in as JSON, or as raw text through RunScriptText. The statuses
// expected are 0 for a normal end, 1 for a run that broke or could not write its log, 2 for input
// refused at the start and 3 for a failed script step. Count tells a message said once from one
// repeated, and moves on one character after each hit, so overlapping matches count too.
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The run of `binary` on a script written as it stands (too deep for a JSON library to write).
GameRun RunScriptText(const char* binary, const std::string& text, const std::string& tag, const std::string& arguments) {
  const fs::path dir = testsupport::ScratchFolder() / tag;
  fs::create_directories(dir);
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the program reads it.
  std::ofstream(dir / "script.json") << text;
  return testsupport::RunGameIn(dir, {.program = binary, .arguments = "--script " + (dir / "script.json").string() + " " + arguments});
}

// Used as a first step, it holds back the quit that follows until the home panel has opened, for
// at most 10 seconds. nlohmann::json turns a braced list into an object when each element is a
// pair starting with a string, which is how these nested braces become objects.
const json kHome = {{"until", {{"event", "panel"}, {"name", "UIHomePanel"}, {"action", "open"}}}, {"timeout", 10}};

TEST(BadInputRun, AScriptTooDeepOrBeyondRangeIsRefusedNamingTheFileAndTheStep) {
  // Steps count from 0, so the faulty second step is step 1. The two numbers fail at different
  // stages: 1e400 is beyond a double (about 1.8e308) and stops the parser, while 1e39 parses but
  // is beyond a float (about 3.4e38) and is refused when the step's field is read.
  const struct {
    std::string text;
    std::string says;
  } cases[] = {
      {std::string(200000, '[') + std::string(200000, ']'), "script.json: step 0: not JSON: arrays and objects nested deeper than 256"},
      {R"([{"hold":0.5},{"hold":1e400}])", "script.json: step 1: not JSON: number overflow parsing '1e400'"},
      {R"([{"hold":0.5},{"teleport":{"pos":[1e39,0,0]}}])", "script.json: step 1: \"pos\" is 1e+39, beyond the range of a float"},
  };
  int i = 0;
  for (const auto& c : cases) {
    const GameRun run = RunScriptText(ROADTEST_GAME_BINARY, c.text, "case" + std::to_string(i++), "--seconds 5");
    // Only the first 40 characters are shown on failure, since one of the scripts is 400000
    // characters long.
    EXPECT_EQ(run.status, 2) << c.text.substr(0, 40) << "\n" << run.errors;
    EXPECT_NE(run.errors.find(c.says), std::string::npos) << run.errors;
    // No events at all means the refusal came before the run began.
    EXPECT_TRUE(run.events.empty());
  }
}

TEST(BadInputRun, AStateGoneNonFiniteMidDriveEndsThroughTheQuitWithTheRecordSaved) {
  const fs::path dir = testsupport::ScratchFolder() / "nonfinite";
  // The variable set in front of the program makes the state go bad at 2 seconds. The 30-second
  // hold and the 20-second limit both lie well beyond that, so neither can be what ends the run.
  const GameRun run = testsupport::RunScriptIn(json::array({{{"until", {{"event", "pose"}}}, {"timeout", 10}}, {{"hold", 30}}}), dir,
                                               {.program = std::string("ROADTEST_STAGE_NONFINITE_AT=2 ") + ROADTEST_STAGE_BINARY,
                                                .arguments = "--seconds 20"});
  EXPECT_EQ(run.status, 1) << run.errors;
  EXPECT_NE(run.errors.find("the run stopped: "), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("velocity is not finite"), std::string::npos) << run.errors;
  ASSERT_FALSE(run.events.empty());
  EXPECT_EQ(run.events.back()["event"], "quit");
  EXPECT_EQ(run.events.back()["reason"], "error");
  // The quit has to follow the fault closely: between 1.9 and 2.1 seconds, not at the limit of 20.
  EXPECT_NEAR(run.events.back()["t"].get<double>(), 2.0, 0.1);
  EXPECT_FALSE(run.record.empty()) << "the record is saved at the quit";
}

TEST(BadInputRun, FailedStepsQuoteTheirFieldsShortAndSayHowFarTheDriveWas) {
  const std::string longName(5000, 'x');
  // No panel has this name, so the second step waits out its half second and fails, and its
  // message has to quote the 5000-character field.
  GameRun run = testsupport::RunScript(
      json::array({{{"hold", 0.2}}, {{"until", {{"event", "panel"}, {"name", longName}}}, {"timeout", 0.5}}}), "until",
      {.program = ROADTEST_GAME_BINARY, .arguments = "--seconds 30"});
  EXPECT_EQ(run.status, 3);
  // Runs from the step's message to the end of the error output, so the length limit below also
  // covers anything written after it.
  const std::string line = run.errors.substr(run.errors.find("script step 1 (until)"));
  EXPECT_NE(line.find("no event {\"event\":\"panel\",\"name\":\"xxx"), std::string::npos) << line.substr(0, 300);
  EXPECT_LT(line.size(), 300u) << "a couple of hundred characters of the fields, not 5000";
  ASSERT_FALSE(run.Of("script").empty());
  // The event log carries its own copy of the error, which must be shortened as well.
  EXPECT_LT(run.Of("script").back()["error"].get<std::string>().size(), 300u);

  run = testsupport::RunScript(json::array({{{"until", {{"event", "pose"}}}, {"timeout", 10}}, {{"drive", {{"path", {{0, 150}}}, {"timeout", 3}}}}}),
                               "drive", {.program = ROADTEST_STAGE_BINARY, .arguments = "--seconds 60"});
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.errors.find("the drive did not reach its last point within 3"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find(" m from it)"), std::string::npos) << run.errors;
  // nlohmann::json writes a number that is not finite as null, so this would catch one that
  // reached the message.
  EXPECT_EQ(run.errors.find("null"), std::string::npos) << run.errors;
}

TEST(BadInputRun, BadSettingsAreSaidOnceAndTheGameStartsOnTheDefaults) {
  const fs::path dir = testsupport::ScratchFolder() / "settings";
  fs::create_directories(dir / "data");
  // The data folder's file is a loop of links: no file to read, and nothing to wait on.
  fs::create_symlink(dir / "data" / "b", dir / "data" / "a");
  // A link may be made before its target exists, so a can point to b first and b back to a.
  // Opening settings.json then follows the links until the system gives up with the error quoted
  // below.
  fs::create_symlink(dir / "data" / "a", dir / "data" / "b");
  fs::create_symlink(dir / "data" / "a", dir / "data" / "settings.json");
  // Three different mistakes in one run: a number with a unit, a word outside the allowed two, and
  // a misspelt name. The first two fall back to a default; the last has none and is ignored.
  const GameRun run = testsupport::RunScriptIn(
      json::array({kHome, {{"action", "quit"}}}), dir,
      {.arguments = "--seconds 30 --set network=on --set ads.videoSeconds=5s --set ads.fill=sometimes --set ads.fil=never"});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_TRUE(run.Saw({{"event", "panel"}, {"name", "UIHomePanel"}, {"action", "open"}})) << "the start goes on";
  // Counted rather than merely found, because a warning repeated at a later reading of the
  // settings must fail too.
  EXPECT_EQ(Count(run.errors, "settings.json: settings unreadable (cannot open for reading: Too many levels of symbolic links)"), 1u)
      << run.errors;
  EXPECT_EQ(Count(run.errors, "setting \"ads.videoSeconds\" = \"5s\" is not a number of seconds from 0 to 3600; using \"15\""), 1u)
      << run.errors;
  EXPECT_EQ(Count(run.errors, "setting \"ads.fill\" = \"sometimes\" is not always or never; using \"always\""), 1u) << run.errors;
  EXPECT_EQ(Count(run.errors, "unknown setting \"ads.fil\" = \"never\"; ignored"), 1u) << run.errors;
}

TEST(BadInputRun, ARecordNestedTooDeepIsKeptAsideAndTheGameStartsFresh) {
  const fs::path dir = testsupport::ScratchFolder() / "record";
  fs::create_directories(dir / "data");
  // 120 KB: a field nested 60000 levels deep.
  const std::string deep = "{\"Gold\":5,\"carData\":" + std::string(60000, '[') + std::string(60000, ']') + "}";
  // The text is well-formed JSON apart from its depth, so the nesting alone is the reason for
  // setting it aside.
  std::ofstream(dir / "data" / "Data.json") << deep;
  const GameRun run = testsupport::RunScriptIn(json::array({kHome, {{"action", "quit"}}}), dir, {.arguments = "--seconds 30 --set network=on"});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_TRUE(run.Saw({{"event", "panel"}, {"name", "UIHomePanel"}, {"action", "open"}}));
  EXPECT_EQ(testsupport::ReadFile(dir / "data" / "Data.bad-1.json"), deep) << "kept aside as it was";
  ASSERT_FALSE(run.record.empty());
  // The file held 5, so 0 shows that nothing was salvaged from the part before the deep field.
  EXPECT_EQ(json::parse(run.record)["Gold"], 0) << "the defaults";
}

TEST(BadInputRun, AnEventLogThatCannotBeWrittenIsSaidAndTheRunFails) {
  const fs::path dir = testsupport::ScratchFolder() / "full";
  fs::create_directories(dir);
  // The command is put together here so that the events can go to /dev/full, a Linux device on
  // which every write fails for lack of space. The error output goes to a file to be read
  // afterwards.
  const std::string cmd = std::string(ROADTEST_GAME_BINARY) + " --headless --seconds 1 --set network=on --data-dir " + (dir / "data").string() +
                          " --events /dev/full >/dev/null 2>" + (dir / "errors.txt").string();
  const int status = std::system(cmd.c_str());
  // std::system returns a wait status, and WEXITSTATUS means something only if the process exited
  // by itself rather than by a signal.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  const std::string errors = testsupport::ReadFile(dir / "errors.txt");
  EXPECT_EQ(Count(errors, "the event log '/dev/full' could not be written: No space left on device"), 1u) << errors;
}

TEST(BadInputRun, NothingIsLoggedAfterTheQuit) {
  // Offline the home screen quits as it opens, and goes on opening.
  const GameRun run = testsupport::RunScript(json::array(), "offline", {.arguments = "--seconds 30 --set network=off"});
  ASSERT_FALSE(run.events.empty());
  // Anything logged after the quit would take its place as the last event.
  EXPECT_EQ(run.events.back()["event"], "quit");
  EXPECT_EQ(run.events.back()["reason"], "offline");
  EXPECT_EQ(run.Of("quit").size(), 1u);
}

TEST(BadInputRun, TwoWaysOfQuittingOrAValueGivenTwiceAreABadCommandLine) {
  // The first pair names two different ways to end, the second repeats one of them; both must be
  // turned down before any event is written.
  for (const char* arguments : {"--seconds 1 --frames 60", "--seconds 1 --seconds 2"}) {
    const GameRun run = testsupport::RunGameIn(testsupport::ScratchFolder() / "twice", {.arguments = arguments});
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_NE(run.errors.find("usage: roadtest"), std::string::npos) << run.errors;
    EXPECT_TRUE(run.events.empty());
  }
}

}  // namespace
