/*
 * Draws a frame in a fixed order: opaque setup and meshes, sky, particles with trails and world
 * texts, then the UI on top. Init builds the programs, vertex arrays and buffers once, and Render
 * fills view_ before the passes read it. The passes rebuild their vertex data on the CPU each
 * frame and send it through Stream into long-lived buffers. GL state carries over from pass to
 * pass, so a pass may rely on what an earlier one set. World texts and UI share one glyph atlas,
 * which is uploaded before each of them draws.
 */
#include "engine/backends/sdl_gl/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "engine/backends/sdl_gl/gl_shaders.h"
#include "engine/backends/text/font_library.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_registry.h"
#include "engine/ui/canvas_system.h"

namespace engine {
namespace {

// Copies of meshes and textures nobody holds are freed this often.
constexpr std::uint64_t kSweepEveryFrames = 600;

// While a buffer is bound, GL takes the pointer argument as a byte offset into it, so the number
// has to travel as a pointer.
void* Offset(size_t bytes) {
    return reinterpret_cast<void*>(bytes);
}

glm::vec3 Rgb(const glm::vec4& c) {
    return {c.r, c.g, c.b};
}

// Records the buffer currently bound to GL_ARRAY_BUFFER in the currently bound vertex array, so
// both must be bound first. Divisor 0 advances per vertex, 1 per instance.
void Attribute(GLuint index, GLint size, GLsizei stride, size_t offset, GLuint divisor = 0) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, Offset(offset));
    glVertexAttribDivisor(index, divisor);
}

}  // namespace

Result<std::unique_ptr<GlRenderer>, std::string> GlRenderer::Create(FontLibrary* fonts) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer());
    // On failure the partly set up renderer is destroyed here and the caller gets just the
    // message.
    if (auto ok = renderer->Init(fonts); !ok) return ok.Error();
    return renderer;
}

