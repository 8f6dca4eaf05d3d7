/*
 * Draws a list of meshes and 2D quads with OpenGL 3.3 and owns the GL objects this needs. Render
 * has PlanCamera turn each camera into a plan, DrawCamera uploads and draws that plan, and
 * DrawQuads then lays the quads over the frame's own target. The create calls hand out ids that
 * are keys into the maps in Impl, and drawing looks the GL handles up there. GL state carries over
 * from one step to the next, so the order of binds, clears and mask changes matters. All GL calls
 * act on the current context, which the constructor makes the window's.
 */
#include "engine/render/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>
#include <unordered_map>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/platform/DriverAllocations.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawableLimits.h"
#include "engine/render/FramePlan.h"
#include "engine/render/GlShaders.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/ResourceChecks.h"

namespace engine::render {
namespace {

// Per-instance data as the vertex shader reads it (attributes 2 to 10).
struct InstanceData {
  // Column by column, as glm stores it. With the normal matrix, colour and emissive this makes 4 +
  // 3 + 1 + 1 = 9 vec4s, one for each of the nine attributes PointInstances sets.
  float world[16];
  float normal[12];  // three columns of the normal matrix, each padded to vec4
  float color[4];
  float emissive[4];
};
// 16 + 12 + 4 + 4 floats, 144 bytes without padding. PointInstances finds attribute k at k * 16
// bytes, so a new or reordered field must change the attribute loops and the shader's inputs with
// it.
static_assert(sizeof(InstanceData) == 36 * sizeof(float));

// Goes to the GPU as it is: the constructor binds x, u and r by offsetof to attributes 0, 1 and 2,
// with 2, 2 and 4 floats, so the members of each group must stay adjacent.
struct QuadVertex {
  float x, y;
  float u, v;
  float r, g, b, a;
};

// A shader from one source text or from several read one after the other.
GLuint CompileShader(GLenum kind, std::initializer_list<const char*> sources, const char* name) {
  // Throws RenderError with the driver's log on failure, after deleting the shader. On success the
  // caller owns the returned handle.
  const GLuint shader = glCreateShader(kind);
  // The null length array makes GL read each text up to its terminating zero.
  glShaderSource(shader, static_cast<GLsizei>(sources.size()), std::data(sources), nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw RenderError(std::string("OpenGL renderer: shader ") + name + " does not compile: " + log);
  }
  return shader;
}

// Each stage may be put together from several texts. The returned program belongs to the caller; a
// failure in either stage or in linking throws and leaves no GL object behind.
GLuint LinkProgram(std::initializer_list<const char*> vertex, std::initializer_list<const char*> fragment,
                   const char* name) {
  const GLuint vs = CompileShader(GL_VERTEX_SHADER, vertex, name);
  GLuint fs = 0;
  try {
    // The vertex shader already exists here and a raw handle has no destructor, so a failing
    // fragment shader has to pass through the catch block that deletes it.
    fs = CompileShader(GL_FRAGMENT_SHADER, fragment, name);
  } catch (...) {
    glDeleteShader(vs);
    throw;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // A shader attached to a program is only marked for deletion and goes when the program does, so
  // from here on the program handle is all there is to keep, also on the failure path below.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    char log[2048] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    glDeleteProgram(program);
    throw RenderError(std::string("OpenGL renderer: program ") + name + " does not link: " + log);
  }
  return program;
}

}  // namespace

struct GlRenderer::Impl {
  struct Mesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;
    MeshBounds bounds;
  };
  struct Texture {
    GLuint handle = 0;
    PixelSize size;
    // Set for a render target's colour texture. DestroyTexture refuses such a texture, because the
    // target's framebuffer still draws into it; DestroyRenderTarget deletes it.
    bool ownedByTarget = false;
    // UpdateTexture looks at this to rebuild the smaller levels after level 0 has changed.
    bool mipmapped = false;
  };
  // Where a mesh program takes the frame's camera and lights.
  struct MeshUniforms {
    // GL ignores a uniform set at location -1, which is also what glGetUniformLocation returns for
    // a name the linked program does not use. A program may therefore lack some of these without
    // any check at the place of use.
    GLint viewProjection = -1, ambient = -1, toSun = -1, sunColor = -1, lightCount = -1;
    GLint lightPositionInvRange2 = -1, lightColor = -1, lightDirectionCos = -1, lightConeScale = -1;
    void Find(GLuint program) {
      viewProjection = glGetUniformLocation(program, "uViewProjection");
      ambient = glGetUniformLocation(program, "uAmbient");
      toSun = glGetUniformLocation(program, "uToSun");
      sunColor = glGetUniformLocation(program, "uSunColor");
      lightCount = glGetUniformLocation(program, "uLightCount");
      lightPositionInvRange2 = glGetUniformLocation(program, "uLightPositionInvRange2");
      lightColor = glGetUniformLocation(program, "uLightColor");
      lightDirectionCos = glGetUniformLocation(program, "uLightDirectionCos");
      lightConeScale = glGetUniformLocation(program, "uLightConeScale");
    }
  };
  // A camera's view and lights as the mesh programs take them.
  struct FrameLights {
    // DrawCamera refills this for each camera that has something to draw. Array entries from
    // lightCount on may still hold an earlier camera's lamps; SetFrameUniforms uploads the arrays
    // whole, together with the count that says how many are valid.
    Vec3 toSun{0.0f}, sunColor{0.0f};
    int lightCount = 0;
    float positionInvRange2[kMaxLights * 4] = {}, color[kMaxLights * 3] = {}, directionCos[kMaxLights * 4] = {},
          coneScale[kMaxLights] = {};
  };
  struct Target {
    GLuint fbo = 0, depth = 0;
    TextureId texture;
    PixelSize size;
  };

