#pragma once
// A "document" asset: the parsed JSON of an object template, decoded once per load and
// shared by every handle of its address. Building makes a fresh detached tree each time, so
// copies never share components; nested "instance" entries come from a template resolver.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/serial/SerialContext.h"

namespace engine::assets {

class ObjectTemplate {
 public:
  ObjectTemplate(std::string address, Json document);

  const std::string& Address() const { return address_; }
  const Json& Document() const { return document_; }

  // A detached tree; throws DocumentError naming the template (or the nested one) and the
  // path when the document does not describe valid objects.
  std::unique_ptr<Object> Build(const TemplateResolver& resolver) const;
  // Nested templates from the running App's default package.
  std::unique_ptr<Object> Build() const;

  // Builds a copy into the active scene, or under `parent`, where it wakes.
  Object& Instantiate(Transform* parent = nullptr) const;
  Object& Instantiate(Transform* parent, const TemplateResolver& resolver) const;

 private:
  std::string address_;
  Json document_;
};

}  // namespace engine::assets
