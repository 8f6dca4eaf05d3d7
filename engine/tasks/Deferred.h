#pragma once
// A task made only when first awaited: building one starts nothing.
#include <functional>

#include "engine/tasks/Task.h"

namespace engine::tasks {

class Deferred {
 public:
  using Factory = std::function<Task<void>()>;
  explicit Deferred(Factory factory) : factory_(std::move(factory)) {}

  bool created() const { return task_.valid(); }
  bool done() const { return task_.done(); }

  // The factory runs here, on the first await, and its task runs to completion.
  Task<void> Run() {
    if (!task_.valid()) task_ = factory_();
    co_await task_;
  }

 private:
  Factory factory_;
  Task<void> task_;
};

}  // namespace engine::tasks