Result<void, std::string> GlRenderer::Init(FontLibrary* fonts) {
    fonts_ = fonts;
    // epoxy reports the version as ten times the major number plus the minor one, so 3.3 is 33.
    if (epoxy_gl_version() < 33)
        return std::string("OpenGL 3.3 is needed; the context offers ") +
               std::to_string(epoxy_gl_version() / 10) + "." +
               std::to_string(epoxy_gl_version() % 10);
    struct Source {
        GlProgram* program;
        const char* name;
        const char* vertex;
        const char* fragment;
    };
    for (const Source& s :
         {Source{&mesh_, "mesh", shaders::kMeshVertex, shaders::kMeshFragment},
          Source{&sky_, "sky", shaders::kSkyVertex, shaders::kSkyFragment},
          Source{&particle_, "particle", shaders::kParticleVertex, shaders::kParticleFragment},
          Source{&world_, "world", shaders::kWorldVertex, shaders::kWorldFragment},
          Source{&ui_, "ui", shaders::kUiVertex, shaders::kUiFragment}}) {
        // The first program that fails to build ends the setup, and its message already names it.
        auto built = GlProgram::Build(s.name, s.vertex, s.fragment);
        if (!built) return built.Error();
        *s.program = std::move(*built);
    }
    // The values are assigned by position, here and for the structs below, so their order must
    // match the order of the fields.
    meshU_ = {
        mesh_.Uniform("uViewProjection"), mesh_.Uniform("uBaseMap"),    mesh_.Uniform("uLit"),
        mesh_.Uniform("uToLight"),        mesh_.Uniform("uLightColor"), mesh_.Uniform("uAmbient"),
        mesh_.Uniform("uCameraPosition"), mesh_.Uniform("uFogColor"),   mesh_.Uniform("uFogRange")};
    skyU_ = {sky_.Uniform("uForward"), sky_.Uniform("uRight"),  sky_.Uniform("uUp"),
             sky_.Uniform("uTanHalf"), sky_.Uniform("uZenith"), sky_.Uniform("uHorizon"),
             sky_.Uniform("uGround")};
    particleU_ = {particle_.Uniform("uViewProjection"), particle_.Uniform("uRight"),
                  particle_.Uniform("uUp")};
    worldU_ = {world_.Uniform("uViewProjection"), world_.Uniform("uAtlas"),
               world_.Uniform("uGlyph")};
    uiU_ = {ui_.Uniform("uScreen"), ui_.Uniform("uTexture")};

    cache_ = std::make_unique<GlResourceCache>();
    // The core profile refuses to draw without a bound vertex array, even when the shader reads no
    // attributes, as in DrawSky.
    glGenVertexArrays(1, &emptyVao_);
    glGenBuffers(1, &instanceBuffer_);

    // Particles: two triangles around the centre, then one instance per particle.
    const float corners[12] = {-.5f, -.5f, .5f, -.5f, .5f, .5f, -.5f, -.5f, .5f, .5f, -.5f, .5f};
    glGenVertexArrays(1, &particleVao_);
    glBindVertexArray(particleVao_);
    glGenBuffers(1, &particleCorners_);
    glBindBuffer(GL_ARRAY_BUFFER, particleCorners_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    Attribute(0, 2, 2 * sizeof(float), 0);
    glGenBuffers(1, &particleInstances_);
    // Binding the second buffer does not disturb attribute 0, which has already recorded the
    // corner buffer. This buffer has no storage yet; Stream supplies it later under the same name,
    // so the recorded pointers stay valid.
    glBindBuffer(GL_ARRAY_BUFFER, particleInstances_);
    Attribute(1, 4, sizeof(ParticleInstance), offsetof(ParticleInstance, positionSize), 1);
    Attribute(2, 4, sizeof(ParticleInstance), offsetof(ParticleInstance, color), 1);

    glGenVertexArrays(1, &worldVao_);
    glBindVertexArray(worldVao_);
    glGenBuffers(1, &worldBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, worldBuffer_);
    Attribute(0, 3, sizeof(WorldVertex), offsetof(WorldVertex, position));
    Attribute(1, 2, sizeof(WorldVertex), offsetof(WorldVertex, uv));
    Attribute(2, 4, sizeof(WorldVertex), offsetof(WorldVertex, color));

    glGenVertexArrays(1, &uiVao_);
    glBindVertexArray(uiVao_);
    glGenBuffers(1, &uiBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, uiBuffer_);
    // The attribute numbers are a contract with the inputs of the UI shader, while offsets and
    // stride follow UiVertex by themselves.
    Attribute(0, 2, sizeof(UiVertex), offsetof(UiVertex, position));
    Attribute(1, 2, sizeof(UiVertex), offsetof(UiVertex, uv));
    Attribute(2, 4, sizeof(UiVertex), offsetof(UiVertex, color));
    Attribute(3, 2, sizeof(UiVertex), offsetof(UiVertex, local));
    Attribute(4, 2, sizeof(UiVertex), offsetof(UiVertex, halfSize));
    Attribute(5, 4, sizeof(UiVertex), offsetof(UiVertex, shape));
    Attribute(6, 1, sizeof(UiVertex), offsetof(UiVertex, clockwise));
    glBindVertexArray(0);

    glGenTextures(1, &atlasTexture_);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    UploadAtlas();

    // GL holds on to an error until it is read, so one check here covers the calls above.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
        return "setting up the renderer failed with GL error " + std::to_string(error);
    return {};
}

// The GL context must still be current when this runs. The programs are released after this body,
// by their own destructors.
GlRenderer::~GlRenderer() {
    const GLuint buffers[] = {instanceBuffer_, particleCorners_, particleInstances_, worldBuffer_,
                              uiBuffer_};
    // The counts passed to the delete calls are written by hand and must grow with the arrays.
    glDeleteBuffers(5, buffers);
    const GLuint arrays[] = {emptyVao_, particleVao_, worldVao_, uiVao_};
    glDeleteVertexArrays(4, arrays);
    glDeleteTextures(1, &atlasTexture_);
}

// Replaces the buffer's whole content and leaves it bound to GL_ARRAY_BUFFER. The buffer's name
// does not change, so vertex arrays that refer to it need no new setup.
void GlRenderer::Stream(GLuint buffer, const void* data, size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // A fresh store each time, so the driver never waits for the previous frame's draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

void GlRenderer::UploadAtlas() {
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    // Atlas rows are one byte per pixel with no padding. The default alignment of 4 would skew the
    // image whenever the width is not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const int size = atlas_.size();
    // A new size needs new storage, so the whole image is sent; otherwise only the band of changed
    // rows goes, and nothing at all if the band is empty.
    if (atlas_.resized() || size != atlasSize_) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE,
                     atlas_.pixels().data());
        atlasSize_ = size;
    } else if (atlas_.dirtyFirstRow() < atlas_.dirtyEndRow()) {
        // The end row is exclusive: with rows 10 to 14 of a 512 pixel atlas, four rows are sent,
        // starting at byte 5120.
        const int first = atlas_.dirtyFirstRow();
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, size, atlas_.dirtyEndRow() - first, GL_RED,
                        GL_UNSIGNED_BYTE,
                        atlas_.pixels().data() + static_cast<size_t>(first) * size);
    }
    // Back to GL's default, so that other texture uploads are not affected.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    atlas_.MarkUploaded();
}

