// The game's command line as parsed: a run says when it quits once, and an option that takes
// one value takes it once.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/app/CommandLine.h"

namespace {

// Checks CommandLine::Parse on its own, without starting a program. Refusal returns the text of
// the std::invalid_argument it throws, or an empty string when the arguments are accepted, so a
// wrongly accepted line fails the search for its message.
std::string Refusal(const std::vector<std::string>& args) {
  try {
    (void)CommandLine::Parse(args);
  } catch (const std::invalid_argument& e) {
    return e.what();
  }
  return "";
}

TEST(CommandLine, QuittingTwiceOrOneValueGivenTwiceIsRefused) {
  // The two ways of quitting are tried in both orders and must give the same wording. Repeating
  // --frames with the same value 1 is still refused.
  const struct {
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {{"--seconds", "5", "--frames", "100"}, "--seconds and --frames"},
      {{"--frames", "100", "--seconds", "5"}, "--seconds and --frames"},
      {{"--seconds", "5", "--seconds", "6"}, "--seconds is given twice"},
      {{"--frames", "1", "--frames", "1"}, "--frames is given twice"},
      {{"--data-dir", "a", "--data-dir", "b"}, "--data-dir is given twice"},
      {{"--script", "a.json", "--script", "b.json"}, "--script is given twice"},
      {{"--events", "-", "--events", "e.jsonl"}, "--events is given twice"},
  };
  for (const auto& c : cases) EXPECT_NE(Refusal(c.args).find(c.says), std::string::npos) << c.args[0] << " " << Refusal(c.args);
}

TEST(CommandLine, SettingsAndSwitchesMayRepeat) {
  const CommandLine c = CommandLine::Parse({"--set", "a=1", "--set", "b=2", "--headless", "--headless", "--debug", "--frames", "3"});
  EXPECT_EQ(c.settings, (std::vector<std::string>{"a=1", "b=2"}));
  EXPECT_TRUE(c.headless);
  EXPECT_EQ(c.frames, 3);
  // With only --frames given, the seconds stay unset.
  EXPECT_FALSE(c.seconds);
}

}  // namespace
