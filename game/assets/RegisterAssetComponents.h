#pragma once
// Registers the asset module's component types with the document reader (idempotent).
void RegisterAssetComponents();
