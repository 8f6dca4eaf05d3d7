#pragma once
// Registers the taxi mode's components with the document reader.
void RegisterTaxiComponents();
