/*
 * Turns pointer down and up into true and false on the shared flag, without counting pointers, so
 * the first release clears it.
 */
#include "game/vehicle/controls/UIHandBrake.h"

#include "game/vehicle/AllUIControlManager.h"

void UIHandBrake::OnPointerDown(engine::ui::PointerEventData& /*eventData*/) { AllUIControlManager::Instance().isHandBrake = true; }
void UIHandBrake::OnPointerUp(engine::ui::PointerEventData& /*eventData*/) { AllUIControlManager::Instance().isHandBrake = false; }
