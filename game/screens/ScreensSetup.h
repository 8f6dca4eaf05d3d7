#pragma once
// Connects the UI layer to the game: panel templates and sprites come from the asset
// package, and the tip banner gets its persistent overlay above the panels.
#include <filesystem>

#include "engine/core/Object.h"

struct ScreensSetup {
  // Panel templates by class name through the asset loader, sprites from the atlases, and the
  // watchdog's loss report to the offline notice.
  static void Install();
  // Builds the tip banner's overlay from the read-only data folder's Boot/UITip.json and keeps
  // it across scenes. Throws engine::DocumentError when the document is broken.
  static engine::Object& CreateTipOverlay(const std::filesystem::path& document);
};
