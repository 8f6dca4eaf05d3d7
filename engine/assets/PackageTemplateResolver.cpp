#include "engine/assets/PackageTemplateResolver.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"

namespace engine::assets {
namespace {

using Chain = std::vector<std::string>;

std::unique_ptr<Object> Resolve(AssetPackage& package, const std::string& address, const std::shared_ptr<Chain>& chain) {
  if (std::find(chain->begin(), chain->end(), address) != chain->end()) {
    std::string path;
    for (const auto& a : *chain) path += a + " -> ";
    throw DocumentError(chain->back(), "", "template '" + address + "' instances itself: " + path + address);
  }
  AssetHandle handle = package.LoadAssetSync(address, "document");
  if (!handle.Succeeded()) {
    const std::string error = handle.Error();
    handle.Release();
    throw DocumentError(chain->empty() ? address : chain->back(), "", "cannot instance '" + address + "': " + error);
  }
  // The template object outlives the handle; the built tree owns nothing of the asset.
  std::shared_ptr<ObjectTemplate> nested = handle.Get<ObjectTemplate>();
  handle.Release();
  if (!nested) throw DocumentError(address, "", "is not an object template");

  chain->push_back(address);
  struct Pop {
    Chain& chain;
    ~Pop() { chain.pop_back(); }
  } pop{*chain};
  return nested->Build([&package, chain](const std::string& inner) { return Resolve(package, inner, chain); });
}

}  // namespace

TemplateResolver MakePackageTemplateResolver(AssetPackage& package, const std::string& from) {
  return [&package, from](const std::string& address) {
    auto chain = std::make_shared<Chain>();
    if (!from.empty()) chain->push_back(from);
    return Resolve(package, address, chain);
  };
}

}  // namespace engine::assets
