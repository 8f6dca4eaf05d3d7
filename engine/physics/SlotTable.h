#pragma once
// Storage behind the world's handles: slots of owned objects with reuse counts (internal).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/PhysicsIds.h"

namespace engine::physics {

template <typename T, typename Id>
class SlotTable {
 public:
  // Reserves a slot and returns the id the object will carry; Fill must follow.
  Id Reserve() {
    if (!free_.empty()) {
      const std::uint32_t index = free_.back();
      free_.pop_back();
      return Id{index, slots_[index].generation};
    }
    slots_.push_back(Slot{nullptr, 1});
    return Id{static_cast<std::uint32_t>(slots_.size() - 1), 1};
  }
  void Fill(Id id, std::unique_ptr<T> object) {
    slots_[id.index].object = std::move(object);
    ++count_;
  }
  // Gives back a reserved slot that could not be filled.
  void Release(Id id) { Retire(id.index); }

  T* Get(Id id) const {
    if (!id.IsValid() || id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    return slot.generation == id.generation ? slot.object.get() : nullptr;
  }
  // Takes the object out; the caller destroys it when it is done with it.
  std::unique_ptr<T> Take(Id id) {
    if (Get(id) == nullptr) return nullptr;
    std::unique_ptr<T> object = std::move(slots_[id.index].object);
    --count_;
    Retire(id.index);
    return object;
  }
  std::size_t Count() const { return count_; }
  // Destroys every object, last slot first.
  void Clear() {
    for (auto it = slots_.rbegin(); it != slots_.rend(); ++it) it->object.reset();
    slots_.clear();
    free_.clear();
    count_ = 0;
  }

  // Visits live objects in slot order.
  template <typename F>
  void ForEach(F&& f) const {
    for (const Slot& slot : slots_) {
      if (slot.object) f(*slot.object);
    }
  }

 private:
  struct Slot {
    std::unique_ptr<T> object;
    std::uint32_t generation;
  };
  void Retire(std::uint32_t index) {
    Slot& slot = slots_[index];
    slot.object.reset();
    if (++slot.generation == 0) slot.generation = 1;
    free_.push_back(index);
  }

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  std::size_t count_ = 0;
};

}  // namespace engine::physics