  // A reference, used up to the destructor, so the window must outlive the renderer.
  Window& window;
  // One counter serves meshes, textures and targets, so a number given to a mesh is not also given
  // to a texture.
  std::uint32_t nextId = 1;
  std::unordered_map<std::uint32_t, Mesh> meshes;
  std::unordered_map<std::uint32_t, Texture> textures;
  std::unordered_map<std::uint32_t, Target> targets;

  GLuint meshProgram = 0, texturedMeshProgram = 0;
  MeshUniforms meshUniforms, texturedUniforms;
  GLint uMeshTexture = -1, uUvRect = -1, uCutOut = -1;
  GLuint quadProgram = 0, plainQuadProgram = 0;
  GLint uTargetSize = -1, uTexture = -1, uPlainTargetSize = -1;

  GLuint instanceBuffer = 0;
  // What the GPU buffer has room for, not how many instances it holds.
  std::size_t instanceCapacity = 0;  // instances
  GLuint quadVao = 0, quadVbo = 0, quadEbo = 0;
  std::size_t quadCapacity = 0;      // quads
  GLuint white = 0;

  // These vectors are kept between frames so that their storage can be used again instead of being
  // allocated for every camera and frame.
  std::vector<CameraPlan> plans;
  std::vector<InstanceData> instances;
  std::vector<QuadVertex> quadVertices;
  std::vector<QuadBatch> batches;
  FrameLights frameLights;
  RenderStats stats;

  explicit Impl(Window& w) : window(w) {}

  // An unset id means the window, whose size is read afresh on each call, so a resize shows up in
  // the next frame. An unknown target gives a default size instead of an error.
  PixelSize Size(RenderTargetId id) const {
    if (!id) return PixelSize{window.Width(), window.Height()};
    auto it = targets.find(id.value);
    return it != targets.end() ? it->second.size : PixelSize{};
  }

  // Unlike Size, this throws std::out_of_range for an unknown target, so Render and ReadPixels
  // check the id before they get here.
  void Bind(RenderTargetId id) {
    glBindFramebuffer(GL_FRAMEBUFFER, id ? targets.at(id.value).fbo : 0);
  }

  // GL's window coordinates start at the bottom-left; ours at the top-left.
  static void ViewportAndScissor(PixelRect r, PixelSize target) {
    // Flips the rectangle's bottom edge: in a target 720 high, y = 10 and height = 100 give 720 -
    // 10 - 100 = 610, counted from the bottom.
    const int y = target.height - r.y - r.height;
    glViewport(r.x, y, r.width, r.height);
    glScissor(r.x, y, r.width, r.height);
  }

