/*
 * Answers HTTP requests on the loopback interface from real threads, so a test can drive a client
 * against scripted replies. One thread polls the listening socket and starts a handler thread per
 * connection, which reads the request head, records the target, picks a reply and closes the
 * connection. Routes, folders, planned failures, recorded targets and the handler list share one
 * mutex, so a test may change them while requests run. The waiting loops test an atomic stop flag,
 * which lets the destructor end them and join the threads.
 */
#include "tests/engine/assets/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace roadtest_test {

LoopbackHttpServer::LoopbackHttpServer() {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  if (listenFd_ < 0) throw std::runtime_error("test server: no socket");
  int yes = 1;
  ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 makes the system pick a free port; getsockname below reads back which one, so servers
  // in parallel tests do not collide.
  addr.sin_port = 0;
  if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 64) != 0) {
    ::close(listenFd_);
    throw std::runtime_error("test server: cannot listen on 127.0.0.1");
  }
  socklen_t length = sizeof addr;
  ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &length);
  port_ = ntohs(addr.sin_port);
  // Started last: the loop needs the listening socket, and a throw above then leaves no running
  // thread behind.
  acceptThread_ = std::thread([this] { AcceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  stop_ = true;
  acceptThread_.join();
  std::vector<std::thread> handlers;
  {
    // The accept thread has ended, so the list can no longer grow. It is moved out because
    // handlers take this mutex themselves, and joining them with it held would deadlock.
    std::lock_guard lock(mutex_);
    handlers.swap(handlers_);
  }
  for (auto& t : handlers) t.join();
  ::close(listenFd_);
}

void LoopbackHttpServer::Set(const std::string& path, Response response) {
  std::lock_guard lock(mutex_);
  routes_[path] = std::move(response);
}

void LoopbackHttpServer::Remove(const std::string& path) {
  std::lock_guard lock(mutex_);
  routes_.erase(path);
}

void LoopbackHttpServer::ServeFolder(const std::string& prefix, const std::filesystem::path& folder) {
  std::lock_guard lock(mutex_);
  folders_[prefix] = folder;
}

void LoopbackHttpServer::FailNext(const std::string& path, int count, int status) {
  std::lock_guard lock(mutex_);
  failures_[path] = {count, status};
}

int LoopbackHttpServer::RequestCount(const std::string& path) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (const auto& target : requests_) {
    if (target.substr(0, target.find('?')) == path) ++n;
  }
  return n;
}

std::vector<std::string> LoopbackHttpServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void LoopbackHttpServer::AcceptLoop() {
  while (!stop_) {
    pollfd p{listenFd_, POLLIN, 0};
    if (::poll(&p, 1, 20) <= 0) continue;
    const int fd = ::accept(listenFd_, nullptr, nullptr);
    if (fd < 0) continue;
    std::lock_guard lock(mutex_);
    handlers_.emplace_back([this, fd] { Handle(fd); });
  }
}

LoopbackHttpServer::Response LoopbackHttpServer::Answer(const std::string& path) {
  std::lock_guard lock(mutex_);
  auto failure = failures_.find(path);
  // Planned failures win over routes and folders. After FailNext("/a", 2, 500) two requests get
  // 500, the count reaches 0, and the third falls through to the route.
  if (failure != failures_.end() && failure->second.first > 0) {
    --failure->second.first;
    return Response{failure->second.second, "", 0};
  }
  auto route = routes_.find(path);
  if (route != routes_.end()) return route->second;
  // With prefix "/pkg", the path "/pkg/a.bin" reads "a.bin" in the folder. The first matching
  // prefix decides: if its file cannot be opened, the answer is 404.
  for (const auto& [prefix, folder] : folders_) {
    if (path.rfind(prefix + "/", 0) != 0) continue;
    std::ifstream in(folder / path.substr(prefix.size() + 1), std::ios::binary);
    if (!in) break;
    std::ostringstream body;
    body << in.rdbuf();
    return Response{200, body.str(), 0};
  }
  return Response{404, "not found", 0};
}

void LoopbackHttpServer::Handle(int fd) {
  std::string request;
  char buffer[4096];
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536 && !stop_) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 20) <= 0) continue;
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    request.append(buffer, static_cast<std::size_t>(n));
  }
  std::istringstream line(request.substr(0, request.find("\r\n")));
  std::string method, target;
  line >> method >> target;
  {
    std::lock_guard lock(mutex_);
    requests_.push_back(target);
  }
  Response response = Answer(target.substr(0, target.find('?')));
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(response.delayMs);
  while (!stop_ && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  std::string out = "HTTP/1.1 " + std::to_string(response.status) + (response.status == 200 ? " OK" : " Error") +
                    "\r\nContent-Length: " + std::to_string(response.body.size()) +
                    "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n" + response.body;
  std::size_t sent = 0;
  while (sent < out.size() && !stop_) {
    // A send may take only part of the data, hence the offset. MSG_NOSIGNAL turns a client that
    // hung up into an error return instead of a SIGPIPE that would end the test process.
    const ssize_t n = ::send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;
    sent += static_cast<std::size_t>(n);
  }
  ::close(fd);
}

}  // namespace roadtest_test
