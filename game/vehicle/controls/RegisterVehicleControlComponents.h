#pragma once
// Makes the driving controls, the camera rig's game components and the home scene's dressing
// known to documents: "UISteeringWheel", "UIThrottle", "UIBrake", "UIHandBrake", "UIGear",
// "Rocker", plus those of RegisterVehicleCameraComponents and RegisterVehicleDisplayComponents.
// Registering twice is harmless.
void RegisterVehicleControlComponents();
