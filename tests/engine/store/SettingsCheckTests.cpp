// Settings that the program declares: a bad value or an unknown key in any layer never reaches
// the game and is said once with the key, the value and what is used instead; a settings file
// that cannot be read is said and left out, without waiting on whatever stands in its place.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "../../support/TestFolders.h"
#include "engine/store/DataFolder.h"
#include "engine/store/SaveStore.h"
#include "engine/store/Settings.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Each test starts from two layers: a shipped folder whose settings.json holds good values, and a
// persistent folder that is still empty. A test adds its own layer by writing into mine and
// calling Reload, or by passing an override. Settings and DataFolder are reached through static
// calls, so whatever one test leaves there is visible to the next in the same process.
class SettingsCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto dir = testsupport::ScratchFolder();
    shipped = dir / "ro";
    mine = dir / "rw";
    fs::create_directories(shipped);
    fs::create_directories(mine);
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Settings can read it. It sets no ads.enabled, which is why that key has no value to fall
    // back on in any layer.
    std::ofstream(shipped / "settings.json") << R"({"ads.videoSeconds": "15", "ads.fill": "always", "ads.key": "shipped"})";
    DataFolder::SetReadOnly(shipped);
    DataFolder::SetPersistent(mine);
    Settings::ClearOverrides();
    Settings::Declare({
        SettingSpec::Decimal("ads.videoSeconds", "15", 0.0, 3600.0, "a number of seconds from 0 to 3600"),
        SettingSpec::OneOf("ads.fill", "always", {"always", "never"}, "always or never"),
        SettingSpec::OneOf("ads.enabled", "true", {"true", "false", "1", "0", "on", "off", "yes", "no"}, "true or false"),
        SettingSpec::Text("ads.key", "", /*secret=*/true),
        SettingSpec::Text("ads.appId"),
    });
  }
  void TearDown() override {
    // An empty declaration and no overrides, then a Reload, so that these keys and values do not
    // carry over into later tests.
    Settings::Declare({});
    Settings::ClearOverrides();
    Settings::Reload();
  }
  // The one problem said, or a failure when there is not exactly one.
  static std::string OnlyProblem() {
    const auto problems = Settings::Problems();
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
    // function that returns a string. With no problem at all the empty string goes back, so the
    // caller's searches fail instead of front() being called on an empty vector.
    EXPECT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    return problems.empty() ? "" : problems.front();
  }
  fs::path shipped, mine;
};

TEST_F(SettingsCheck, ABadValueOnTheCommandLineIsSaidWithItsKeyAndTheValueUsedInstead) {
  // The columns shown and used carry their own quotes, as the message has them. Only ads.enabled
  // has a bare true, since its fallback is the declared default and not a layer's value. Rows
  // probe the edges of the rules: 3601 is one past the limit, TRUE differs only in case, and
  // "ads.videoSeconds= 2" keeps the space after the equals sign as part of the value.
  const struct {
    std::string argument;
    std::string key;
    std::string shown;  // the value as the message quotes it
    std::string used;
  } cases[] = {
      {"ads.videoSeconds=abc", "ads.videoSeconds", "\"abc\"", "\"15\""},
      {"ads.videoSeconds=-1", "ads.videoSeconds", "\"-1\"", "\"15\""},
      {"ads.videoSeconds=nan", "ads.videoSeconds", "\"nan\"", "\"15\""},
      {"ads.videoSeconds=5s", "ads.videoSeconds", "\"5s\"", "\"15\""},
      {"ads.videoSeconds=0x10", "ads.videoSeconds", "\"0x10\"", "\"15\""},
      {"ads.videoSeconds= 2", "ads.videoSeconds", "\" 2\"", "\"15\""},
      {"ads.videoSeconds=3601", "ads.videoSeconds", "\"3601\"", "\"15\""},
      {"ads.fill=sometimes", "ads.fill", "\"sometimes\"", "\"always\""},
      {"ads.enabled=TRUE", "ads.enabled", "\"TRUE\"", "true"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.argument);
    // Without this, the bad ads.videoSeconds override would still stand when the ads.fill row
    // runs, and OnlyProblem would find two problems.
    Settings::ClearOverrides();
    // A bad value is still accepted here, because the argument is well formed; the value itself is
    // reported through Problems.
    ASSERT_TRUE(Settings::OverrideFromArgument(c.argument));
    const std::string said = OnlyProblem();
    EXPECT_NE(said.find("--set"), std::string::npos) << said;
    EXPECT_NE(said.find("\"" + c.key + "\" = " + c.shown), std::string::npos) << said;
    EXPECT_NE(said.find("; using " + c.used), std::string::npos) << said;
    // The game reads what the message says it uses.
    const auto value = Settings::Get(c.key);
    // For ads.enabled no layer holds a good value, so Get returns nothing although the message
    // says true: the declared default is named in the message but not handed out by Get.
    EXPECT_EQ(value ? "\"" + *value + "\"" : std::string("none"), c.key == "ads.enabled" ? "none" : c.used);
  }
  // The good overrides are all set together, so a single wrongly refused one shows up in Problems.
  Settings::ClearOverrides();
  for (const char* good : {"ads.videoSeconds=2.5", "ads.fill=never", "ads.enabled=false", "ads.appId=anything at all"})
    ASSERT_TRUE(Settings::OverrideFromArgument(good));
  EXPECT_TRUE(Settings::Problems().empty()) << ::testing::PrintToString(Settings::Problems());
  EXPECT_EQ(Settings::GetString("ads.videoSeconds", ""), "2.5");
  // The fallback is true, so false can only have come from the override.
  EXPECT_FALSE(Settings::GetBool("ads.enabled", true));
}

