#pragma once
// A multicast delegate: handlers added and removed by id, invoked in the order added.
#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class Action {
 public:
  int Add(std::function<void(Args...)> handler) {
    handlers_.push_back({nextId_, std::move(handler)});
    return nextId_++;
  }
  void Remove(int id) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
      if (it->first == id) {
        handlers_.erase(it);
        return;
      }
  }
  void Clear() { handlers_.clear(); }
  bool HasHandlers() const { return !handlers_.empty(); }
  std::size_t Count() const { return handlers_.size(); }
  void Invoke(Args... args) const {
    auto snapshot = handlers_;  // handlers may change the list
    for (auto& h : snapshot) h.second(args...);
  }

 private:
  std::vector<std::pair<int, std::function<void(Args...)>>> handlers_;
  int nextId_ = 1;
};
