/*
 * Makes the boot component available from the registry as "Main".
 */
#include "game/flow/RegisterFlowComponents.h"

#include "engine/serial/ComponentRegistry.h"
#include "game/flow/Main.h"

void RegisterFlowComponents() { engine::ComponentRegistry::Get().Register<Main>("Main"); }