TEST_F(SettingsCheck, ABadValueInTheDataFoldersFileFallsBackToTheShippedOneAndUnknownKeysAreSaid) {
  // Four entries but three problems: -1 is below the range, a list is not one of the words, and
  // ads.fil is not declared. The 7 passes, because a text setting takes a number.
  std::ofstream(mine / "settings.json") << R"({"ads.videoSeconds": -1, "ads.fill": ["never"], "ads.fil": "never", "ads.appId": 7})";
  Settings::Reload();
  const auto problems = Settings::Problems();
  ASSERT_EQ(problems.size(), 3u) << ::testing::PrintToString(problems);
  const std::string all = ::testing::PrintToString(problems);
  // PrintToString escapes the quotes inside each string, so a quote in the message is looked for
  // as a backslash and a quote. The -1 has none around it because the file gives a number, while
  // the command line gives text.
  EXPECT_NE(all.find("\\\"ads.videoSeconds\\\" = -1 is not a number of seconds from 0 to 3600; using \\\"15\\\""), std::string::npos) << all;
  EXPECT_NE(all.find("\\\"ads.fill\\\" = [\\\"never\\\"] is not always or never; using \\\"always\\\""), std::string::npos) << all;
  EXPECT_NE(all.find("unknown setting \\\"ads.fil\\\""), std::string::npos) << all;
  EXPECT_NE(all.find((mine / "settings.json").string()), std::string::npos) << "names the file: " << all;
  EXPECT_EQ(Settings::GetString("ads.videoSeconds", ""), "15");
  EXPECT_EQ(Settings::GetString("ads.fill", ""), "always");
  EXPECT_EQ(Settings::GetString("ads.appId", ""), "7") << "a number is taken as text";
}

TEST_F(SettingsCheck, TheSecretKeyIsNeverQuoted) {
  // An object is the wrong type for a text setting, so a problem must be said, and that is when a
  // value would normally be quoted.
  std::ofstream(mine / "settings.json") << R"({"ads.key": {"oops": "0123456789abcdef"}})";
  Settings::Reload();
  const std::string said = OnlyProblem();
  EXPECT_NE(said.find("\"ads.key\" = (hidden)"), std::string::npos) << said;
  EXPECT_EQ(said.find("0123456789abcdef"), std::string::npos) << said;
  // The value used instead is a key too, so the fallback has to stay out of the message just like
  // the refused one.
  EXPECT_EQ(said.find("shipped"), std::string::npos) << said;
  EXPECT_EQ(Settings::GetString("ads.key", ""), "shipped");
}

TEST_F(SettingsCheck, ASettingsFileThatCannotBeReadIsSaidAndLeftOutWithoutBlocking) {
  const fs::path file = mine / "settings.json";
  // The first five rows are regular files with bad content, the last three are other things under
  // the file's name. The bytes ff and fe never occur in UTF-8, and 1e400 is beyond the largest
  // double, about 1.8e308. Brackets 300000 deep could exhaust the stack of a reader that recurses
  // at each level. Opening a pipe for reading normally waits for a writer, so a plain open would
  // hang the test.
  const struct {
    const char* kind;
    std::function<void()> make;
    const char* says;
  } cases[] = {
      {"not an object", [&] { std::ofstream(file) << R"(["ads.fill", "never"])"; }, "not a JSON object"},
      {"not UTF-8", [&] { std::ofstream(file) << "{\"ads.appId\": \"\xff\xfe\"}"; }, "UTF-8"},
      {"not JSON", [&] { std::ofstream(file) << "{\"ads.fill\": never}"; }, "parse error"},
      {"a number too large", [&] { std::ofstream(file) << R"({"ads.videoSeconds": 1e400})"; }, "number overflow"},
      {"nested 300000 deep",
       [&] { std::ofstream(file) << "{\"ads.fill\":" << std::string(300000, '[') << std::string(300000, ']') << "}"; },
       "nested deeper than"},
      {"a directory", [&] { fs::create_directory(file); }, "not a regular file"},
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, "not a regular file"},
      {"a loop of links",
       [&] {
         // Here a points to b and b back to a, so following the settings file never arrives
         // anywhere. A link may be created before its target exists, so the order of these lines
         // does not matter.
         fs::create_symlink(mine / "b", mine / "a");
         fs::create_symlink(mine / "a", mine / "b");
         fs::create_symlink(mine / "a", file);
       },
       "symbolic links"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // Clears what the previous row made, since mkfifo and create_directory need the name to be
    // free. remove_all removes a link itself rather than its target, and does not mind a missing
    // name.
    for (const char* name : {"settings.json", "a", "b"}) fs::remove_all(mine / name);
    c.make();
    Settings::Reload();
    const std::string said = OnlyProblem();
    EXPECT_NE(said.find(file.string()), std::string::npos) << said;
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
    // The caller's fallback is empty, so "always" can only come from the shipped file, even for
    // rows whose broken file mentions never.
    EXPECT_EQ(Settings::GetString("ads.fill", ""), "always") << "the shipped settings stand";
  }
}

TEST(SaveStoreParse, ARecordNestedTooDeepIsAnUnreadableRecord) {
  DataFolder::SetPersistent(testsupport::ScratchFolder());
  // The brackets match, so the text is valid JSON and its depth is the only reason to refuse it.
  std::ofstream(DataFolder::Persistent() / "Data.json") << "{\"Gold\":" << std::string(60000, '[') << std::string(60000, ']') << "}";
  // Caught by hand instead of with EXPECT_THROW, because the message must name both the file and
  // the reason.
  try {
    (void)SaveStore::Load("Data");
    ADD_FAILURE() << "a record nested 60000 deep was read";
  } catch (const StoreError& e) {
    EXPECT_NE(std::string(e.what()).find("Data.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("nested deeper than"), std::string::npos) << e.what();
  }
}

}  // namespace
