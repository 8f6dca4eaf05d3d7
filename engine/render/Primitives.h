#pragma once
// The primitive meshes the scenes are built from. Each is centred on its own origin (the plane
// lies in the x-z plane through it) and wound clockwise seen from outside.
#include "engine/render/MeshData.h"

namespace engine::render {

MeshData MakeBox(Vec3 size = Vec3(1.0f));                              // m, edge lengths
// m along x and z, facing +y; the one primitive with texture coordinates: seen from above with
// +z up, the image stands upright on it (its top edge at +z, its left edge at -x).
MeshData MakePlane(float width = 10.0f, float depth = 10.0f);
// Round shapes default to few segments: the look is plain and flat-lit, and the software
// rasteriser of headless runs pays for every vertex.
MeshData MakeCylinder(float radius = 0.5f, float height = 2.0f, int segments = 16);  // axis y
MeshData MakeSphere(float radius = 0.5f, int rings = 8, int segments = 16);
// A wedge in a box of `size`: flat bottom, a vertical back face at +z, and a slope rising from
// the bottom front edge (-z) to the top back edge, with triangular sides.
MeshData MakeRamp(Vec3 size = Vec3(1.0f));

}  // namespace engine::render
