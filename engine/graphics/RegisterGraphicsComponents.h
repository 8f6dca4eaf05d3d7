#pragma once
// Registers "MeshRenderer", "Light" and "Camera" with the document reader (idempotent).
namespace engine {
void RegisterGraphicsComponents();
}
