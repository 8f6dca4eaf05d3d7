#pragma once
// Makes the camera rig's game components known to documents: "GameCamera", "CameraStackLayer",
// "DragRotateCamera", "UICameraPos". Registering twice is harmless.
void RegisterVehicleCameraComponents();
