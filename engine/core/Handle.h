#pragma once
// Weak references to engine objects and components. An object can be destroyed while
// references to it remain; a handle answers whether its target still exists.
#include <memory>

namespace engine {

// Base of everything a handle can point to: owns a token whose expiry marks destruction.
class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<char>(0)) {}
  Lifetime(const Lifetime&) : token_(std::make_shared<char>(0)) {}
  Lifetime& operator=(const Lifetime&) { return *this; }
  virtual ~Lifetime() = default;

  std::weak_ptr<char> LifetimeToken() const { return token_; }

 private:
  std::shared_ptr<char> token_;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) { Reset(target); }
  Handle(T& target) { Reset(&target); }
  template <class U>
  Handle(const Handle<U>& other) {
    if (U* p = other.Get()) Reset(p);
  }

  void Reset(T* target = nullptr) {
    target_ = target;
    token_ = target ? static_cast<const Lifetime*>(target)->LifetimeToken() : std::weak_ptr<char>{};
  }

  // The target, or nullptr once it has been destroyed (or was never set).
  T* Get() const { return token_.expired() ? nullptr : target_; }
  bool Alive() const { return Get() != nullptr; }
  explicit operator bool() const { return Alive(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<char> token_;
};

}  // namespace engine
