// Primitive meshes: closed where they should be, wound clockwise seen from outside (what the
// backend culls by), normals pointing out, and the sizes asked for.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/render/Primitives.h"

namespace engine::render {
namespace {

// Expected outcome for one mesh. The builder is kept as a function, so the mesh is made inside the
// loop under its own trace name, and min and max are the bounds asked for.
struct Primitive {
  const char* name;
  std::function<MeshData()> make;
  Vec3 min, max;
  bool closed;
  // Read just when closed is true. The origin serves the shapes centred on it.
  Vec3 inside{0.0f};  // a point inside the solid that every face looks away from
};

// The ramp's inside point comes from its right-angled cross-section, whose centroid lies a third
// of the way from the right angle along both legs. That gives y = -0.5 + 1/3 = -1/6 and z = 2 -
// 4/3 = 4/6. With the origin instead, the dot product for the slope would be about zero and the
// winding check would fail.
std::vector<Primitive> Primitives() {
  return {
      {"box", [] { return MakeBox(Vec3(2, 4, 6)); }, Vec3(-1, -2, -3), Vec3(1, 2, 3), true},
      {"plane", [] { return MakePlane(10, 4); }, Vec3(-5, 0, -2), Vec3(5, 0, 2), false},
      {"cylinder", [] { return MakeCylinder(0.5f, 2.0f, 16); }, Vec3(-0.5f, -1, -0.5f), Vec3(0.5f, 1, 0.5f), true},
      {"sphere", [] { return MakeSphere(1.5f, 10, 16); }, Vec3(-1.5f), Vec3(1.5f), true},
      {"ramp", [] { return MakeRamp(Vec3(3, 1, 4)); }, Vec3(-1.5f, -0.5f, -2), Vec3(1.5f, 0.5f, 2), true,
       Vec3(0, -1.0f / 6, 4.0f / 6)},  // the wedge's centroid; its box centre lies on the slope
  };
}

TEST(Primitives, WindingNormalsAndBounds) {
  for (const Primitive& p : Primitives()) {
    SCOPED_TRACE(p.name);
    const MeshData mesh = p.make();
    // Must come first and must be an ASSERT: the loops below index positions and normals directly
    // and step through the indices in threes.
    ASSERT_NO_THROW(ValidateMesh(mesh, p.name));
    const MeshBounds bounds = ComputeBounds(mesh);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(bounds.min[axis], p.min[axis], 0.02f);
      EXPECT_NEAR(bounds.max[axis], p.max[axis], 0.02f);
    }
    const Vec3 centre = p.inside;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
      const Vec3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
                 c = mesh.positions[mesh.indices[t + 2]];
      // Left unnormalised, so its length is twice the triangle's area and the next check can spot
      // a triangle with no area.
      const Vec3 face = glm::cross(b - a, c - a);
      // Stops the test here because normalising a zero vector further down would give NaN, and
      // comparisons with NaN fail with a misleading message.
      ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << t / 3;
      // Just the sign of the dot product matters, so a rough direction from the inside point to
      // the triangle's middle is enough. An open plane has no inside and is held to face up.
      const Vec3 outward = p.closed ? (a + b + c) / 3.0f - centre : kUp;
      // Clockwise seen from outside means the left-handed face normal points outwards.
      EXPECT_GT(glm::dot(face, outward), 0.0f) << "triangle " << t / 3 << " wound inwards";
      for (std::size_t k = 0; k < 3; ++k) {
        const Vec3 n = mesh.normals[mesh.indices[t + k]];
        EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
        // Greater than zero rather than close to one, because a smooth normal on a curved side may
        // lean away from its flat triangle.
        EXPECT_GT(glm::dot(n, glm::normalize(face)), 0.0f) << "normal disagrees with winding, triangle " << t / 3;
      }
    }
  }
}

