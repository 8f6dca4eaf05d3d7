#pragma once
// The order points of the taxi town: the children of this object, in child order, each a
// kerbside pose (position and facing) where a passenger waits or a ride ends. When the
// component starts it becomes the order system's set of points.
//
//   { "type": "CarTaskPoints", "taskTranPoints": [ { "ref": "CarTaskPoints/P01" }, ... ] }
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/serial/ComponentRegistry.h"

class CarTaskPoints : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Object>> taskTranPoints;

  const char* TypeName() const override { return "CarTaskPoints"; }
  static void Reflect(engine::TypeBuilder<CarTaskPoints>& t) { t.Field("taskTranPoints", &CarTaskPoints::taskTranPoints); }

 protected:
  void Start() override;
};
