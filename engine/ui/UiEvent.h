#pragma once
// A list of listeners that widgets raise (a button's click, a slider's change). Listeners are
// called in the order they were added; one added or removed while the event runs takes effect
// from the next raise, so handlers may rebind themselves safely.
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::ui {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    const int id = nextId_++;
    listeners_.push_back({id, std::make_shared<Listener>(std::move(listener))});
    return id;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t ListenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    if (listeners_.empty()) return;
    const std::vector<Entry> snapshot = listeners_;
    for (const Entry& e : snapshot)
      if (*e.fn) (*e.fn)(args...);
  }

 private:
  struct Entry {
    int id;
    std::shared_ptr<Listener> fn;
  };
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

}  // namespace engine::ui