  // New storage drops the old contents, so callers upload after this call, not before. The buffer
  // keeps its name, so vertex arrays that point at it stay valid.
  void EnsureInstanceCapacity(std::size_t count) {
    if (count <= instanceCapacity) return;
    // Doubling keeps a slowly growing scene from reallocating every time: with room for 10, asking
    // for 12 gives 20, and asking for 50 gives 50.
    instanceCapacity = std::max(count, instanceCapacity * 2);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity * sizeof(InstanceData)), nullptr, GL_STREAM_DRAW);
  }

  void EnsureQuadCapacity(std::size_t count) {
    if (count <= quadCapacity) return;
    // From 256, a request for 300 gives 512 and one for 600 gives 600.
    quadCapacity = std::max({count, quadCapacity * 2, std::size_t{256}});
    std::vector<GLuint> indices;
    indices.reserve(quadCapacity * 6);
    // Two triangles per quad that share the diagonal from corner 0 to corner 2; quad 1 gets 4, 5,
    // 6, 4, 6, 7. The pattern does not depend on the quads drawn, so it is written only when the
    // capacity grows.
    for (std::size_t q = 0; q < quadCapacity; ++q) {
      const GLuint b = static_cast<GLuint>(q * 4);
      for (GLuint k : {b, b + 1, b + 2, b, b + 2, b + 3}) indices.push_back(k);
    }
    // The element buffer binding belongs to the bound vertex array. Binding quadVao first attaches
    // quadEbo to it, and keeps the change out of any other vertex array that happens to be bound.
    glBindVertexArray(quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadCapacity * 4 * sizeof(QuadVertex)), nullptr, GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadEbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
  }

  static void Fill(InstanceData& out, const MeshInstance& instance) {
    std::memcpy(out.world, glm::value_ptr(instance.world), sizeof out.world);
    // Normals need their own matrix: under uneven scaling the world matrix would tilt them off the
    // surface.
    const glm::mat3 n = NormalMatrix(instance.world);
    for (int c = 0; c < 3; ++c) {
      out.normal[c * 4 + 0] = n[c][0];
      out.normal[c * 4 + 1] = n[c][1];
      out.normal[c * 4 + 2] = n[c][2];
      out.normal[c * 4 + 3] = 0.0f;
    }
    std::memcpy(out.color, glm::value_ptr(instance.material.color), sizeof out.color);
    out.emissive[0] = instance.material.emissive.r;
    out.emissive[1] = instance.material.emissive.g;
    out.emissive[2] = instance.material.emissive.b;
    out.emissive[3] = 0.0f;
  }

  // Points the instance attributes of the bound VAO at instance `first` of the buffer.
  void PointInstances(std::size_t first) const {
    // glVertexAttribPointer stores the buffer bound at that moment in the vertex array, so this
    // bind has to come first.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // OpenGL 3.3 has no draw call that takes a first instance, so the start goes into the pointers
    // instead: for first = 3 attribute 2 begins at byte 432 and attribute 3 at 448.
    const std::size_t base = first * sizeof(InstanceData);
    for (GLuint k = 0; k < 9; ++k) {
      glVertexAttribPointer(2 + k, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                            reinterpret_cast<const void*>(base + k * 4 * sizeof(float)));
    }
  }

  // Expects the destination framebuffer to be bound and `size` to be its size. Clears, uploads all
  // instances of the plan at once, then draws the plain, pictured and blended ones in that order.
  // The scissor test is still on when it returns, and Render turns it off.
  void DrawCamera(const DrawList& list, const Camera& camera, const CameraPlan& plan, PixelSize size) {
    if (plan.viewport.Empty()) return;
    ViewportAndScissor(plan.viewport, size);
    // glClear ignores the viewport but obeys the scissor, so this is what keeps one camera's clear
    // from wiping the rest of a shared target.
    glEnable(GL_SCISSOR_TEST);
    // glClear also obeys the write masks; with depth writes off the depth clear below would do
    // nothing.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (camera.clear == ClearMode::ColorAndDepth) {
      glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, camera.clearColor.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clear == ClearMode::DepthOnly) {
      glClear(GL_DEPTH_BUFFER_BIT);
    }

    // Comes after the clear, so a camera that sees nothing still clears its rectangle.
    if (plan.opaque.empty() && plan.textured.empty() && plan.transparent.empty()) return;
    // The buffer holds the three lists back to back: with 5 opaque, 2 textured and 3 transparent,
    // the pictured ones start at 5 and the blended ones at 7. texturedBase and transparentBase
    // below rely on this order.
    instances.resize(plan.opaque.size() + plan.textured.size() + plan.transparent.size());
    std::size_t k = 0;
    for (std::uint32_t index : plan.opaque) Fill(instances[k++], list.meshes[index]);
    for (std::uint32_t index : plan.textured) Fill(instances[k++], list.meshes[index]);
    for (std::uint32_t index : plan.transparent) Fill(instances[k++], list.meshes[index]);
    EnsureInstanceCapacity(instances.size());
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(instances.size() * sizeof(InstanceData)), instances.data());

    FrameLights& lights = frameLights;
    const float sunLength = glm::length(list.sun.direction);
    // The shader gets the unit vector towards the sun, the opposite of the light's travel. A zero
    // direction cannot be normalised and would give NaN, so straight up stands in for it.
    lights.toSun = sunLength > 0.0f ? -list.sun.direction / sunLength : kUp;
    lights.sunColor = list.sun.enabled ? list.sun.color * list.sun.intensity : Vec3(0.0f);
    // The arrays in FrameLights have room for kMaxLights entries, so the count is capped here
    // whatever the plan holds.
    lights.lightCount = static_cast<int>(std::min<std::size_t>(plan.lights.size(), kMaxLights));
    for (int i = 0; i < lights.lightCount; ++i) {
      const LightSlot& l = plan.lights[static_cast<std::size_t>(i)];
      lights.positionInvRange2[i * 4 + 0] = l.position.x;
      lights.positionInvRange2[i * 4 + 1] = l.position.y;
      lights.positionInvRange2[i * 4 + 2] = l.position.z;
      // Sent as the inverse square so that the shader need not divide per pixel: a range of 10 m
      // becomes 0.01.
      lights.positionInvRange2[i * 4 + 3] = 1.0f / (l.range * l.range);  // planning keeps only lamps with a range
      lights.color[i * 3 + 0] = l.color.r;
      lights.color[i * 3 + 1] = l.color.g;
      lights.color[i * 3 + 2] = l.color.b;
      // Point lights carry -2, which no cosine can be, so this comparison tells the two kinds
      // apart.
      const bool spot = l.cosOuter >= -1.0f;
      lights.directionCos[i * 4 + 0] = spot ? l.direction.x : 0.0f;
      lights.directionCos[i * 4 + 1] = spot ? l.direction.y : 0.0f;
      lights.directionCos[i * 4 + 2] = spot ? l.direction.z : 0.0f;
      // With a zero direction, cosine -1 and scale 1, a fade of the form (dot - cosOuter) *
      // coneScale comes to (0 + 1) * 1 = 1 whatever the direction, so a point light needs no case
      // of its own in such a formula.
      lights.directionCos[i * 4 + 3] = spot ? l.cosOuter : -1.0f;
      // One over the width of the soft edge: cosOuter 0.8 and cosInner 0.9 give 10. The floor of
      // 1e-4 caps the scale at 10000 and avoids a division by zero when both cosines are equal.
      lights.coneScale[i] = spot ? 1.0f / std::max(l.cosInner - l.cosOuter, 1e-4f) : 1.0f;
    }
    // glUniform calls write to the program in use, so the program is selected before its uniforms
    // are set.
    glUseProgram(meshProgram);
    SetFrameUniforms(meshUniforms, list, plan, lights);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // clockwise seen from the front, as the meshes are wound
    glDisable(GL_BLEND);

    // The driver builds shader variants on first use of a state and keeps them for good.
    const IgnoreDriverAllocations variants;
    // Opaque: one instanced draw per run of the same mesh.
    std::size_t first = 0;
    // Instances of a run lie side by side in the buffer, which is what lets one draw cover them.
    // Meshes 5, 5, 7, 5 make three draws, of 2, 1 and 1 instances; the last 5 is not merged with
    // the first two, as that would break the planned order.
    while (first < plan.opaque.size()) {
      // Taken from the plan and not from the instance, since the plan may have chosen a coarser
      // mesh. The pictured and blended passes below use the instance's own mesh.
      const MeshId id = plan.opaqueMeshes[first];
      std::size_t end = first + 1;
      while (end < plan.opaque.size() && plan.opaqueMeshes[end] == id) ++end;
      const Mesh& mesh = meshes.at(id.value);
      glBindVertexArray(mesh.vao);
      PointInstances(first);
      glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(end - first));
      first = end;
    }
    // Pictured and blended instances take the pictured program only when there are some, so
    // a frame without pictures sets up nothing more than before.
    bool texturedReady = false;
    // Selects the pictured program on each call but sets its camera and light uniforms once per
    // camera. A program keeps its uniforms while another one is in use, so switching back and
    // forth loses nothing.
    const auto useTextured = [&] {
      glUseProgram(texturedMeshProgram);
      if (texturedReady) return;
      texturedReady = true;
      SetFrameUniforms(texturedUniforms, list, plan, lights);
      glUniform1i(uMeshTexture, 0);
      glActiveTexture(GL_TEXTURE0);
    };
    // One pictured instance: its texture (white when gone, as a quad's would be) and region.
    const auto bindPicture = [&](const Material& material) {
      auto it = textures.find(material.texture.value);
      glBindTexture(GL_TEXTURE_2D, it != textures.end() ? it->second.handle : white);
      glUniform4fv(uUvRect, 1, glm::value_ptr(material.uvRect));
    };
    // Pictured: cut out, near to far, one at a time, after the plain ones.
    const std::size_t texturedBase = plan.opaque.size();
    if (!plan.textured.empty()) {
      useTextured();
      glUniform1i(uCutOut, 1);
      for (std::size_t t = 0; t < plan.textured.size(); ++t) {
        const MeshInstance& instance = list.meshes[plan.textured[t]];
        const Mesh& mesh = meshes.at(instance.mesh.value);
        bindPicture(instance.material);
        glBindVertexArray(mesh.vao);
        PointInstances(texturedBase + t);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, 1);
      }
    }
    // Blended: far to near, one at a time, without writing depth.
    if (!plan.transparent.empty()) {
      // Runs after both opaque passes, so these surfaces mix with a finished background and are
      // still hidden by nearer opaque ones through the depth test.
      glEnable(GL_BLEND);
      // Alpha has its own factors so that coverage adds up: alpha 0.5 over an opaque pixel gives
      // 0.5 + 1 * 0.5 = 1. With the colour factors it would drop to 0.75 and leave the target
      // partly see-through.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      // If these wrote depth, a blended surface could cut out another one that is drawn after it.
      glDepthMask(GL_FALSE);
      const std::size_t transparentBase = texturedBase + plan.textured.size();
      // Follows which program is in use, to save needless switches. The pictured pass leaves its
      // own program active if it ran; otherwise the plain one is still active from the opaque
      // pass.
      GLuint program = texturedReady ? texturedMeshProgram : meshProgram;
      for (std::size_t t = 0; t < plan.transparent.size(); ++t) {
        const MeshInstance& instance = list.meshes[plan.transparent[t]];
        const Mesh& mesh = meshes.at(instance.mesh.value);
        if (instance.material.texture) {
          if (program != texturedMeshProgram) {
            useTextured();
            program = texturedMeshProgram;
          }
          // The pictured pass leaves this at 1, and the value stays with the program, so it has to
          // be reset before blending.
          glUniform1i(uCutOut, 0);
          bindPicture(instance.material);
        } else if (program != meshProgram) {
          glUseProgram(program = meshProgram);
        }
        glBindVertexArray(mesh.vao);
        PointInstances(transparentBase + t);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, 1);
      }
      // The next depth clear depends on this: Render's clear for a frame without cameras does not
      // set the mask itself.
      glDepthMask(GL_TRUE);
      glDisable(GL_BLEND);
    }
    glBindVertexArray(0);
  }

  // Writes to the program in use, which must be the one that `u` was looked up in.
  static void SetFrameUniforms(const MeshUniforms& u, const DrawList& list, const CameraPlan& plan,
                               const FrameLights& lights) {
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(plan.viewProjection));
    glUniform3fv(u.ambient, 1, glm::value_ptr(list.ambient));
    glUniform3fv(u.toSun, 1, glm::value_ptr(lights.toSun));
    glUniform3fv(u.sunColor, 1, glm::value_ptr(lights.sunColor));
    glUniform1i(u.lightCount, lights.lightCount);
    glUniform4fv(u.lightPositionInvRange2, kMaxLights, lights.positionInvRange2);
    glUniform3fv(u.lightColor, kMaxLights, lights.color);
    glUniform4fv(u.lightDirectionCos, kMaxLights, lights.directionCos);
    glUniform1fv(u.lightConeScale, kMaxLights, lights.coneScale);
  }

  // Draws into the bound framebuffer, over what the cameras left there. Later quads cover earlier
  // ones, as there is no depth test.
  void DrawQuads(const std::vector<Quad2D>& quads, PixelSize size) {
    if (quads.empty()) return;
    BuildQuadBatches(quads, batches);
    // Assigned and not added, as this runs at most once per frame. Without quads both counts keep
    // the zeros from Render's reset.
    stats.quads = static_cast<int>(quads.size());
    stats.quadBatches = static_cast<int>(batches.size());
    quadVertices.resize(quads.size() * 4);
    for (std::size_t q = 0; q < quads.size(); ++q) {
      const Quad2D& quad = quads[q];
      for (std::size_t c = 0; c < 4; ++c) {
        quadVertices[q * 4 + c] = QuadVertex{quad.corners[c].x, quad.corners[c].y, quad.uvs[c].x, quad.uvs[c].y,
                                             quad.color.r, quad.color.g, quad.color.b, quad.color.a};
      }
    }
    // Must come before the upload: growing the buffer gives it new, empty storage.
    EnsureQuadCapacity(quads.size());
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(quadVertices.size() * sizeof(QuadVertex)), quadVertices.data());

    glViewport(0, 0, size.width, size.height);
    // With the test off GL writes no depth either. Culling is off too, so a quad shows whichever
    // way its corners run.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Both programs need the target size, since the batches may switch between them. The textured
    // one is set last, so it is the one in use when the loop starts, as `program` assumes.
    glUseProgram(plainQuadProgram);
    glUniform2f(uPlainTargetSize, static_cast<float>(size.width), static_cast<float>(size.height));
    glUseProgram(quadProgram);
    glUniform2f(uTargetSize, static_cast<float>(size.width), static_cast<float>(size.height));
    glUniform1i(uTexture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(quadVao);
    const IgnoreDriverAllocations variants;  // as for meshes
    GLuint program = quadProgram;
    for (const QuadBatch& batch : batches) {
      const GLuint wanted = batch.texture ? quadProgram : plainQuadProgram;
      if (wanted != program) glUseProgram(program = wanted);
      if (batch.texture) {
        // A texture that is gone draws white, as a plain quad would.
        auto it = textures.find(batch.texture.value);
        glBindTexture(GL_TEXTURE_2D, it != textures.end() ? it->second.handle : white);
      }
      // An empty clip means no clipping at all, not that nothing is drawn.
      if (batch.clip.Empty()) {
        glDisable(GL_SCISSOR_TEST);
      } else {
        glEnable(GL_SCISSOR_TEST);
        const int x0 = std::clamp(batch.clip.x, 0, size.width), y0 = std::clamp(batch.clip.y, 0, size.height);
        // Clamping the far edge to x0 or more keeps the width from going negative, which glScissor
        // rejects. At a target width of 800, x = -20 with width 50 gives 0 to 30, and a clip
        // wholly outside ends up zero wide and hides its batch.
        const int x1 = std::clamp(batch.clip.x + batch.clip.width, x0, size.width);
        const int y1 = std::clamp(batch.clip.y + batch.clip.height, y0, size.height);
        glScissor(x0, size.height - y1, x1 - x0, y1 - y0);
      }
      // Six indices per quad of four bytes each: a batch that starts at quad 10 begins at byte
      // 240.
      glDrawElements(GL_TRIANGLES, batch.count * 6, GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(static_cast<std::size_t>(batch.first) * 6 * sizeof(GLuint)));
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
  }
};

