/*
 * Runs one blocking GET per call and reports every outcome in the returned response. HttpGet sets
 * up a Transfer on its stack, and libcurl calls OnWrite and OnProgress with it during
 * curl_easy_perform. The callbacks can only stop the transfer and leave a flag; HttpGet turns the
 * flags and the curl code into one error text afterwards. Each call has its own handle, so calls
 * on different threads share only the global initialisation.
 */
#include "engine/assets/HttpClient.h"

#include <curl/curl.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <sstream>

namespace engine::assets {
namespace {
using Clock = std::chrono::steady_clock;

void GlobalInit() {
  // curl_global_init must not race with itself, and several workers may make their first request
  // together.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// State shared between HttpGet and the callbacks. It borrows the request and response, which both
// outlive the transfer. lastByte starts at construction, so waiting for the first byte counts as
// idle time too.
struct Transfer {
  const HttpRequest* request = nullptr;
  HttpResponse* response = nullptr;
  std::FILE* file = nullptr;
  bool writeFailed = false;
  bool stalled = false;
  Clock::time_point lastByte = Clock::now();
};

size_t OnWrite(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  const size_t n = size * count;
  if (t.file) {
    if (std::fwrite(data, 1, n, t.file) != n) {
      t.writeFailed = true;
      // Returning fewer bytes than were offered makes libcurl abort with a write error.
      return 0;
    }
  } else {
    t.response->body.insert(t.response->body.end(), data, data + n);
  }
  t.response->bytesReceived += n;
  if (n > 0) t.lastByte = Clock::now();
  return n;
}

// A non-zero return aborts the transfer. libcurl also calls this while nothing arrives, which is
// what lets a cancel or a stall be noticed on a silent connection. With a stall limit of 2 s, a
// call that finds 2.5 s since the last byte stops the transfer.
int OnProgress(void* user, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
  auto& t = *static_cast<Transfer*>(user);
  if (t.request->cancelled && t.request->cancelled()) {
    t.response->cancelled = true;
    return 1;
  }
  if (t.request->stallTimeoutSeconds > 0) {
    const double idle = std::chrono::duration<double>(Clock::now() - t.lastByte).count();
    if (idle > t.request->stallTimeoutSeconds) {
      t.stalled = true;
      return 1;
    }
  }
  if (t.request->progress) {
    // The request's progress function runs on the thread that called HttpGet.
    t.request->progress(static_cast<std::uint64_t>(received), static_cast<std::uint64_t>(std::max<curl_off_t>(0, total)));
  }
  return 0;
}

std::string Seconds(double s) {
  std::ostringstream out;
  out << s;
  return out.str();
}
}  // namespace

bool IsHttpUrl(const std::string& url) {
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

HttpResponse HttpGet(const HttpRequest& request) {
  GlobalInit();
  HttpResponse response;
  const std::string what = "GET " + request.url;
  Transfer transfer;
  transfer.request = &request;
  transfer.response = &response;
  if (!request.outputFile.empty()) {
    transfer.file = std::fopen(request.outputFile.c_str(), "wb");
    if (!transfer.file) {
      response.error = what + ": cannot write " + request.outputFile.string();
      return response;
    }
  }
  CURL* curl = curl_easy_init();
  if (!curl) {
    if (transfer.file) std::fclose(transfer.file);
    response.error = what + ": cannot start a transfer";
    return response;
  }
  char errorBuffer[CURL_ERROR_SIZE] = {0};
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  // Keeps libcurl from using signals for timeouts, which does not suit a program with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnWrite);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  // Progress calls are off by default; without this line neither cancelling nor the stall limit
  // would work.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  // Local addresses never go through a proxy from the environment.
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  if (request.timeoutSeconds > 0) {
    // Rounded up because 0 means no limit of this kind to libcurl: 0.0004 s becomes 1 ms instead
    // of 0.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(request.timeoutSeconds * 1000.0)));
  }
  // Connecting is bounded by the stall limit if there is one, otherwise by the limit for the whole
  // request.
  const double connectLimit = request.stallTimeoutSeconds > 0 ? request.stallTimeoutSeconds : request.timeoutSeconds;
  if (connectLimit > 0) {
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::ceil(connectLimit * 1000.0)));
  }
  const CURLcode code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.statusCode);
  curl_easy_cleanup(curl);
  bool closeFailed = false;
  // fclose flushes buffered data, so a full disk may show up only here.
  if (transfer.file) closeFailed = std::fclose(transfer.file) != 0;

  // The order matters: a failed write also makes the curl code an error, and a cancel or a stall
  // both end as an abort by callback, so the flags are checked before the code. An HTTP 404 counts
  // as completed but not Ok, and its body has gone to the output file or memory like any other.
  if (code == CURLE_OK && !transfer.writeFailed && !closeFailed) {
    response.completed = true;
    if (!response.Ok()) response.error = what + ": HTTP " + std::to_string(response.statusCode);
  } else if (transfer.writeFailed || closeFailed) {
    response.error = what + ": cannot write " + request.outputFile.string();
  } else if (response.cancelled) {
    response.error = what + ": cancelled";
  } else if (transfer.stalled) {
    response.timedOut = true;
    response.error = what + ": timed out after " + Seconds(request.stallTimeoutSeconds) + " s without data";
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    response.timedOut = true;
    response.error = what + ": timed out after " + Seconds(request.timeoutSeconds) + " s";
  } else {
    response.error = what + ": " + (errorBuffer[0] ? std::string(errorBuffer) : std::string(curl_easy_strerror(code)));
  }
  return response;
}

}  // namespace engine::assets
