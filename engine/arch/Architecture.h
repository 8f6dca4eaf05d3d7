#pragma once
// The architecture container: models (state) and systems (logic) registered under a type
// or an interface, commands executed against it, and typed events.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::arch {

class Architecture;

// Models hold state, systems hold logic; both are initialised once after registration.
class IModel {
 public:
  virtual ~IModel() = default;
  virtual void Init() {}
};

class ISystem {
 public:
  virtual ~ISystem() = default;
  virtual void Init() {}
};

// A command runs synchronously against the container (up to its first wait when it starts a task).
class ICommand {
 public:
  virtual ~ICommand() = default;
  virtual void Execute(Architecture& architecture) = 0;
};

class EventToken {
 public:
  EventToken() = default;
  EventToken(std::type_index type, int id) : type_(type), id_(id) {}
  std::type_index type() const { return type_; }
  int id() const { return id_; }
  bool valid() const { return id_ != 0; }

 private:
  std::type_index type_ = typeid(void);
  int id_ = 0;
};

class Architecture {
 public:
  virtual ~Architecture() = default;

  template <class Key, class T>
  void RegisterModel(std::shared_ptr<T> model) {
    static_assert(std::is_base_of_v<Key, T>);
    Register(models_, typeid(Key), std::static_pointer_cast<void>(model), model.get());
    modelInits_.push_back(model.get());
  }
  template <class T>
  void RegisterModel(std::shared_ptr<T> model) {
    RegisterModel<T, T>(std::move(model));
  }
  template <class Key, class T>
  void RegisterSystem(std::shared_ptr<T> system) {
    static_assert(std::is_base_of_v<Key, T>);
    Register(systems_, typeid(Key), std::static_pointer_cast<void>(system), system.get());
    systemInits_.push_back(system.get());
  }
  template <class T>
  void RegisterSystem(std::shared_ptr<T> system) {
    RegisterSystem<T, T>(std::move(system));
  }

  template <class T>
  T& GetModel() const {
    return *static_cast<T*>(Find(models_, typeid(T), "model"));
  }
  template <class T>
  T& GetSystem() const {
    return *static_cast<T*>(Find(systems_, typeid(T), "system"));
  }
  template <class T>
  bool HasModel() const {
    return models_.count(typeid(T)) != 0;
  }

  template <class C>
  void SendCommand(C command) {
    static_assert(std::is_base_of_v<ICommand, C>);
    command.Execute(*this);
  }

  template <class E>
  EventToken RegisterEvent(std::function<void(const E&)> handler) {
    const int id = nextEventId_++;
    handlers_[typeid(E)].push_back({id, [h = std::move(handler)](const void* e) { h(*static_cast<const E*>(e)); }});
    return EventToken(typeid(E), id);
  }
  void UnRegisterEvent(const EventToken& token);
  template <class E>
  void SendEvent(const E& event) {
    auto it = handlers_.find(typeid(E));
    if (it == handlers_.end()) return;
    // Handlers may unregister while the event is sent: call a snapshot.
    auto snapshot = it->second;
    for (auto& h : snapshot)
      if (IsRegistered(typeid(E), h.id)) h.fn(&event);
  }
  std::size_t HandlerCount(std::type_index type) const;

  // Initialises every registered model, then every system, in registration order.
  void InitAll();
  // Type names in registration order ("model:..." / "system:...").
  const std::vector<std::string>& registrationOrder() const { return order_; }

 private:
  struct Entry {
    std::shared_ptr<void> owner;
  };
  struct Handler {
    int id;
    std::function<void(const void*)> fn;
  };
  void Register(std::unordered_map<std::type_index, Entry>& map, std::type_index key, std::shared_ptr<void> obj, const void* raw);
  void* Find(const std::unordered_map<std::type_index, Entry>& map, std::type_index key, const char* kind) const;
  bool IsRegistered(std::type_index type, int id) const;

  std::unordered_map<std::type_index, Entry> models_;
  std::unordered_map<std::type_index, Entry> systems_;
  std::vector<IModel*> modelInits_;
  std::vector<ISystem*> systemInits_;
  std::vector<std::string> order_;
  std::unordered_map<std::type_index, std::vector<Handler>> handlers_;
  int nextEventId_ = 1;
};

}  // namespace engine::arch
