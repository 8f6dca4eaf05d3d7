#pragma once
// Nested templates from a package: a document's {"instance": "Wheel_1002"} loads that
// template synchronously and builds it, recursively. A template that instances itself,
// directly or through others, is an error naming the chain instead of a stack overflow.
#include <string>

#include "engine/assets/AssetPackage.h"
#include "engine/serial/SerialContext.h"

namespace engine::assets {

// The resolver keeps a reference to `package`: use it while the package exists. `from`, the
// address of the template being built (when there is one), starts the chain loops are
// looked for in.
TemplateResolver MakePackageTemplateResolver(AssetPackage& package, const std::string& from = {});

}  // namespace engine::assets
