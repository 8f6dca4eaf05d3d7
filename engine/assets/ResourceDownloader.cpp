#include "engine/assets/ResourceDownloader.h"

#include <algorithm>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/assets/AssetError.h"
#include "engine/assets/Crc32.h"
#include "engine/assets/HttpClient.h"
#include "engine/core/Log.h"

namespace engine::assets {
namespace fs = std::filesystem;

struct ResourceDownloaderOperation::Shared {
  explicit Shared(std::size_t count) : received(count) {}
  std::vector<std::atomic<std::uint64_t>> received;  // bytes of each file so far
  std::atomic<int> filesDone{0};
  std::atomic<bool> abort{false};
  std::atomic<std::size_t> next{0};
  std::mutex mutex;
  std::string firstError;
};

namespace {
// One attempt; empty on success, else what went wrong.
std::string Attempt(const DownloadItem& item, const std::string& url, const fs::path& temp, const fs::path& target,
                    double timeoutSeconds, std::atomic<std::uint64_t>& received, const std::function<bool()>& cancelled) {
  HttpRequest request;
  request.url = url;
  request.timeoutSeconds = 0;
  request.stallTimeoutSeconds = timeoutSeconds;
  request.outputFile = temp;
  request.cancelled = cancelled;
  request.progress = [&received, &item](std::uint64_t bytes, std::uint64_t) {
    received = std::min(bytes, item.fileSize);
  };
  HttpResponse response = HttpGet(request);
  std::error_code ec;
  if (!response.Ok()) {
    fs::remove(temp, ec);
    return response.error;
  }
  const auto size = fs::file_size(temp, ec);
  if (ec || size != item.fileSize) {
    fs::remove(temp, ec);
    return url + ": received " + std::to_string(size) + " bytes, expected " + std::to_string(item.fileSize);
  }
  std::uint32_t crc = 0;
  try {
    crc = FileCrc32(temp);
  } catch (const AssetError& e) {
    fs::remove(temp, ec);
    return e.what();
  }
  if (crc != item.fileCrc) {
    fs::remove(temp, ec);
    return url + ": CRC " + CrcText(crc) + ", expected " + CrcText(item.fileCrc);
  }
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    return target.string() + ": cannot move the download into the cache: " + ec.message();
  }
  return {};
}
}  // namespace

ResourceDownloaderOperation::ResourceDownloaderOperation(OperationRunner& runner, std::vector<DownloadItem> items,
                                                         fs::path cacheFolder, fs::path tempFolder, int maxConcurrent,
                                                         int retries, double timeoutSeconds)
    : runner_(runner),
      items_(std::move(items)),
      cacheFolder_(std::move(cacheFolder)),
      tempFolder_(std::move(tempFolder)),
      maxConcurrent_(std::max(1, maxConcurrent)),
      retries_(std::max(0, retries)),
      timeoutSeconds_(timeoutSeconds),
      shared_(std::make_shared<Shared>(items_.size())) {
  for (const auto& item : items_) totalBytes_ += item.fileSize;
}

int ResourceDownloaderOperation::CurrentDownloadCount() const { return shared_->filesDone.load(); }

std::uint64_t ResourceDownloaderOperation::CurrentDownloadBytes() const {
  std::uint64_t sum = 0;
  for (const auto& r : shared_->received) sum += r.load();
  return sum;
}

void ResourceDownloaderOperation::OnUpdate() {
  if (totalBytes_ > 0) {
    SetProgress(static_cast<float>(static_cast<double>(CurrentDownloadBytes()) / static_cast<double>(totalBytes_)));
  }
}

void ResourceDownloaderOperation::OnAbort() { shared_->abort = true; }

void ResourceDownloaderOperation::BeginDownload() {
  if (Status() != OperationStatus::None) return;
  if (items_.empty()) {
    SetProcessing();
    Succeed();
    return;
  }
  std::error_code ec;
  fs::create_directories(cacheFolder_, ec);
  fs::create_directories(tempFolder_, ec);
  runner_.Start(std::static_pointer_cast<AsyncOperation>(shared_from_this()));
  if (IsDone()) return;

  auto self = std::static_pointer_cast<ResourceDownloaderOperation>(shared_from_this());
  auto shared = shared_;
  auto items = items_;
  const auto cache = cacheFolder_;
  const auto temp = tempFolder_;
  const int workers = std::min<int>(maxConcurrent_, static_cast<int>(items.size()));
  const int attempts = 1 + retries_;
  const double timeout = timeoutSeconds_;
  const std::atomic<bool>* stop = &runner_.StopFlag();
  OperationRunner* runner = &runner_;
  runner_.StartThread([=] {
    std::function<bool()> cancelled = [shared, stop] { return shared->abort.load() || stop->load(); };
    auto work = [&] {
      for (;;) {
        const std::size_t index = shared->next++;
        if (index >= items.size() || cancelled()) return;
        const auto& item = items[index];
        std::string error;
        for (int attempt = 0; attempt < attempts && !cancelled(); ++attempt) {
          const std::string& url = (attempt % 2 == 0 || item.fallbackUrl.empty()) ? item.mainUrl : item.fallbackUrl;
          shared->received[index] = 0;
          error = Attempt(item, url, temp / item.fileName, cache / item.fileName, timeout, shared->received[index],
                          cancelled);
          if (error.empty()) break;
          engine::Log::Warning("download attempt " + std::to_string(attempt + 1) + " of '" + item.fileName +
                               "' failed: " + error);
        }
        if (error.empty() && !cancelled()) {
          shared->received[index] = item.fileSize;
          ++shared->filesDone;
          continue;
        }
        shared->received[index] = 0;
        std::lock_guard lock(shared->mutex);
        if (shared->firstError.empty()) {
          shared->firstError = error.empty() ? "download of '" + item.fileName + "' was cancelled"
                                             : "download of '" + item.fileName + "' failed after " +
                                                   std::to_string(attempts) + " attempts: " + error;
        }
        shared->abort = true;
        return;
      }
    };
    std::vector<std::thread> threads;
    for (int i = 1; i < workers; ++i) threads.emplace_back(work);
    work();
    for (auto& t : threads) t.join();
    runner->PostToMain([self, shared] {
      self->OnUpdate();
      if (shared->firstError.empty()) {
        self->Succeed();
      } else {
        self->Fail(shared->firstError);
      }
    });
  });
}

}  // namespace engine::assets
