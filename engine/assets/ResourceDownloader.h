#pragma once
// Downloads the bundle files a package's manifest needs and neither the sandbox cache nor the
// read-only data folder has. Up to `maxConcurrent` files at once, each tried 1 + `retries`
// times (main address first, then the fallback, alternating), each attempt failing after
// `timeoutSeconds` without data. A file goes to a temporary file, is checked against the
// manifest's size and file CRC, and only then is renamed into the cache. Progress is the
// share of bytes received. The first file that fails all its attempts stops the others and
// fails the operation with its error.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AsyncOperation.h"
#include "engine/assets/OperationRunner.h"

namespace engine::assets {

struct DownloadItem {
  std::string fileName;
  std::uint64_t fileSize = 0;
  std::uint32_t fileCrc = 0;
  std::string mainUrl;
  std::string fallbackUrl;
};

class ResourceDownloaderOperation : public AsyncOperation {
 public:
  ResourceDownloaderOperation(OperationRunner& runner, std::vector<DownloadItem> items, std::filesystem::path cacheFolder,
                              std::filesystem::path tempFolder, int maxConcurrent, int retries, double timeoutSeconds);

  int TotalDownloadCount() const { return static_cast<int>(items_.size()); }
  std::uint64_t TotalDownloadBytes() const { return totalBytes_; }
  int CurrentDownloadCount() const;
  std::uint64_t CurrentDownloadBytes() const;
  const std::vector<DownloadItem>& Items() const { return items_; }

  // Starts the downloads (once); with nothing to download the operation succeeds at once.
  void BeginDownload();
  void OnUpdate() override;
  void OnAbort() override;

 private:
  struct Shared;
  OperationRunner& runner_;
  std::vector<DownloadItem> items_;
  std::filesystem::path cacheFolder_;
  std::filesystem::path tempFolder_;
  int maxConcurrent_;
  int retries_;
  double timeoutSeconds_;
  std::uint64_t totalBytes_ = 0;
  std::shared_ptr<Shared> shared_;
};

}  // namespace engine::assets