FrameStats GlRenderer::Render(Engine& engine, int width, int height) {
    stats_ = {};
    // A window without area draws nothing and does not count as a frame for the sweep.
    if (width <= 0 || height <= 0) return stats_;
    if (++frames_ % kSweepEveryFrames == 0) cache_->Sweep();

    glViewport(0, 0, width, height);
    // glClear obeys both the scissor test and the depth mask, so they are reset before the clear
    // below.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);

    Camera* camera = Camera::main();
    glm::vec4 background = camera ? camera->backgroundColor() : glm::vec4(0.19f, 0.3f, 0.47f, 1.f);
    const glm::vec3 zenith = Rgb(background);
    // Moves the background towards white: a channel of 0.2 with whiteness 0.5 becomes 0.6.
    const glm::vec3 horizon = glm::mix(zenith, glm::vec3(1.f), environment_.horizonWhiteness);
    view_ = {};
    // Fog shares the horizon's colour, so meshes fading into it match the sky behind them.
    view_.fogColor = horizon;
    view_.hasCamera = camera != nullptr;
    if (camera) {
        const Transform& t = camera->transform();
        // The rightmost matrix applies first: world to camera, then camera to clip space.
        view_.viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
        view_.basis = {t.position(), t.right(), t.up(), t.forward(), camera->cullingMask()};
        if (!camera->orthographic()) {
            // Half the vertical angle gives the height of the view at distance 1. At 60 degrees it
            // is about 0.577, and with an aspect of 2 the width value is 1.155.
            const float tanY = std::tan(camera->fieldOfView() * Mathf::Deg2Rad * 0.5f);
            view_.tanHalf = {tanY * camera->aspect(), tanY};
        }
    } else {
        // The same height value a 60 degree camera gets above, with the aspect taken from the
        // window. Sky and UI are drawn even without a camera.
        view_.tanHalf = {0.577f * static_cast<float>(width) / static_cast<float>(height), 0.577f};
    }

    glClearColor(horizon.r, horizon.g, horizon.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The sky after the opaque meshes, so it shades only the pixels they left uncovered.
    if (view_.hasCamera) DrawMeshes(engine);
    DrawSky(zenith, horizon);
    // Effects write no depth, so the sky has to be there already; drawn later, it would cover them
    // wherever no mesh lies behind.
    if (view_.hasCamera) DrawEffects(engine);
    DrawUi(engine, width, height);
    glBindVertexArray(0);
    return stats_;
}

void GlRenderer::DrawSky(const glm::vec3& zenith, const glm::vec3& horizon) {
    glEnable(GL_DEPTH_TEST);
    // The clear leaves depth at 1, and GL_LESS would reject a sky fragment lying exactly there.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    sky_.Use();
    const ViewBasis& b = view_.basis;
    glUniform3fv(skyU_.forward, 1, glm::value_ptr(b.forward));
    glUniform3fv(skyU_.right, 1, glm::value_ptr(b.right));
    glUniform3fv(skyU_.up, 1, glm::value_ptr(b.up));
    glUniform2fv(skyU_.tanHalf, 1, glm::value_ptr(view_.tanHalf));
    glUniform3fv(skyU_.zenith, 1, glm::value_ptr(zenith));
    glUniform3fv(skyU_.horizon, 1, glm::value_ptr(horizon));
    glUniform3fv(skyU_.ground, 1, glm::value_ptr(environment_.ground));
    glBindVertexArray(emptyVao_);
    // One triangle with no vertex data: the shader has only the vertex index to place its corners
    // from.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    // DrawEffects sets no depth function of its own and relies on this one.
    glDepthFunc(GL_LESS);
}

void GlRenderer::DrawMeshes(Engine& engine) {
    auto& registry = engine.Service<RenderRegistry>();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Meshes wind counter-clockwise by the right-hand rule; the left-handed view shows that
    // turn as clockwise on screen.
    glFrontFace(GL_CW);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: drawing 0.4 over 1 gives
    // 0.4 + 0.6 = 1, where using the source alpha factor there too would give 0.76.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // The first directional light; without one the scene shows its colours flat.
    glm::vec3 toLight{0.f, 1.f, 0.f}, lightColor{0.f}, ambient{1.f};
    for (const Light* light : registry.lights()) {
        if (light->type() != LightType::Directional) continue;
        // Forward is the way the light travels, and the shader is given the opposite direction,
        // towards the light.
        toLight = -light->transform().forward();
        const Color& c = light->color();
        lightColor = glm::vec3(c.r, c.g, c.b) * light->intensity();
        // The environment's ambient counts only when a directional light exists; otherwise ambient
        // stays at full white with a black light.
        ambient = environment_.ambient;
        break;
    }
    mesh_.Use();
    glUniformMatrix4fv(meshU_.viewProjection, 1, GL_FALSE, glm::value_ptr(view_.viewProjection));
    // A sampler uniform holds a texture unit number, not a texture name; 0 matches GL_TEXTURE0
    // below.
    glUniform1i(meshU_.baseMap, 0);
    glUniform3fv(meshU_.toLight, 1, glm::value_ptr(toLight));
    glUniform3fv(meshU_.lightColor, 1, glm::value_ptr(lightColor));
    glUniform3fv(meshU_.ambient, 1, glm::value_ptr(ambient));
    glUniform3fv(meshU_.cameraPosition, 1, glm::value_ptr(view_.basis.position));
    glUniform3fv(meshU_.fogColor, 1, glm::value_ptr(view_.fogColor));
    glUniform2f(meshU_.fogRange, environment_.fogStart, environment_.fogEnd);
    glActiveTexture(GL_TEXTURE0);

    for (const RenderGroup& group : registry.groups()) {
        if (group.renderers.empty()) continue;
        // instances_ is cleared and refilled for each group, which reuses its memory. A group
        // whose renderers are all masked out costs no draw call.
        const size_t count = GatherInstances(group, view_.basis.cullingMask, instances_);
        if (count == 0) continue;
        // One buffer serves all the groups, so a group's data must be streamed and drawn before
        // the next group replaces it.
        Stream(instanceBuffer_, instances_.data(), count * sizeof(InstanceData));
        const GlMesh& mesh = cache_->Mesh(group.mesh, instanceBuffer_);
        // The override replaces only the picture. The material is still read for the shader kind,
        // so it must not be null even when an override is set.
        const std::shared_ptr<Texture>& map =
            group.baseMapOverride ? group.baseMapOverride : group.material->baseMap();
        glBindTexture(GL_TEXTURE_2D, cache_->Texture(map));
        glUniform1i(meshU_.lit, group.material->shader() == ShaderKind::Lit ? 1 : 0);
        glBindVertexArray(mesh.vao);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(count));
        ++stats_.drawCalls;
        stats_.instances += count;
        // Counts drawn copies: 50 instances of a 12 triangle mesh add 600.
        stats_.triangles += count * group.mesh->triangleCount();
    }
}

