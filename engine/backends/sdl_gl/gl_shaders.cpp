/*
 * Holds the GLSL sources as vertex and fragment pairs, one pair per kind of drawing. Attribute
 * locations are fixed in the text, so the vertex array setup in C++ must use the same numbers, and
 * uniforms must be looked up by the names written here. Values pass from the vertex to the
 * fragment stage by matching `v` names, so a rename has to be made in both halves. Each literal
 * opens directly with its #version line, which GLSL requires ahead of everything but comments and
 * white space.
 */
#include "engine/backends/sdl_gl/gl_shaders.h"

namespace engine::shaders {

// iModel takes locations 3 to 6, which is why iColor sits at 7. The mat3 drops the translation, so
// moving a mesh leaves its normals alone; their length is restored in the fragment stage.
const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(iModel) * aNormal;
    vUv = aUv;
    vColor = iColor;
    gl_Position = uViewProjection * world;
}
)";

// uToLight is used as given and must have unit length. Fog is mixed in after lighting, so unlit
// meshes get it too, and alpha is untouched. With a range of 30 to 110, a fragment 70 units away
// gets (70 - 30) / 80 = 0.5. The max() avoids dividing by zero when start and end are equal.
const char* const kMeshFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uBaseMap;
uniform int uLit;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    vec4 base = texture(uBaseMap, vUv) * vColor;
    vec3 color = base.rgb;
    if (uLit == 1) {
        float diffuse = max(dot(normalize(vNormal), uToLight), 0.0);
        color *= uAmbient + uLightColor * diffuse;
    }
    float fog = clamp((distance(vWorld, uCameraPosition) - uFogRange.x) /
                      max(uFogRange.y - uFogRange.x, 0.0001), 0.0, 1.0);
    fragColor = vec4(mix(color, uFogColor, fog), base.a);
}
)";

// Vertex ids 0, 1 and 2 give (-1,-1), (3,-1) and (-1,3), a triangle that covers the whole clip
// square without vertex data. Its depth is 1, so over a depth buffer cleared to 1 the depth test
// must accept equal values.
const char* const kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);  // on the far plane: only where nothing else was drawn
}
)";

// Rebuilds the view ray of each pixel and colours it by its height. A zero uTanHalf gives all
// pixels the forward direction and so one flat colour. The power 0.4 makes the sky leave the
// horizon quickly: d.y = 0.1 is already about 40% zenith. Below the horizon the ground colour is
// complete at d.y = -1/3.
const char* const kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform vec3 uForward;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec2 uTanHalf;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
    vec3 d = normalize(uForward + uRight * (vNdc.x * uTanHalf.x) + uUp * (vNdc.y * uTanHalf.y));
    vec3 color = d.y >= 0.0 ? mix(uHorizon, uZenith, pow(d.y, 0.4))
                            : mix(uHorizon, uGround, clamp(-d.y * 3.0, 0.0, 1.0));
    fragColor = vec4(color, 1.0);
}
)";

// Corners are spread along the camera's right and up vectors, so the square faces the viewer. With
// unit vectors and size 2, corner (0.5, 0.5) lands one unit right and one unit up from the centre.
const char* const kParticleVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iPositionSize;
layout(location = 2) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec4 vColor;
void main() {
    vec3 p = iPositionSize.xyz + (uRight * aCorner.x + uUp * aCorner.y) * iPositionSize.w;
    vColor = iColor;
    gl_Position = uViewProjection * vec4(p, 1.0);
}
)";

const char* const kParticleFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

// Positions arrive in world space already, so there is no model matrix.
const char* const kWorldVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Glyph uvs are in atlas texels and are divided by the atlas size here: 256 in a 1024 wide atlas
// becomes 0.25. The red channel is the glyph's coverage. Discarding clear fragments keeps them
// from writing depth.
const char* const kWorldFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
uniform int uGlyph;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
    if (uGlyph == 1) c.a *= texture(uAtlas, vUv / vec2(textureSize(uAtlas, 0))).r;
    if (c.a <= 0.0) discard;
    fragColor = c;
}
)";

// Maps pixels with the origin at the bottom left to clip space; on a 540 × 960 screen (270, 480)
// becomes (0, 0). Flat outputs take their value from one vertex of each triangle, so all vertices
// of a shape should carry the same ones.
const char* const kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec2 aHalfSize;
layout(location = 5) in vec4 aShape;
layout(location = 6) in float aClockwise;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
flat out vec2 vHalfSize;
flat out vec4 vShape;
flat out float vClockwise;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vHalfSize = aHalfSize;
    vShape = aShape;
    vClockwise = aClockwise;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// vShape holds the corner radius, the glyph flag, the filled fraction and the start angle. For
// half size (50, 20) and radius 10, the point (50, 0) gives q = (10, -10) and d = 0, so the edge
// gets half alpha. For a fill of 0.5 starting at a quarter turn with vClockwise 1, angle 0 has
// turned a quarter and stays, while angle pi wraps to three quarters and is discarded.
const char* const kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in vec2 vHalfSize;
flat in vec4 vShape;
flat in float vClockwise;
uniform sampler2D uTexture;
out vec4 fragColor;
const float kTurn = 6.28318530718;
void main() {
    vec4 c = vColor;
    if (vShape.y > 0.5) {
        c.a *= texture(uTexture, vUv / vec2(textureSize(uTexture, 0))).r;
    } else {
        c *= texture(uTexture, vUv);
    }
    float radius = vShape.x;
    if (radius > 0.0) {
        // Signed distance to the rounded rectangle, smoothed over one screen pixel.
        vec2 q = abs(vLocal) - (vHalfSize - vec2(radius));
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
        float aa = max(fwidth(d), 0.0001);
        c.a *= clamp(0.5 - d / aa, 0.0, 1.0);
    }
    if (vShape.z < 1.0) {
        float turned = (atan(vLocal.y, vLocal.x) - vShape.w) * -vClockwise;
        if (mod(turned, kTurn) > vShape.z * kTurn) discard;
    }
    if (c.a <= 0.0) discard;
    fragColor = c;
}
)";

}  // namespace engine::shaders
