/*
 * Runs GET requests for URLs and files on worker threads and finishes them on the main thread. Get
 * returns its operation at once; the worker fills a Result, and finish posts a task that moves it
 * into the operation and sets the outcome. Response code and bytes are written only in that task,
 * so workers never touch them.
 */
#include "engine/assets/WebRequester.h"

#include <system_error>

#include "engine/assets/AssetError.h"
#include "engine/assets/FileUtil.h"
#include "engine/assets/HttpClient.h"

namespace engine::assets {
namespace fs = std::filesystem;

WebRequester::WebRequester(fs::path readOnlyDataFolder, int workerThreads)
    : dataFolder_(std::move(readOnlyDataFolder)), runner_(workerThreads) {}

// Jobs hold this and a pointer to the runner's stop flag, so the runner is shut down while the
// members still exist.
WebRequester::~WebRequester() { runner_.Shutdown(); }

fs::path WebRequester::ResolvePath(const std::string& url) const {
  std::string path = url;
  // Removing the seven characters leaves /a/b.txt, an absolute path, after three slashes; after
  // two, a/b.txt stays relative and is taken inside the data folder.
  if (path.rfind("file://", 0) == 0) path = path.substr(7);
  fs::path p(path);
  return p.is_absolute() ? p : dataFolder_ / p;
}

std::shared_ptr<WebRequestOperation> WebRequester::Get(const std::string& url, double timeoutSeconds) {
  auto op = std::make_shared<WebRequestOperation>(url);
  op->SetProcessing();
  struct Result {
    long code = 0;
    std::vector<std::uint8_t> bytes;
    std::string error;
  };
  auto finish = [this, op](std::shared_ptr<Result> r) {
    runner_.PostToMain([op, r] {
      op->responseCode_ = r->code;
      op->bytes_ = std::move(r->bytes);
      // The error text alone decides the outcome; the response code is only recorded.
      if (r->error.empty()) {
        op->Succeed();
      } else {
        op->Fail(r->error);
      }
    });
  };
  if (IsHttpUrl(url)) {
    const std::atomic<bool>* stop = &runner_.StopFlag();
    runner_.RunOnWorker([url, timeoutSeconds, stop, finish] {
      HttpRequest request;
      request.url = url;
      request.timeoutSeconds = timeoutSeconds;
      request.cancelled = [stop] { return stop->load(); };
      HttpResponse response = HttpGet(request);
      auto r = std::make_shared<Result>();
      r->code = response.statusCode;
      r->bytes = std::move(response.body);
      r->error = response.error;
      finish(r);
    });
  } else {
    const fs::path path = ResolvePath(url);
    runner_.RunOnWorker([path, finish] {
      auto r = std::make_shared<Result>();
      std::error_code ec;
      // With an error_code the test returns false instead of throwing, so a directory or a path
      // that cannot be examined also answers 404.
      if (!fs::is_regular_file(path, ec)) {
        r->code = 404;
        r->error = path.string() + ": file not found";
      } else {
        try {
          r->bytes = ReadFileBytes(path);
          r->code = 200;
        } catch (const AssetError& e) {
          r->code = 500;
          r->error = e.what();
        }
      }
      finish(r);
    });
  }
  return op;
}

void WebRequester::Update() { runner_.Update(); }

}  // namespace engine::assets
