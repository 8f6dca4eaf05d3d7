#pragma once
// Registers the car's component kinds with the document reader: "CarControler",
// "CarGearManager", "CarLightManager", "CarModel" and "CarManager" (idempotent).
void RegisterVehicleComponents();
