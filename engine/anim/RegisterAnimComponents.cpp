/*
 * Enters Animator in the component registry under the name "Animator".
 */
#include "engine/anim/RegisterAnimComponents.h"

#include "engine/anim/Animator.h"

namespace engine::anim {

void RegisterAnimComponents() { ComponentRegistry::Get().Register<Animator>("Animator"); }

}  // namespace engine::anim