GlRenderer::GlRenderer(Window& window) : impl_(std::make_unique<Impl>(window)) {
  window.MakeCurrent();
  // epoxy gives the version as ten times the major plus the minor number, so 33 stands for 3.3.
  // The check precedes the calls that need it, such as creating vertex arrays.
  if (epoxy_gl_version() < 33) {
    throw RenderError("OpenGL renderer: the context offers OpenGL " + std::to_string(epoxy_gl_version()) +
                      ", 3.3 is needed");
  }
  Impl& g = *impl_;
  // A named object lives to the end of its scope, so this covers the rest of the constructor and
  // not just the next statement.
  const IgnoreDriverAllocations shaderCompiler;  // the driver's compiler caches live to the end
  g.meshProgram = LinkProgram({shaders::kMeshVertexVersion, shaders::kMeshVertex},
                              {shaders::kMeshLighting, shaders::kMeshFragmentMain}, "mesh");
  g.meshUniforms.Find(g.meshProgram);
  g.texturedMeshProgram = LinkProgram({shaders::kMeshVertexVersion, shaders::kPicturedMesh, shaders::kMeshVertex},
                                      {shaders::kMeshLighting, shaders::kTexturedMeshFragmentMain}, "pictured mesh");
  g.texturedUniforms.Find(g.texturedMeshProgram);
  g.uMeshTexture = glGetUniformLocation(g.texturedMeshProgram, "uTexture");
  g.uUvRect = glGetUniformLocation(g.texturedMeshProgram, "uUvRect");
  g.uCutOut = glGetUniformLocation(g.texturedMeshProgram, "uCutOut");
  g.quadProgram = LinkProgram({shaders::kQuadVertex}, {shaders::kQuadFragment}, "quad");
  g.uTargetSize = glGetUniformLocation(g.quadProgram, "uTargetSize");
  g.plainQuadProgram = LinkProgram({shaders::kQuadVertex}, {shaders::kPlainQuadFragment}, "plain quad");
  g.uPlainTargetSize = glGetUniformLocation(g.plainQuadProgram, "uTargetSize");
  g.uTexture = glGetUniformLocation(g.quadProgram, "uTexture");

  glGenBuffers(1, &g.instanceBuffer);
  glGenVertexArrays(1, &g.quadVao);
  glGenBuffers(1, &g.quadVbo);
  glGenBuffers(1, &g.quadEbo);
  glBindVertexArray(g.quadVao);
  glBindBuffer(GL_ARRAY_BUFFER, g.quadVbo);
  glEnableVertexAttribArray(0);
  // The pointers are stored in quadVao together with quadVbo as their source. EnsureQuadCapacity
  // later refills the same buffer name, so they need no second setup.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<const void*>(offsetof(QuadVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<const void*>(offsetof(QuadVertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<const void*>(offsetof(QuadVertex, r)));
  glBindVertexArray(0);
  // Run once here so that quadVao has its element buffer and index pattern before the first frame.
  g.EnsureQuadCapacity(256);

  const std::uint8_t whitePixel[4] = {255, 255, 255, 255};
  // Stands in for a texture that no longer exists: sampling it gives 1 in every channel.
  glGenTextures(1, &g.white);
  glBindTexture(GL_TEXTURE_2D, g.white);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, whitePixel);
  // GL's default minification filter expects mipmaps, and a texture with just one level would be
  // incomplete under it.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  Log::Info("OpenGL renderer: " + DriverName());

  // A window larger than the driver can draw into fails in the driver (a software rasteriser
  // crashes): the window keeps within the limits.
  GlSizeLimits limits;
  // The driver returns two values here, width and height, so the query needs an array.
  GLint viewport[2] = {0, 0};
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
  limits.maxViewportWidth = viewport[0];
  limits.maxViewportHeight = viewport[1];
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &limits.maxRenderbufferSize);
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limits.maxTextureSize);
  const DrawableSize most = MaxDrawableSize(limits);
  window.SetMaximumDrawableSize(most);
  Log::Info("OpenGL renderer: windows up to " + std::to_string(most.width) + " x " + std::to_string(most.height) +
            " pixels");
}

