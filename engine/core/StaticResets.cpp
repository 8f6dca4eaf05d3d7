#include "engine/core/StaticResets.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Built on first use: registrations run during static initialisation, in any order of files.
std::vector<std::pair<ResetOrder, StaticResets::Reset>>& Registry() {
  static std::vector<std::pair<ResetOrder, StaticResets::Reset>> resets;
  return resets;
}

}  // namespace

StaticResets::Registrar::Registrar(ResetOrder order, Reset reset) { Registry().emplace_back(order, reset); }

void StaticResets::RunAll() {
  auto resets = Registry();
  std::stable_sort(resets.begin(), resets.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& entry : resets) entry.second();
}

}  // namespace engine
