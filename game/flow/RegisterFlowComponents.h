#pragma once
// Registers the boot component with the component registry.
void RegisterFlowComponents();
