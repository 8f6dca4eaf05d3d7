#pragma once
// Blocking HTTP GET on libcurl, for worker threads only. Errors come back as text naming the
// address and what went wrong ("HTTP 404", "timed out after 2 s", a transport error).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine::assets {

struct HttpRequest {
  std::string url;
  double timeoutSeconds = 60.0;       // whole request; 0: no limit
  double stallTimeoutSeconds = 0.0;   // longest wait without a received byte; 0: no limit
  std::filesystem::path outputFile;   // empty: the body is kept in memory
  std::function<void(std::uint64_t received, std::uint64_t total)> progress;  // total 0: unknown
  std::function<bool()> cancelled;  // answers true: the transfer stops
};

struct HttpResponse {
  bool completed = false;  // a whole response arrived, whatever its status
  long statusCode = 0;
  bool timedOut = false;
  bool cancelled = false;
  std::string error;  // empty when Ok()
  std::vector<std::uint8_t> body;  // when no output file was given
  std::uint64_t bytesReceived = 0;

  bool Ok() const { return completed && statusCode >= 200 && statusCode < 300; }
};

HttpResponse HttpGet(const HttpRequest& request);

bool IsHttpUrl(const std::string& url);

}  // namespace engine::assets
