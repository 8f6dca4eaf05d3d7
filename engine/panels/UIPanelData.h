#pragma once
namespace engine::panels {

// What a caller hands a panel when it opens it. Panels derive their own record from it; the
// base record is empty.
struct UIPanelData {
  virtual ~UIPanelData() = default;
};

}  // namespace engine::panels
