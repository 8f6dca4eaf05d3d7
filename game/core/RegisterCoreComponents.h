#pragma once
// Registers the game core's component types with the document reader.
void RegisterCoreComponents();
