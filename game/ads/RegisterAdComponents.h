#pragma once
// Registers the advertising components and panels with the component registry.
void RegisterAdComponents();