GlRenderer::~GlRenderer() {
  Impl& g = *impl_;
  // The deletes below act on the current context, and another one may have been made current
  // since.
  g.window.MakeCurrent();
  for (auto& [id, mesh] : g.meshes) {
    glDeleteVertexArrays(1, &mesh.vao);
    glDeleteBuffers(1, &mesh.vbo);
    glDeleteBuffers(1, &mesh.ebo);
  }
  // Frees just the framebuffer and depth buffer. The colour texture of a target is also an entry
  // in `textures`, and the loop after this one deletes it.
  for (auto& [id, target] : g.targets) {
    glDeleteFramebuffers(1, &target.fbo);
    glDeleteRenderbuffers(1, &target.depth);
  }
  for (auto& [id, texture] : g.textures) glDeleteTextures(1, &texture.handle);
  glDeleteTextures(1, &g.white);
  glDeleteBuffers(1, &g.instanceBuffer);
  glDeleteBuffers(1, &g.quadVbo);
  glDeleteBuffers(1, &g.quadEbo);
  glDeleteVertexArrays(1, &g.quadVao);
  glDeleteProgram(g.meshProgram);
  glDeleteProgram(g.texturedMeshProgram);
  glDeleteProgram(g.quadProgram);
  glDeleteProgram(g.plainQuadProgram);
}

