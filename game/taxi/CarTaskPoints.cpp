/*
 * Hands this set of points to the order system when it starts.
 */
#include "game/taxi/CarTaskPoints.h"

#include "game/core/GameArchitecture.h"
#include "game/taxi/CarTaskSystem.h"

void CarTaskPoints::Start() { GetArchitecture().GetSystem<CarTaskSystem>().carTaskPoints.Reset(this); }
