#pragma once
// Script paths of UI objects: "UIHomePanel/SubjectTwoButton". The first element names an open
// panel (or "UITip", the tip banner's overlay); each further element is an object name found
// depth first below the one before.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

struct UiPath {
  // The object the path names. Throws StepFailed saying which element is missing.
  static engine::Object& Resolve(const std::string& path);
  // Where a pointer presses the object: the centre of its rectangle, in input pixels (from the
  // window's top-left). Throws StepFailed when the object is inactive, has no rectangle, or the
  // pointer there would hit something else.
  static engine::Vec2 PressPoint(engine::Object& object, const std::string& path);
};
