#pragma once
// The start marks of a course: one mark per examination item, in the order the course takes
// the items, and the index of the current item's mark. The car launch puts the car on the
// current mark through `setPosAction`, bound to the course that woke last; a destroyed course
// unbinds it.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/StaticResets.h"
#include "engine/serial/ComponentRegistry.h"
#include "game/vehicle/CarLaunch.h"

class CarPos : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Object>> carAllPos;  // the marks, in course order

  // The car's launch hook, bound here.
  static inline std::function<void()>& setPosAction = CarLaunch::setPosAction;
  static inline int projectCount = 0;  // the current item's mark

  const char* TypeName() const override { return "CarPos"; }
  static void Reflect(engine::TypeBuilder<CarPos>& t) { t.Field("carAllPos", &CarPos::carAllPos); }

  // Stops the car on the current item's mark, with the state `Idle` and 100 points. Past the
  // last mark (after the final item) the course starts again at its first mark.
  void setCarPos();

  static void ResetForTests() {
    setPosAction = nullptr;
    projectCount = 0;
    bound_ = nullptr;
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline const CarPos* bound_ = nullptr;
};
ENGINE_RESET_FOR_TESTS(CarPos, engine::ResetOrder::State, [] { CarPos::ResetForTests(); });
