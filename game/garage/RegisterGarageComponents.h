#pragma once
// Registers the garage's component kinds with the document reader.
void RegisterGarageComponents();
