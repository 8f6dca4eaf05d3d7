#pragma once
// Decoders by asset type: other modules register how a "document", "clip" or "atlas" turns
// into their object, and the package decodes each asset once, on the main thread, when it
// is first loaded. A decoder that throws fails the load with its message.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/assets/AssetData.h"

namespace engine::assets {

class AssetDecoderRegistry {
 public:
  using Decoder = std::function<std::shared_ptr<void>(const AssetData&)>;

  // Replaces an earlier decoder of the type.
  void Register(const std::string& type, std::type_index producedType, Decoder decoder);
  template <class T, class F>
  void Register(const std::string& type, F decode) {
    Register(type, std::type_index(typeid(T)),
             [decode = std::move(decode)](const AssetData& data) -> std::shared_ptr<void> {
               return std::static_pointer_cast<void>(std::shared_ptr<T>(decode(data)));
             });
  }
  void Unregister(const std::string& type);
  bool Has(const std::string& type) const;

  // Runs the decoder of the data's type, if there is one, and stores its object.
  void Decode(AssetData& data) const;

 private:
  struct Entry {
    std::type_index producedType;
    Decoder decoder;
  };
  std::unordered_map<std::string, Entry> decoders_;
};

}  // namespace engine::assets
