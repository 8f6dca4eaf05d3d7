#pragma once
// One loaded asset: its address, type and bytes, plus the object a registered decoder made
// of it. Shared and immutable once made, so every handle of the address, and anything that
// keeps the data, sees the same bytes and object, even after the handle is released.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <typeindex>

#include "engine/assets/BundleContents.h"

namespace engine::assets {

class AssetData {
 public:
  AssetData(std::string address, std::string type, std::shared_ptr<const BundleContents> bundle,
            std::span<const std::uint8_t> bytes);

  const std::string& Address() const { return address_; }
  const std::string& Type() const { return type_; }
  const std::string& BundleName() const { return bundle_->Name(); }
  std::span<const std::uint8_t> Bytes() const { return bytes_; }
  std::string Text() const { return std::string(reinterpret_cast<const char*>(bytes_.data()), bytes_.size()); }

  // The decoded object; null when no decoder is registered for the type.
  const std::shared_ptr<void>& Object() const { return object_; }
  std::type_index ObjectType() const { return objectType_; }
  // The decoded object when it is a T; null otherwise.
  template <class T>
  std::shared_ptr<T> Get() const {
    if (!object_ || objectType_ != std::type_index(typeid(T))) return nullptr;
    return std::static_pointer_cast<T>(object_);
  }

  // Set once by the decoder registry before the data is shared.
  void SetObject(std::shared_ptr<void> object, std::type_index type);

 private:
  std::string address_;
  std::string type_;
  std::shared_ptr<const BundleContents> bundle_;  // owns the bytes
  std::span<const std::uint8_t> bytes_;
  std::shared_ptr<void> object_;
  std::type_index objectType_ = std::type_index(typeid(void));
};

}  // namespace engine::assets