std::string GlRenderer::DriverName() const {
  // glGetString can return null, for instance without a current context, and building a
  // std::string from null is undefined, hence the "?" below.
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return std::string(name != nullptr ? name : "?") + ", OpenGL " + (version != nullptr ? version : "?");
}

// Builds one interleaved vertex buffer, an index buffer and a vertex array that also holds the
// instance attributes, so drawing needs little more than binding the vertex array and moving the
// instance pointers.
MeshId GlRenderer::CreateMesh(const MeshData& data) {
  ValidateMesh(data, "new mesh");
  Impl& g = *impl_;
  Impl::Mesh mesh;
  mesh.bounds = ComputeBounds(data);
  mesh.indexCount = static_cast<GLsizei>(data.indices.size());
  // Position and normal, then the texture coordinates where the mesh has them.
  const bool hasUvs = !data.uvs.empty();
  // 8 floats make 32 bytes per vertex and 6 make 24. The reserve, the loop and the attribute
  // offsets below must agree with this.
  const GLsizei stride = static_cast<GLsizei>((hasUvs ? 8 : 6) * sizeof(float));
  std::vector<float> interleaved;
  interleaved.reserve(data.positions.size() * (hasUvs ? 8 : 6));
  for (std::size_t i = 0; i < data.positions.size(); ++i) {
    // Normals, and texture coordinates if there are any, are read at the index of each position,
    // so those arrays must be at least as long as the positions.
    const Vec3 p = data.positions[i], n = data.normals[i];
    interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
    if (hasUvs) interleaved.insert(interleaved.end(), {data.uvs[i].x, data.uvs[i].y});
  }
  glGenVertexArrays(1, &mesh.vao);
  glGenBuffers(1, &mesh.vbo);
  glGenBuffers(1, &mesh.ebo);
  glBindVertexArray(mesh.vao);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
  if (hasUvs) {
    // A mesh without them reads (0, 0) there: a pictured instance of it shows one texel.
    glEnableVertexAttribArray(11);
    glVertexAttribPointer(11, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
  }
  // Bound while mesh.vao is bound, which records it there; the draw calls name no index buffer of
  // their own.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  // The instance attributes; their pointers are set per draw, at the run's first instance.
  g.EnsureInstanceCapacity(1);
  // Needed even after the call above, which returns without binding anything when there is already
  // room.
  glBindBuffer(GL_ARRAY_BUFFER, g.instanceBuffer);
  for (GLuint k = 0; k < 9; ++k) {
    glEnableVertexAttribArray(2 + k);
    // A divisor of 1 moves the attribute on once per instance; the default of 0 would move it with
    // every vertex.
    glVertexAttribDivisor(2 + k, 1);
  }
  g.PointInstances(0);
  glBindVertexArray(0);
  const MeshId id{g.nextId++};
  g.meshes[id.value] = mesh;
  return id;
}

// An unknown or already destroyed id is ignored.
void GlRenderer::DestroyMesh(MeshId id) {
  auto it = impl_->meshes.find(id.value);
  if (it == impl_->meshes.end()) return;
  glDeleteVertexArrays(1, &it->second.vao);
  glDeleteBuffers(1, &it->second.vbo);
  glDeleteBuffers(1, &it->second.ebo);
  impl_->meshes.erase(it);
}

bool GlRenderer::HasMesh(MeshId id) const { return impl_->meshes.contains(id.value); }

// Points into the map. Adding other meshes leaves the pointer valid, but destroying this one does
// not, so it should not be kept across DestroyMesh.
const MeshBounds* GlRenderer::Bounds(MeshId id) const {
  auto it = impl_->meshes.find(id.value);
  return it != impl_->meshes.end() ? &it->second.bounds : nullptr;
}

TextureId GlRenderer::CreateTexture(int width, int height, std::span<const std::uint8_t> rgba, TextureFilter filter) {
  CheckTextureSize(width, height, rgba, "texture");
  Impl::Texture texture;
  texture.size = PixelSize{width, height};
  std::vector<std::uint8_t> clear;
  // With a null pointer GL would leave the texels undefined, so an empty span is turned into
  // zeros, transparent black. The casts come first so that the product is computed in size_t and
  // not in int.
  if (rgba.empty()) clear.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u, 0);
  glGenTextures(1, &texture.handle);
  glBindTexture(GL_TEXTURE_2D, texture.handle);
  // Rows go in top-down, so texture coordinate t = 0 is the image's top row.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               rgba.empty() ? clear.data() : rgba.data());
  const GLint f = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
  // For Mipmapped, f is GL_LINEAR, which serves as the magnification filter, since GL accepts no
  // mipmap mode there.
  texture.mipmapped = filter == TextureFilter::Mipmapped;
  if (texture.mipmapped) {
    const IgnoreDriverAllocations mipmapper;  // the driver builds its halving pass once and keeps it
    glGenerateMipmap(GL_TEXTURE_2D);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.mipmapped ? GL_LINEAR_MIPMAP_LINEAR : f);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
  // Clamping stops linear filtering at the border from mixing in texels of the opposite edge.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  const TextureId id{impl_->nextId++};
  impl_->textures[id.value] = texture;
  return id;
}

