#pragma once
// Makes the home scene's dressing known to documents: "AnimationCarMove", "AICar", "CarAudio",
// "LightSystem". Registering twice is harmless.
void RegisterVehicleDisplayComponents();
