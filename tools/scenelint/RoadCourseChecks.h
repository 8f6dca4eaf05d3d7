#pragma once
// The road test's lane lines, checked against the items that feel them. The judge records a
// lane line only while an item is judged, so a line that begins before its item's entry lets a
// car that is already astride it enter the item unseen:
//
// - every lane-line trigger (a trigger under a parent tagged "MiddleTrigger") lies along the
//   stretch of one item, from its "In" towards its "Out";
// - it begins at least one car length past the far side of that "In" trigger;
// - it ends before the item is decided: before the near side of the "Out" trigger, and before
//   the judge's position gate of the item where the item has one along its stretch (driving
//   straight is decided at z 480).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/scenelint/SceneLint.h"

namespace scenelint {

std::vector<Problem> LintLaneLines(const nlohmann::json& document, const std::string& file, const Options& options = {});

}  // namespace scenelint
