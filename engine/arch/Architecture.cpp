/*
 * Implements the untemplated half of the container: type-keyed storage, start-up order and event
 * handler lists.
 */
#include "engine/arch/Architecture.h"

#include <algorithm>

namespace engine::arch {

void Architecture::Register(std::unordered_map<std::type_index, Entry>& map, std::type_index key,
                            std::shared_ptr<void> obj, const void*) {
  // Throws before anything is stored, so a refused object never reaches the init lists.
  if (map.count(key)) throw std::logic_error(std::string("architecture: ") + key.name() + " is registered twice");
  map[key] = Entry{std::move(obj)};
  order_.push_back(std::string(&map == &models_ ? "model:" : "system:") + key.name());
}

void* Architecture::Find(const std::unordered_map<std::type_index, Entry>& map, std::type_index key, const char* kind) const {
  auto it = map.find(key);
  if (it == map.end()) throw std::logic_error(std::string("architecture: no ") + kind + " registered as " + key.name());
  return it->second.owner.get();
}

void Architecture::InitAll() {
  // Models go first, so a system's Init can use initialised models. An Init must not register
  // another of its own kind, since that may reallocate the list being walked.
  for (IModel* m : modelInits_) m->Init();
  for (ISystem* s : systemInits_) s->Init();
}

void Architecture::UnRegisterEvent(const EventToken& token) {
  auto it = handlers_.find(token.type());
  if (it == handlers_.end()) return;
  auto& list = it->second;
  // An id not in the list removes nothing, so unregistering twice is harmless.
  list.erase(std::remove_if(list.begin(), list.end(), [&](const Handler& h) { return h.id == token.id(); }), list.end());
}

// Lets SendEvent skip handlers removed while the event is being sent.
bool Architecture::IsRegistered(std::type_index type, int id) const {
  auto it = handlers_.find(type);
  if (it == handlers_.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(), [id](const Handler& h) { return h.id == id; });
}

std::size_t Architecture::HandlerCount(std::type_index type) const {
  auto it = handlers_.find(type);
  return it == handlers_.end() ? 0 : it->second.size();
}

}  // namespace engine::arch
