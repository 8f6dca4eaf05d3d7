#pragma once
// dynamic_cast for lookups that run every frame (components by type, services by type).
//
// What a dynamic_cast answers, and how far it moves the pointer, depends only on the most
// derived type of the object, while a failed dynamic_cast walks the whole class hierarchy
// comparing type names. So each thread remembers, for each target type, the answer for every
// most derived type it has met, and later casts are a table look-up. The source type must
// occur once in the object (true of components and services: they could not be added else).
//
// The answers sit in a small table indexed by the type's address, plain data so that reaching
// it costs no thread-local set-up; a type whose slot another type holds falls back on a map
// of every answer, and takes the slot over.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/TypeSlot.h"

namespace engine {

namespace cached_cast_detail {

constexpr std::ptrdiff_t kNotOne = std::numeric_limits<std::ptrdiff_t>::min();

struct Slot {
  const std::type_info* type;
  std::ptrdiff_t offset;
};
constexpr int kSlotBits = 6;

}  // namespace cached_cast_detail

template <class T, class From>
T* CachedCast(From* from) {
  static_assert(std::is_polymorphic_v<From>);
  if (from == nullptr) return nullptr;
  if constexpr (std::is_base_of_v<std::remove_cv_t<T>, std::remove_cv_t<From>>) {
    return from;
  } else {
    using namespace cached_cast_detail;
    using Bytes = std::conditional_t<std::is_const_v<From>, const char*, char*>;
    thread_local Slot slots[std::size_t{1} << kSlotBits];
    const std::type_info* type = &typeid(*from);
    Slot& slot = slots[TypeSlot<kSlotBits>(type)];
    if (slot.type != type) {
      thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
      auto it = offsets.find(type);
      if (it == offsets.end()) {
        T* to = dynamic_cast<T*>(from);
        it = offsets.emplace(type, to ? reinterpret_cast<const char*>(to) - reinterpret_cast<const char*>(from) : kNotOne).first;
      }
      slot = Slot{type, it->second};
    }
    if (slot.offset == kNotOne) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<Bytes>(from) + slot.offset);
  }
}

}  // namespace engine
