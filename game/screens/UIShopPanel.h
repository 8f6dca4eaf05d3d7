#pragma once
// An empty panel kept for its template address; nothing opens it.
#include "engine/panels/UIPanel.h"

class UIShopPanel : public engine::panels::UIPanel {
 public:
  const char* TypeName() const override { return "UIShopPanel"; }
};