void GlRenderer::DrawEffects(Engine& engine) {
    auto& registry = engine.Service<RenderRegistry>();
    // Runs before the draws below because it may add glyphs to the atlas. The atlas is withheld
    // when there are no fonts.
    effects_.Build(view_.basis, registry.particleBursts(), registry.trails(), registry.worldTexts(),
                   fonts_, fonts_ ? &atlas_ : nullptr);
    glDisable(GL_CULL_FACE);
    // Effects are still tested against the depth of the meshes, but leave none themselves, so
    // see-through pieces do not cut holes in each other.
    glDepthMask(GL_FALSE);
    // The blend factors are those DrawMeshes set; Render calls both passes under the same camera
    // condition.
    glEnable(GL_BLEND);

    if (!effects_.particles().empty()) {
        particle_.Use();
        glUniformMatrix4fv(particleU_.viewProjection, 1, GL_FALSE,
                           glm::value_ptr(view_.viewProjection));
        glUniform3fv(particleU_.right, 1, glm::value_ptr(view_.basis.right));
        glUniform3fv(particleU_.up, 1, glm::value_ptr(view_.basis.up));
        Stream(particleInstances_, effects_.particles().data(),
               effects_.particles().size() * sizeof(ParticleInstance));
        glBindVertexArray(particleVao_);
        // Six corner vertices are repeated for each particle, and the instance attributes step
        // once per copy.
        glDrawArraysInstanced(GL_TRIANGLES, 0, 6,
                              static_cast<GLsizei>(effects_.particles().size()));
        ++stats_.drawCalls;
    }

    world_.Use();
    glUniformMatrix4fv(worldU_.viewProjection, 1, GL_FALSE, glm::value_ptr(view_.viewProjection));
    glUniform1i(worldU_.atlas, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(worldVao_);
    if (!effects_.trailVertices().empty()) {
        glUniform1i(worldU_.glyph, 0);
        // Trails and texts take turns in the same buffer. GL runs commands in order, so the trail
        // draw keeps its data when the texts are streamed afterwards.
        Stream(worldBuffer_, effects_.trailVertices().data(),
               effects_.trailVertices().size() * sizeof(WorldVertex));
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(effects_.trailVertices().size()));
        ++stats_.drawCalls;
    }
    if (!effects_.textVertices().empty()) {
        // Damage numbers float in front of what they hit.
        glDisable(GL_DEPTH_TEST);
        // Sends glyphs rasterised during Build; without it, new ones would show stale atlas
        // pixels.
        UploadAtlas();
        glBindTexture(GL_TEXTURE_2D, atlasTexture_);
        glUniform1i(worldU_.glyph, 1);
        Stream(worldBuffer_, effects_.textVertices().data(),
               effects_.textVertices().size() * sizeof(WorldVertex));
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(effects_.textVertices().size()));
        ++stats_.drawCalls;
    }
    glDepthMask(GL_TRUE);
}

