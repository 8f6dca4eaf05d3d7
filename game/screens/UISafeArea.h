#pragma once
// Fits a UI rectangle to the screen's safe area: once when it starts, and every frame when
// `IsUpdate` is set.
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

class UISafeArea : public engine::Component {
 public:
  engine::Handle<engine::ui::CanvasScaler> Scaler;
  engine::Handle<engine::ui::RectTransform> SafeArea;
  bool IsUpdate = false;

  const char* TypeName() const override { return "UISafeArea"; }
  static void Reflect(engine::TypeBuilder<UISafeArea>& t) { t.Field("IsUpdate", &UISafeArea::IsUpdate); }

  void ApplyVerticalSafeArea();

 protected:
  void Start() override;
  void Update() override {
    if (IsUpdate) ApplyVerticalSafeArea();
  }
};
