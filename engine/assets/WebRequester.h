#pragma once
// Web requests by address, in the asset layer's operation style. An address is either an
// http:// or https:// URL (fetched with libcurl on a worker thread), a file:// URL, or a
// file path; a relative path is taken inside the read-only data folder, so
// Get("Config/bytes/lb_caritem.bytes") reads <data>/Config/bytes/lb_caritem.bytes.
//
// A file answers 200 when it was read and 404 when it is missing. A failed request keeps
// whatever body the response had, but its status is Failed and Error() says why.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AsyncOperation.h"
#include "engine/assets/OperationRunner.h"

namespace engine::assets {

class WebRequestOperation : public AsyncOperation {
 public:
  explicit WebRequestOperation(std::string url) : url_(std::move(url)) {}
  const std::string& Url() const { return url_; }
  long ResponseCode() const { return responseCode_; }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::string Text() const { return std::string(bytes_.begin(), bytes_.end()); }

 private:
  friend class WebRequester;
  std::string url_;
  long responseCode_ = 0;
  std::vector<std::uint8_t> bytes_;
};

class WebRequester {
 public:
  explicit WebRequester(std::filesystem::path readOnlyDataFolder, int workerThreads = 2);
  ~WebRequester();

  // Starts a GET; the operation finishes in a later Update. timeoutSeconds bounds the whole
  // request (HTTP only).
  std::shared_ptr<WebRequestOperation> Get(const std::string& url, double timeoutSeconds = 30.0);
  // Main thread, once per frame.
  void Update();

  const std::filesystem::path& ReadOnlyDataFolder() const { return dataFolder_; }
  // The file a non-HTTP address stands for.
  std::filesystem::path ResolvePath(const std::string& url) const;
  OperationRunner& Runner() { return runner_; }

 private:
  std::filesystem::path dataFolder_;
  OperationRunner runner_;
};

}  // namespace engine::assets