TEST(Primitives, ClosedShapesHaveEveryEdgeSharedByTwoTriangles) {
  // Vertices are split for flat faces, so edges are compared by position.
  auto key = [](Vec3 v) { return std::tuple(std::lround(v.x * 1e4), std::lround(v.y * 1e4), std::lround(v.z * 1e4)); };
  for (const Primitive& p : Primitives()) {
    if (!p.closed) continue;
    SCOPED_TRACE(p.name);
    const MeshData mesh = p.make();
    // Counts how often an edge is walked from one position to another. The key rounds coordinates
    // to 1e-4, so 0.5 becomes 5000 and split vertices with tiny float differences still meet.
    std::map<std::pair<decltype(key(Vec3())), decltype(key(Vec3()))>, int> directed;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
      for (int k = 0; k < 3; ++k) {
        const Vec3 from = mesh.positions[mesh.indices[t + static_cast<std::size_t>(k)]];
        // The remainder closes the triangle: k = 0, 1, 2 gives the edges 0-1, 1-2 and 2-0.
        const Vec3 to = mesh.positions[mesh.indices[t + static_cast<std::size_t>((k + 1) % 3)]];
        ++directed[{key(from), key(to)}];
      }
    }
    // Consistent winding: each edge is walked once each way.
    for (const auto& [edge, count] : directed) {
      EXPECT_EQ(count, 1);
      // A hole leaves the reverse edge absent. A flipped triangle walks a shared edge in the same
      // direction as its neighbour, so that edge counts 2 and its reverse is absent.
      const auto reverse = directed.find({edge.second, edge.first});
      EXPECT_TRUE(reverse != directed.end() && reverse->second == 1) << "open or flipped edge";
    }
  }
}

TEST(MeshData, FlatMeshAndValidation) {
  const MeshData flat = FlatMesh({Vec3(0, 0, 0), Vec3(0, 1, 0), Vec3(1, 0, 0)}, {0, 1, 2});
  ASSERT_EQ(flat.positions.size(), 3u);
  EXPECT_EQ(flat.normals[0], Vec3(0, 0, -1)) << "clockwise from -z faces -z";
  // Indices 1 and 2 point past the single vertex.
  EXPECT_THROW(FlatMesh({Vec3(0.0f)}, {0, 1, 2}), RenderError);

  struct Case {
    const char* what;
    std::function<void(MeshData&)> spoil;
    const char* message;
  };
  const Case cases[] = {
      {"no normals", [](MeshData& m) { m.normals.pop_back(); }, "normals for"},
      {"index past the end", [](MeshData& m) { m.indices[1] = 99; }, "points at vertex 99"},
      {"partial triangle", [](MeshData& m) { m.indices.push_back(0); }, "not a positive multiple of 3"},
      {"NaN", [](MeshData& m) { m.positions[2].y = std::nanf(""); }, "not a finite number"},
      {"empty", [](MeshData& m) { m = MeshData{}; }, "no vertices"},
      {"texture coordinates short of the vertices", [](MeshData& m) { m.uvs.pop_back(); }, "texture coordinates for"},
      {"a texture coordinate not a number", [](MeshData& m) { m.uvs[0].x = std::nanf(""); },
       "texture coordinate 0 is not a finite number"},
  };
  for (const Case& c : cases) {
    // A fresh plane per case keeps one kind of damage from hiding the next. It has to be a plane,
    // since two cases spoil texture coordinates, which the box does not have.
    MeshData mesh = MakePlane();
    c.spoil(mesh);
    try {
      ValidateMesh(mesh, "wheel");
      ADD_FAILURE() << c.what << " accepted";
    } catch (const RenderError& e) {
      EXPECT_NE(std::string(e.what()).find("mesh \"wheel\""), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(Primitives, ThePlaneCarriesItsPictureUprightSeenFromAbove) {
  const MeshData plane = MakePlane(4.0f, 2.0f);
  ValidateMesh(plane, "plane");
  ASSERT_EQ(plane.uvs.size(), plane.positions.size());
  for (std::size_t i = 0; i < plane.positions.size(); ++i) {
    // With a 4 by 2 plane the corners lie at x = ±2 and z = ±1, so the signs alone pick the
    // expected coordinate: (-2, +1) gives (0, 0) and (2, -1) gives (1, 1).
    const Vec3 p = plane.positions[i];
    // The picture's top-left (0, 0) at the far left corner (-x, +z), its bottom-right at (+x, -z).
    EXPECT_EQ(plane.uvs[i], Vec2(p.x > 0 ? 1.0f : 0.0f, p.z > 0 ? 0.0f : 1.0f)) << p.x << ", " << p.z;
  }
  // No texture coordinates is a valid mesh, while a list shorter than the vertices is refused.
  EXPECT_TRUE(MakeBox().uvs.empty()) << "the other primitives keep the smaller vertex layout";
}

}  // namespace
}  // namespace engine::render
