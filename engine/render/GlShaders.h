#pragma once
// GLSL sources of the OpenGL backend.
namespace engine::render::shaders {

// Mesh instances: per-vertex position and normal; per-instance world matrix, normal matrix,
// colour and emissive. Plain diffuse light from ambient, the sun and up to kMaxLights lamps.
// Pictured meshes read the same text after kPicturedMesh: they add texture coordinates, mapped
// into the region of the texture the instance shows (offset xy, size zw; one draw per
// instance, so a uniform).
inline constexpr const char* kMeshVertexVersion = "#version 330 core\n";
inline constexpr const char* kPicturedMesh = "#define PICTURED 1\n";
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iWorld0;
layout(location = 3) in vec4 iWorld1;
layout(location = 4) in vec4 iWorld2;
layout(location = 5) in vec4 iWorld3;
layout(location = 6) in vec4 iNormal0;
layout(location = 7) in vec4 iNormal1;
layout(location = 8) in vec4 iNormal2;
layout(location = 9) in vec4 iColor;
layout(location = 10) in vec4 iEmissive;
uniform mat4 uViewProjection;
out vec3 vWorldPosition;
out vec3 vNormal;
flat out vec4 vColor;
flat out vec3 vEmissive;
#ifdef PICTURED
layout(location = 11) in vec2 aUv;
uniform vec4 uUvRect;
out vec2 vUv;
#endif
void main() {
  mat4 world = mat4(iWorld0, iWorld1, iWorld2, iWorld3);
  vec4 worldPosition = world * vec4(aPosition, 1.0);
  vWorldPosition = worldPosition.xyz;
  vNormal = mat3(iNormal0.xyz, iNormal1.xyz, iNormal2.xyz) * aNormal;
#ifdef PICTURED
  vUv = uUvRect.xy + aUv * uUvRect.zw;
#endif
  vColor = iColor;
  vEmissive = iEmissive.rgb;
  gl_Position = uViewProjection * worldPosition;
}
)";

// Each lamp comes as its position and 1 / range^2, its colour, and its cone: the spot's
// direction with the cosine of its edge, and 1 / (cosine where the fade ends - edge cosine);
// a point lamp has no direction, edge cosine -1 and scale 1, so its cone is always full.
// The falloff (1 - (d / range)^2)^2 needs only the squared distance, so a lamp costs no square
// root or division per pixel, which the software rasterizer feels.
// The light a surface gets is shared by the plain and the pictured fragment shaders: each is
// this text followed by its own main().
inline constexpr const char* kMeshLighting = R"(#version 330 core
#define MAX_LIGHTS 16
in vec3 vWorldPosition;
in vec3 vNormal;
flat in vec4 vColor;
flat in vec3 vEmissive;
uniform vec3 uAmbient;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform int uLightCount;
uniform vec4 uLightPositionInvRange2[MAX_LIGHTS];
uniform vec3 uLightColor[MAX_LIGHTS];
uniform vec4 uLightDirectionCos[MAX_LIGHTS];
uniform float uLightConeScale[MAX_LIGHTS];
out vec4 fragColor;
vec3 LightOnSurface() {
  vec3 n = normalize(vNormal);
  vec3 light = uAmbient + uSunColor * max(dot(n, uToSun), 0.0);
  for (int i = 0; i < uLightCount; ++i) {
    vec3 toLight = uLightPositionInvRange2[i].xyz - vWorldPosition;
    float d2 = dot(toLight, toLight);
    float fade = clamp(1.0 - d2 * uLightPositionInvRange2[i].w, 0.0, 1.0);
    vec3 l = toLight * inversesqrt(max(d2, 1e-8));
    float t = clamp((dot(-l, uLightDirectionCos[i].xyz) - uLightDirectionCos[i].w) * uLightConeScale[i], 0.0, 1.0);
    light += uLightColor[i] * (fade * fade * t * t * (3.0 - 2.0 * t) * max(dot(n, l), 0.0));
  }
  return light;
}
)";

inline constexpr const char* kMeshFragmentMain = R"(
void main() {
  fragColor = vec4(vColor.rgb * LightOnSurface() + vEmissive, vColor.a);
}
)";

// The picture multiplies the lit colour and the glow alike (a sign's face shines back in its
// own colours). Cut out: clear below half opacity, fully opaque above it, for the opaque pass;
// otherwise its opacity multiplies the colour's, for the blended pass.
inline constexpr const char* kTexturedMeshFragmentMain = R"(
in vec2 vUv;
uniform sampler2D uTexture;
uniform int uCutOut;
void main() {
  vec4 picture = texture(uTexture, vUv);
  if (uCutOut != 0 && picture.a < 0.5) discard;
  float alpha = uCutOut != 0 ? vColor.a : vColor.a * picture.a;
  fragColor = vec4(picture.rgb * (vColor.rgb * LightOnSurface() + vEmissive), alpha);
}
)";

// 2D quads in target pixels (y down), tinted; textured runs sample their texture, plain runs
// draw their colour without a texture lookup, which is most of a panel's cost on the software
// rasterizer.
inline constexpr const char* kQuadVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uTargetSize;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition.x / uTargetSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uTargetSize.y * 2.0, 0.0, 1.0);
}
)";

inline constexpr const char* kQuadFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  fragColor = texture(uTexture, vUv) * vColor;
}
)";

inline constexpr const char* kPlainQuadFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = vColor;
}
)";

}  // namespace engine::render::shaders
