#pragma once
// Keeps a UI image over a world object: each physics step the image goes to the object's
// screen position as the camera sees it.
#include "engine/core/Component.h"
#include "engine/graphics/CameraComponent.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Image.h"

class TestWorldUI : public engine::Component {
 public:
  engine::Handle<engine::Object> go;                   // the followed object
  engine::Handle<engine::CameraComponent> cameraPlayer;
  engine::Handle<engine::ui::Image> image;             // the follower, on a screen canvas

  const char* TypeName() const override { return "TestWorldUI"; }
  static void Reflect(engine::TypeBuilder<TestWorldUI>& t) {
    t.Field("go", &TestWorldUI::go).Field("cameraPlayer", &TestWorldUI::cameraPlayer).Field("image", &TestWorldUI::image);
  }

  // Moves the image to the followed object's screen point.
  void Follow();

 protected:
  void FixedUpdate() override { Follow(); }
};
