#pragma once
// The content lint of the drive scenes: what the judge needs of a scene, checked at build time
// on the scene documents themselves.
//
// - Every trigger tagged "In" sits under a parent tagged with an item of the scene's test.
// - Every item has exactly one "In" and one "Out" trigger; an exam scene holds each item of
//   its test once.
// - The start marks (the `carAllPos` of the scene's `CarPos`) leave a standing car outside
//   every trigger, and follow the course: the course is the order in which the scene lists
//   its items, and the first item entry ahead of mark i is the course's item i.
// - Every spoken prompt of the examination has its clip.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace scenelint {

enum class Test {
  Ground,  // the closed-ground test: every closed-ground item, one start mark per item
  Road,    // the road test: every road item, one start mark per item
  Free,    // free driving: the road rules apply to what zones there are; none are needed
};

struct Problem {
  std::string file;
  std::string object;  // path of names from the root ("Items/HC_Zone/In"), or "" for the file
  std::string message;
  std::string Text() const;
};

struct Options {
  float carWidth = 2.0f;   // m: the footprint of the widest car, with a margin
  float carLength = 4.8f;  // m
  float carHeight = 1.6f;  // m above the mark
  float corridor = 4.0f;   // m sideways from a mark in which an entry counts as ahead
};

// The problems of one scene document; `file` names it in the messages.
std::vector<Problem> LintScene(const nlohmann::json& document, const std::string& file, Test test,
                               const Options& options = {});

// The prompts without a clip in the generated clip index (name to file), whose folder holds
// the files.
std::vector<Problem> LintPrompts(const nlohmann::json& clipIndex, const std::filesystem::path& indexFile);

}  // namespace scenelint