void GlRenderer::DrawUi(Engine& engine, int width, int height) {
    // The canvas system is optional, unlike the registry the other passes fetch with Service.
    auto* canvases = engine.FindService<ui::CanvasSystem>();
    if (!canvases) return;
    canvases->CollectGraphics(uiItems_);
    if (uiItems_.empty()) return;
    ui2d_.Build(uiItems_, fonts_, fonts_ ? &atlas_ : nullptr);
    if (ui2d_.vertices().empty()) return;
    // Building the UI may add glyphs or empty the atlas after the world texts were drawn. Their
    // draw was issued earlier, so it still sees the old pixels.
    UploadAtlas();

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Set again here because DrawMeshes does not run when there is no camera.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    ui_.Use();
    glUniform2f(uiU_.screen, static_cast<float>(width), static_cast<float>(height));
    glUniform1i(uiU_.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    Stream(uiBuffer_, ui2d_.vertices().data(), ui2d_.vertices().size() * sizeof(UiVertex));
    glBindVertexArray(uiVao_);
    // With no depth test, the order of the runs alone decides what lies on top.
    for (const UiDrawRun& run : ui2d_.runs()) {
        if (run.count == 0) continue;
        // A null texture means the atlas only for glyph runs; a picture run passes its null on to
        // the cache.
        glBindTexture(GL_TEXTURE_2D, run.kind == UiVertexKind::Glyph
                                         ? atlasTexture_
                                         : cache_->Texture(run.texture));
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
        ++stats_.drawCalls;
    }
}

Image GlRenderer::ReadPixels(int width, int height) const {
    // Negative sizes become 0, and an empty image returns before GL is asked for anything.
    Image image(std::max(width, 0), std::max(height, 0));
    if (image.Empty()) return image;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL delivers the lowest row first, so row 0 of the result is the bottom of the window.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    for (Rgba8& p : image.Pixels()) p.a = 255;  // the window is opaque whatever blending left
    return image;
}

}  // namespace engine
