#pragma once
// Where panel templates come from: the game loads them from its asset package by the panel's
// name; tests give JSON text from memory.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine::panels {

struct PanelTemplate {
  std::unique_ptr<Object> tree;    // a detached copy of the template, not yet awake
  std::function<void()> release;   // frees the template's handle; called when the panel closes
};

// Returns the template named `name` (tree null when there is none).
using PanelTemplateLoader = std::function<PanelTemplate(const std::string& name)>;

}  // namespace engine::panels
