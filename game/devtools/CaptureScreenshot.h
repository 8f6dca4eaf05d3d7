#pragma once
// Renders a camera into a PNG in the folder of the car thumbnails, "CarResData/CarModelImg"
// beside the read-only data folder (or under a folder of the caller's choosing). The build's
// thumbnail step and developers use it; nothing in the game calls it.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/graphics/CameraComponent.h"
#include "engine/serial/ComponentRegistry.h"

class CaptureScreenshot : public engine::Component {
 public:
  std::string filePathOut;  // the output folder, worked out at each capture
  engine::Handle<engine::CameraComponent> captureCamera;
  // Where "CarResData/CarModelImg" goes; none: the parent of the read-only data folder.
  std::optional<std::filesystem::path> projectFolder;

  const char* TypeName() const override { return "CaptureScreenshot"; }
  static void Reflect(engine::TypeBuilder<CaptureScreenshot>& t) { t.Field("captureCamera", &CaptureScreenshot::captureCamera); }

  // Writes fileName + ".png" of width x height pixels, replacing a file of that name. False, with
  // an error line, when there is no camera, the name is not one plain file name, or the folder
  // or the file cannot be written.
  bool CaptureAndSaveScreenshot(int width, int height, const std::string& fileName);

  // The thumbnail folder under a project folder.
  static std::filesystem::path ThumbnailFolder(const std::filesystem::path& project);
  // One plain file name: not empty, no folder separators, not "." or "..".
  static bool IsPlainFileName(const std::string& name);
};
