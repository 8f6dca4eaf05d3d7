#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 and an ephemeral port, for tests of the host mode and
// web requests. Serves fixed routes and the files of folders, can fail a path a number of
// times or delay an answer, and records every request target.
#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace roadtest_test {

class LoopbackHttpServer {
 public:
  struct Response {
    int status = 200;
    std::string body;
    int delayMs = 0;
  };

  LoopbackHttpServer();
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
  int Port() const { return port_; }

  void Set(const std::string& path, Response response);
  void Remove(const std::string& path);
  // GET <prefix>/<name> answers the file <folder>/<name>.
  void ServeFolder(const std::string& prefix, const std::filesystem::path& folder);
  // The next `count` requests of the path answer `status` with an empty body.
  void FailNext(const std::string& path, int count, int status);

  // Requests of the path (query left out).
  int RequestCount(const std::string& path) const;
  // Every request target as sent, query included.
  std::vector<std::string> Requests() const;

 private:
  void AcceptLoop();
  void Handle(int fd);
  Response Answer(const std::string& path);

  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread acceptThread_;
  mutable std::mutex mutex_;
  std::vector<std::thread> handlers_;
  std::map<std::string, Response> routes_;
  std::map<std::string, std::filesystem::path> folders_;
  std::map<std::string, std::pair<int, int>> failures_;  // path -> (count, status)
  std::vector<std::string> requests_;
};

}  // namespace roadtest_test