void GlRenderer::UpdateTexture(TextureId id, PixelRect region, std::span<const std::uint8_t> rgba) {
  auto it = impl_->textures.find(id.value);
  if (it == impl_->textures.end()) throw RenderError("texture update: texture " + std::to_string(id.value) + " does not exist");
  CheckRegion(region, it->second.size, "texture update");
  // The upload below reads width * height * 4 bytes from the span whatever its length, so a
  // shorter one would be read past its end. A 2 x 3 region takes exactly 24 bytes.
  if (rgba.size() != static_cast<std::size_t>(region.width) * static_cast<std::size_t>(region.height) * 4u) {
    throw RenderError("texture update: " + std::to_string(rgba.size()) + " bytes for a region of " +
                      std::to_string(region.width) + " x " + std::to_string(region.height));
  }
  glBindTexture(GL_TEXTURE_2D, it->second.handle);
  glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y, region.width, region.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  if (it->second.mipmapped) {
    const IgnoreDriverAllocations mipmapper;  // as when it was made
    glGenerateMipmap(GL_TEXTURE_2D);
  }
}

void GlRenderer::DestroyTexture(TextureId id) {
  auto it = impl_->textures.find(id.value);
  if (it == impl_->textures.end()) return;
  if (it->second.ownedByTarget) throw RenderError("texture " + std::to_string(id.value) + " belongs to a render target");
  glDeleteTextures(1, &it->second.handle);
  impl_->textures.erase(it);
}

PixelSize GlRenderer::TextureSize(TextureId id) const {
  auto it = impl_->textures.find(id.value);
  return it != impl_->textures.end() ? it->second.size : PixelSize{};
}

// Made of a colour texture that other draws can sample and a depth buffer that cannot be sampled.
// The framebuffer is checked before the target is registered, so a target that has an id is
// complete.
RenderTargetId GlRenderer::CreateRenderTarget(int width, int height) {
  CheckTextureSize(width, height, {}, "render target");
  Impl& g = *impl_;
  const TextureId colour = CreateTexture(width, height, {}, TextureFilter::Linear);
  Impl::Texture& texture = g.textures.at(colour.value);
  texture.ownedByTarget = true;
  Impl::Target target;
  target.texture = colour;
  target.size = PixelSize{width, height};
  glGenFramebuffers(1, &target.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.handle, 0);
  glGenRenderbuffers(1, &target.depth);
  glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  // The binding is released before the status is looked at, so the failure path leaves no
  // half-built framebuffer bound.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    glDeleteFramebuffers(1, &target.fbo);
    glDeleteRenderbuffers(1, &target.depth);
    // The handle is deleted before the entry is erased, because `texture` refers into the map and
    // dangles afterwards.
    glDeleteTextures(1, &texture.handle);
    g.textures.erase(colour.value);
    throw RenderError("render target " + std::to_string(width) + " x " + std::to_string(height) +
                      ": framebuffer incomplete (status " + std::to_string(status) + ")");
  }
  const RenderTargetId id{g.nextId++};
  g.targets[id.value] = target;
  return id;
}

