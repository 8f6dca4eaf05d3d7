// Scripts as read, before any run: a value the game keeps as a float must fit one, and a file
// that is no JSON within the limits (too deep, a number beyond a double) is refused naming the
// file and, where the parser got that far, the step.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game/app/Script.h"
#include "tests/support/TestFolders.h"

namespace {

std::string Refusal(const std::string& text) {
  const auto file = testsupport::ScratchFolder() / "script.json";
  std::ofstream(file) << text;
  try {
    (void)Script::FromFile(file);
  } catch (const ScriptError& e) {
    return e.what();
  }
  return "";
}

TEST(ScriptRead, AValueBeyondAFloatIsRefusedNamingTheStep) {
  const struct {
    std::string step;
    std::string says;
  } cases[] = {
      {R"({"teleport":{"pos":[1e39,0,0]}})", "\"pos\" is 1e+39, beyond the range of a float"},
      {R"({"teleport":{"pos":[0,0,-3.5e38]}})", "\"pos\""},
      {R"({"teleport":{"pos":[0,0,0],"yaw":1e300}})", "\"yaw\""},
      {R"({"steer":-1e39})", "\"steer\""},
      {R"({"drive":{"path":[[0,10],[1e39,20]]}})", "\"path\""},
      {R"({"drive":{"path":[[0,10]],"kmh":1e39}})", "\"kmh\""},
  };
  for (const auto& c : cases) {
    const std::string said = Refusal(R"([{"hold":1},)" + c.step + "]");
    EXPECT_NE(said.find("script.json: step 1: "), std::string::npos) << c.step << " -> " << said;
    EXPECT_NE(said.find(c.says), std::string::npos) << c.step << " -> " << said;
  }
  // The largest float is still a float.
  EXPECT_EQ(Refusal(R"([{"teleport":{"pos":[3.4e38,0,0],"yaw":-3.4e38}}])"), "");
}

TEST(ScriptRead, TextThatIsNoJsonWithinTheLimitsNamesTheFileAndTheStep) {
  const struct {
    std::string text;
    std::string says;
  } cases[] = {
      {R"([{"hold":1},{"hold":1e400}])", "script.json: step 1: not JSON: number overflow parsing '1e400'"},
      {std::string(200000, '[') + std::string(200000, ']'), "script.json: step 0: not JSON: arrays and objects nested deeper than"},
      {R"({"hold":1e400})", "script.json: not JSON: number overflow"},
  };
  for (const auto& c : cases) {
    const std::string said = Refusal(c.text);
    EXPECT_NE(said.find(c.says), std::string::npos) << c.text.substr(0, 30) << " -> " << said;
  }
}

TEST(ScriptRead, AnUnknownKeyIsQuotedShort) {
  const std::string key(100000, 'k');
  const std::string said = Refusal(R"([{"hold":1,")" + key + R"(":1}])");
  EXPECT_NE(said.find("unknown key \"kkk"), std::string::npos) << said.substr(0, 200);
  EXPECT_LT(said.size(), 200u);
}

}  // namespace
