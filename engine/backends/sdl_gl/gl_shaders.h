#pragma once
// The GLSL 3.30 sources of the renderer's programs.
namespace engine::shaders {

// Lit and unlit meshes, one instance per renderer: model matrix and colour per instance.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// The sky gradient behind everything, from one full-screen triangle at the far plane.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Particles: camera-facing squares, one instance each.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
// Trails and world texts: coloured triangles, glyphs cut out by the atlas.
extern const char* const kWorldVertex;
extern const char* const kWorldFragment;
// The UI pass: pictures and panels with rounded corners and radial fills, and glyphs.
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace engine::shaders
