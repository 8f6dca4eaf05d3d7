/*
 * Renders the assigned camera to an image and stores it as a PNG in the thumbnail folder.
 * CaptureAndSaveScreenshot checks the camera and the name first, then renders, creates the folder
 * and writes, so a refused name or failed render touches nothing on disk. Failures are logged and
 * returned as false.
 */
#include "game/devtools/CaptureScreenshot.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/graphics/CameraCapture.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTypes.h"
#include "engine/store/DataFolder.h"

std::filesystem::path CaptureScreenshot::ThumbnailFolder(const std::filesystem::path& project) {
  return project / "CarResData" / "CarModelImg";
}

bool CaptureScreenshot::IsPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == '\0' || c == ':') return false;
  return true;
}

bool CaptureScreenshot::CaptureAndSaveScreenshot(int width, int height, const std::string& fileName) {
  engine::CameraComponent* camera = captureCamera.Get();
  if (!camera) {
    engine::Log::Error("未设置捕获相机！");
    return false;
  }
  // Joining a path with an absolute name would discard the folder, and ".." would climb out of it,
  // so the name is checked before any path is built from it.
  if (!IsPlainFileName(fileName)) {
    engine::Log::Error("截图文件名无效：" + fileName);
    return false;
  }
  const std::filesystem::path folder =
      ThumbnailFolder(projectFolder ? *projectFolder : engine::DataFolder::ReadOnly().parent_path());
  filePathOut = folder.string();
  engine::render::Image image;
  try {
    // Rows come back top-down, as the PNG stores them.
    image = engine::CaptureCamera(*camera, width, height);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("截图失败：") + e.what());
    return false;
  }
  std::error_code ec;
  // A folder that already exists leaves ec clear, so repeated captures pass.
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    engine::Log::Error("截图目录无法创建：" + folder.string() + "（" + ec.message() + "）");
    return false;
  }
  const std::filesystem::path file = folder / (fileName + ".png");
  try {
    engine::render::WritePng(file, image);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("截图无法写入：") + e.what());
    return false;
  }
  engine::Log::Info("截图已保存到: " + file.string());
  return true;
}