// Also removes the colour texture, so an id obtained from RenderTargetTexture ends here, and draws
// that still name it get white.
void GlRenderer::DestroyRenderTarget(RenderTargetId id) {
  Impl& g = *impl_;
  auto it = g.targets.find(id.value);
  if (it == g.targets.end()) return;
  glDeleteFramebuffers(1, &it->second.fbo);
  glDeleteRenderbuffers(1, &it->second.depth);
  auto tex = g.textures.find(it->second.texture.value);
  if (tex != g.textures.end()) {
    glDeleteTextures(1, &tex->second.handle);
    g.textures.erase(tex);
  }
  g.targets.erase(it);
}

TextureId GlRenderer::RenderTargetTexture(RenderTargetId id) const {
  auto it = impl_->targets.find(id.value);
  return it != impl_->targets.end() ? it->second.texture : TextureId{};
}

PixelSize GlRenderer::TargetSize(RenderTargetId id) const { return impl_->Size(id); }

// Throws for an unknown frame target before anything is drawn. Cameras are drawn in list order, so
// on a shared target a later one draws over, or clears, what an earlier one left.
void GlRenderer::Render(const DrawList& list, RenderTargetId target) {
  Impl& g = *impl_;
  if (target && !g.targets.contains(target.value)) {
    throw RenderError("render: render target " + std::to_string(target.value) + " does not exist");
  }
  // Reset once per frame, because PlanCamera adds to the counts for each camera.
  g.stats = RenderStats{};
  g.stats.instancesSubmitted = static_cast<int>(list.meshes.size());
  const PixelSize frameSize = g.Size(target);
  // The statistics then hold just the number of submitted instances. Cameras with a target of
  // their own are skipped as well.
  if (frameSize.width <= 0 || frameSize.height <= 0) return;  // minimised window
  const BoundsLookup lookup = [&g](MeshId id) -> const MeshBounds* {
    auto it = g.meshes.find(id.value);
    return it != g.meshes.end() ? &it->second.bounds : nullptr;
  };

  if (list.cameras.empty()) {
    // Nothing clears the target otherwise; a 2D-only frame starts from black.
    g.Bind(target);
    // glClear would otherwise be confined to whatever scissor rectangle was set last.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  g.plans.resize(list.cameras.size());
  for (std::size_t i = 0; i < list.cameras.size(); ++i) {
    const Camera& camera = list.cameras[i];
    // A camera whose own target is unset or gone draws into the frame's target instead of failing.
    const RenderTargetId destination = camera.target && g.targets.contains(camera.target.value) ? camera.target : target;
    const PixelSize size = g.Size(destination);
    // Planned with the size of its own destination, which may differ from the frame's size.
    PlanCamera(list, camera, size, lookup, g.plans[i], g.stats);
    g.Bind(destination);
    g.DrawCamera(list, camera, g.plans[i], size);
  }
  // The last camera may have drawn into another target, and the quads belong on the frame's.
  g.Bind(target);
  glDisable(GL_SCISSOR_TEST);
  g.DrawQuads(list.quads, frameSize);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // GL keeps an error until it is read and may hold several, so the loop reads until none is left.
  // Errors raised between frames, by an upload for example, show up here as well.
  for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
    Log::Warning("OpenGL renderer: GL error " + std::to_string(error) + " during a frame");
  }
}

// Returns tightly packed RGBA, top row first. For the window it reads the back buffer, so it has
// to come before Present, after which the contents of that buffer are undefined.
std::vector<std::uint8_t> GlRenderer::ReadPixels(RenderTargetId target, PixelRect rect) {
  Impl& g = *impl_;
  if (target && !g.targets.contains(target.value)) {
    throw RenderError("read pixels: render target " + std::to_string(target.value) + " does not exist");
  }
  const PixelSize size = g.Size(target);
  CheckRegion(rect, size, "read pixels");
  const std::size_t row = static_cast<std::size_t>(rect.width) * 4u;
  std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(rect.height));
  g.Bind(target);
  // The read buffer is stored per framebuffer, so it is set after binding: a target has its image
  // at attachment 0, the window in its back buffer.
  glReadBuffer(target ? GL_COLOR_ATTACHMENT0 : GL_BACK);
  glReadPixels(rect.x, size.height - rect.y - rect.height, rect.width, rect.height, GL_RGBA, GL_UNSIGNED_BYTE,
               bottomUp.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // GL reads from the bottom row up; images here are top-down.
  std::vector<std::uint8_t> topDown(bottomUp.size());
  // With a height of 3, row 0 of the result comes from row 2 of what GL delivered, row 1 from row
  // 1 and row 2 from row 0.
  for (int y = 0; y < rect.height; ++y) {
    std::memcpy(topDown.data() + static_cast<std::size_t>(y) * row,
                bottomUp.data() + static_cast<std::size_t>(rect.height - 1 - y) * row, row);
  }
  return topDown;
}

void GlRenderer::Present() { impl_->window.SwapBuffers(); }

// The reference stays valid as long as the renderer, but the next Render overwrites the values;
// copy them to compare frames.
const RenderStats& GlRenderer::LastStats() const { return impl_->stats; }

// Blocks until the GPU has carried out all commands issued so far.
void GlRenderer::Finish() { glFinish(); }

}  // namespace engine::render
