/*
 * Turns a stored JSON document into object trees. Each Build reads the document anew and hands
 * ownership of the tree to the caller, while Instantiate passes that tree on to PlaceTree. The
 * overloads without a resolver take the default one for this template's address.
 */
#include "engine/assets/ObjectTemplate.h"

#include "engine/assets/AssetRuntime.h"
#include "engine/serial/Document.h"

namespace engine::assets {

ObjectTemplate::ObjectTemplate(std::string address, Json document)
    : address_(std::move(address)), document_(std::move(document)) {}

std::unique_ptr<Object> ObjectTemplate::Build(const TemplateResolver& resolver) const {
  return ReadObjectDocument(document_, address_, resolver);
}

std::unique_ptr<Object> ObjectTemplate::Build() const { return Build(AssetRuntime::DefaultResolver(address_)); }

Object& ObjectTemplate::Instantiate(Transform* parent) const { return PlaceTree(Build(), parent); }

Object& ObjectTemplate::Instantiate(Transform* parent, const TemplateResolver& resolver) const {
  return PlaceTree(Build(resolver), parent);
}

}  // namespace engine::assets
