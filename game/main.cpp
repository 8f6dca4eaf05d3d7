// roadtest: the driving-test game.
#include <iostream>
#include <string>
#include <vector>

#include "game/app/GameRunner.h"

// Parses the arguments and runs the game; the exit code is 2 when parsing throws invalid_argument,
// 1 when the run throws a std::exception, and otherwise Run's own result.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  CommandLine options;
  try {
    options = CommandLine::Parse(args);
  } catch (const std::invalid_argument& e) {
    std::cerr << "roadtest: " << e.what() << "\n" << CommandLine::Usage() << "\n";
    return 2;
  }
  try {
    return GameRunner::Run(options, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "roadtest: " << e.what() << "\n";
    return 1;
  }
}
