#pragma once
// Draws one engine's frame with OpenGL 3.3: the sky gradient, every renderer group as one
// instanced draw (lit by the first directional light plus ambient, fogged with distance),
// particles, trails and world texts, then the canvases on top. The scene is seen from
// Camera::main(); with no camera only the sky and the UI are drawn.
#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/backends/draw/effects_batch.h"
#include "engine/backends/draw/instance_batch.h"
#include "engine/backends/draw/ui_batch.h"
#include "engine/backends/sdl_gl/gl_program.h"
#include "engine/backends/sdl_gl/gl_resource_cache.h"
#include "engine/backends/text/glyph_atlas.h"
#include "engine/io/image.h"
#include "engine/io/result.h"

namespace engine {

class Engine;
class FontLibrary;

// What the scene has no components for: the light that is not a light, the air and the sky.
struct RenderEnvironment {
    glm::vec3 ambient{0.55f};
    float fogStart = 30.f;  // world units from the camera
    float fogEnd = 110.f;
    // The sky runs from the camera's background colour at the top to this mix of it with white
    // at the horizon, which is also the fog's colour; below the horizon it turns to `ground`.
    float horizonWhiteness = 0.55f;
    glm::vec3 ground{0.36f, 0.33f, 0.30f};
};

struct FrameStats {
    int drawCalls = 0;
    size_t instances = 0;  // mesh renderers drawn
    size_t triangles = 0;
};

class GlRenderer {
public:
    // Needs a current GL 3.3 core context. `fonts` may be null (no texts are drawn).
    static Result<std::unique_ptr<GlRenderer>, std::string> Create(FontLibrary* fonts);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Draws into the default framebuffer of `width` × `height` pixels.
    FrameStats Render(Engine& engine, int width, int height);
    // The pixels of the frame just drawn (before it is shown), bottom row first.
    Image ReadPixels(int width, int height) const;

    RenderEnvironment& environment() { return environment_; }
    const FrameStats& lastFrame() const { return stats_; }

private:
    GlRenderer() = default;
    Result<void, std::string> Init(FontLibrary* fonts);
    void DrawSky(const glm::vec3& zenith, const glm::vec3& horizon);
    void DrawMeshes(Engine& engine);
    void DrawEffects(Engine& engine);
    void DrawUi(Engine& engine, int width, int height);
    void UploadAtlas();
    void Stream(GLuint buffer, const void* data, size_t bytes);

    struct View {
        glm::mat4 viewProjection{1.f};
        ViewBasis basis;
        glm::vec2 tanHalf{0.f};  // of the field of view, horizontal and vertical; 0: orthographic
        glm::vec3 fogColor{0.f};
        bool hasCamera = false;
    } view_;

    RenderEnvironment environment_;
    FrameStats stats_;
    FontLibrary* fonts_ = nullptr;
    std::unique_ptr<GlResourceCache> cache_;
    GlyphAtlas atlas_;
    GLuint atlasTexture_ = 0;
    int atlasSize_ = 0;

    GlProgram mesh_, sky_, particle_, world_, ui_;
    struct MeshUniforms {
        GLint viewProjection, baseMap, lit, toLight, lightColor, ambient, cameraPosition, fogColor,
            fogRange;
    } meshU_{};
    struct SkyUniforms {
        GLint forward, right, up, tanHalf, zenith, horizon, ground;
    } skyU_{};
    struct ParticleUniforms {
        GLint viewProjection, right, up;
    } particleU_{};
    struct WorldUniforms {
        GLint viewProjection, atlas, glyph;
    } worldU_{};
    struct UiUniforms {
        GLint screen, texture;
    } uiU_{};

    GLuint emptyVao_ = 0;
    GLuint instanceBuffer_ = 0;
    GLuint particleVao_ = 0, particleCorners_ = 0, particleInstances_ = 0;
    GLuint worldVao_ = 0, worldBuffer_ = 0;
    GLuint uiVao_ = 0, uiBuffer_ = 0;

    std::vector<InstanceData> instances_;
    EffectsBatch effects_;
    UiBatch ui2d_;
    std::vector<ui::UiDrawItem> uiItems_;
    std::uint64_t frames_ = 0;
};

}  // namespace engine
