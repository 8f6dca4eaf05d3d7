// Starting the game straight into a test scene: "devtools.scene" with the debug switch on. The
// game program is run headless and read back from its event log and its error stream.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "game/flow/TestScenes.h"
#include "tests/support/GameRun.h"
#include "tests/support/TestFolders.h"

namespace {

using json = nlohmann::json;

using testsupport::GameRun;

GameRun RunGame(const std::string& args, const std::string& name) {
  return testsupport::RunGameIn(testsupport::ScratchFolder() / name, {.arguments = "--set network=on --seconds 3 " + args});
}

const json kHomeOpened = {{"event", "panel"}, {"name", "UIHomePanel"}, {"action", "open"}};

}  // namespace

// Every test scene in the package loads on the real engine and runs without the home screen.
TEST(TestSceneLaunch, EachTestSceneStartsStraightAwayWithTheDebugSwitch) {
  for (std::string_view scene : TestScenes::kNames) {
    const std::string name(scene);
    SCOPED_TRACE(name);
    const GameRun run = RunGame("--debug --set devtools.scene=" + name, name);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(run.Saw({{"event", "scene"}, {"name", name}}));
    EXPECT_FALSE(run.Saw({{"event", "scene"}, {"name", "Animation"}}));
    EXPECT_FALSE(run.Saw(kHomeOpened)) << "no panel opens over a test scene";
    EXPECT_TRUE(run.Saw({{"event", "quit"}, {"reason", "seconds"}}));
    if (name == "TestCar") {
      EXPECT_NE(run.errors.find("当前发动机转速"), std::string::npos) << "the car's log lines";
    }
  }
}

TEST(TestSceneLaunch, WithoutTheDebugSwitchTheSettingIsIgnored) {
  const GameRun run = RunGame("--set devtools.scene=TestCar", "nodebug");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_TRUE(run.Saw(kHomeOpened));
  EXPECT_TRUE(run.Saw({{"event", "scene"}, {"name", "Animation"}}));
  EXPECT_FALSE(run.Saw({{"event", "scene"}, {"name", "TestCar"}}));
}

TEST(TestSceneLaunch, ANameThatIsNoTestSceneStopsTheStartAndListsTheTestScenes) {
  for (const char* name : {"Game1", "NoSuchScene"}) {
    SCOPED_TRACE(name);
    const GameRun run = RunGame(std::string("--debug --set devtools.scene=") + name, name);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find(std::string("\"") + name + "\" is not a test scene"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find(TestScenes::NameList()), std::string::npos) << run.errors;
    EXPECT_FALSE(run.Saw({{"event", "scene"}, {"name", name}}));
  }
}
