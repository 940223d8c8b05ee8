/*
 * Turns engine meshes and textures into OpenGL objects on first request and hands the stored ones
 * back afterwards. A mesh becomes a vertex array that joins its own vertex and index buffers to an
 * instance buffer supplied by the caller, while a texture becomes a GL texture that is refilled
 * when its revision differs. Construction, lookups, sweeping and destruction all issue GL calls,
 * so the context must be current for each. Lookups that create or upload also change GL bindings,
 * so a caller has to bind its own drawing state afterwards.
 */
#include "engine/backends/sdl_gl/gl_resource_cache.h"

#include <vector>

#include "engine/backends/draw/instance_batch.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// While a buffer is bound to GL_ARRAY_BUFFER, glVertexAttribPointer reads its pointer argument as
// a byte offset into that buffer.
void* Offset(size_t bytes) {
    return reinterpret_cast<void*>(bytes);
}

}  // namespace

// White is neutral when a shader multiplies the sample by a colour, so untextured draws go through
// the same shader and keep their colour.
GlResourceCache::GlResourceCache() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // GL's default minification filter expects mipmaps. With level 0 alone the texture would be
    // incomplete and would not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlResourceCache::~GlResourceCache() {
    for (auto& [id, e] : meshes_) {
        glDeleteVertexArrays(1, &e.gl.vao);
        glDeleteBuffers(1, &e.gl.vertexBuffer);
        glDeleteBuffers(1, &e.gl.indexBuffer);
    }
    for (auto& [id, e] : textures_) glDeleteTextures(1, &e.name);
    glDeleteTextures(1, &white_);
}

// Geometry is read once, when the id is first seen. Later calls return the stored entry and ignore
// `instanceBuffer`, so each call has to pass the same buffer. The returned reference survives
// further insertions, but not the Sweep() that erases its entry.
const GlMesh& GlResourceCache::Mesh(const std::shared_ptr<const engine::Mesh>& mesh,
                                    GLuint instanceBuffer) {
    auto [it, fresh] = meshes_.try_emplace(mesh->id());
    if (!fresh) return it->second.gl;
    MeshEntry& e = it->second;
    e.source = mesh;
    // Interleaved position, normal, uv.
    std::vector<float> vertices;
    // Eight floats per vertex, so 100 vertices reserve 800. Normals and uvs are indexed in step
    // with positions and need as many entries.
    vertices.reserve(mesh->vertexCount() * 8);
    for (size_t i = 0; i < mesh->vertexCount(); ++i) {
        const auto& p = mesh->positions()[i];
        const auto& n = mesh->normals()[i];
        const auto& uv = mesh->uvs()[i];
        vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
    }
    glGenVertexArrays(1, &e.gl.vao);
    glBindVertexArray(e.gl.vao);
    glGenBuffers(1, &e.gl.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, e.gl.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                 vertices.data(), GL_STATIC_DRAW);
    // The stride is 32 bytes: position at byte 0, normal at 12, uv at 24.
    constexpr GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, Offset(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, Offset(6 * sizeof(float)));

    glGenBuffers(1, &e.gl.indexBuffer);
    // The vertex array records this binding, so it must be made while the array is bound; drawing
    // then needs no separate index buffer bind.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.gl.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh->indices().size() * sizeof(std::uint32_t)),
                 mesh->indices().data(), GL_STATIC_DRAW);
    e.gl.indexCount = static_cast<GLsizei>(mesh->indices().size());

    // Each attribute keeps the buffer that was bound when its pointer was set, so the three above
    // stay on the vertex buffer and those below read instances.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    constexpr GLsizei instanceStride = sizeof(InstanceData);
    // A mat4 attribute fills four locations, here 3 to 6, one per column; column 2 starts at byte
    // 32. This relies on the matrix being at the start of InstanceData. Divisor 1 advances the
    // data once per instance instead of per vertex.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(3 + column);
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, instanceStride,
                              Offset(column * 4 * sizeof(float)));
        glVertexAttribDivisor(3 + column, 1);
    }
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, instanceStride,
                          Offset(offsetof(InstanceData, color)));
    glVertexAttribDivisor(7, 1);
    // Unbinding keeps later index buffer binds from altering this vertex array.
    glBindVertexArray(0);
    return e.gl;
}

// Uploads when needed, then picks the entry's own name or white. If the GPU holds revision 4 and
// the object is at 5 but not readable, revision 4 stays in use and a later call tries again.
GLuint GlResourceCache::Texture(const std::shared_ptr<const engine::Texture>& texture) {
    if (!texture) return white_;
    auto [it, fresh] = textures_.try_emplace(texture->id());
    TextureEntry& e = it->second;
    if (fresh) {
        e.source = texture;
        glGenTextures(1, &e.name);
    }
    if ((fresh || e.revision != texture->revision()) && texture->isReadable()) {
        e.revision = texture->revision();
        Upload(*texture, e.name);
        e.uploaded = true;
    }
    // A texture whose pixels were dropped before it ever went up has nothing to show.
    return e.uploaded ? e.name : white_;
}

void GlResourceCache::Upload(const engine::Texture& texture, GLuint name) {
    glBindTexture(GL_TEXTURE_2D, name);
    // Unpack alignment is global state that another upload may have changed. RGBA rows are
    // multiples of four bytes at any width (3 pixels take 12), so 4 adds no padding.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Rows are bottom first in the texture and in GL alike.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture.GetPixels32().data());
    // Neither filter uses mipmaps, as level 0 is the one level uploaded.
    const GLint filter = texture.filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    const GLint wrap = texture.wrapMode() == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// erase() returns the next iterator, so the loops step forward themselves just when an entry is
// kept. GL objects are deleted before the entry holding their names goes away.
void GlResourceCache::Sweep() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.source.expired()) {
            glDeleteVertexArrays(1, &it->second.gl.vao);
            glDeleteBuffers(1, &it->second.gl.vertexBuffer);
            glDeleteBuffers(1, &it->second.gl.indexBuffer);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.name);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
