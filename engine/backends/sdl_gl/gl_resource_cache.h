#pragma once
// GPU copies of meshes and textures, made on first use and keyed on the object's id. Entries
// remember their object weakly; Sweep() frees those whose object is gone. Textures are
// uploaded again when their revision moves on.
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

class Mesh;
class Texture;

struct GlMesh {
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
};

class GlResourceCache {
public:
    GlResourceCache();
    ~GlResourceCache();
    GlResourceCache(const GlResourceCache&) = delete;
    GlResourceCache& operator=(const GlResourceCache&) = delete;

    // The mesh's vertex array; its instance attributes read `instanceBuffer`.
    const GlMesh& Mesh(const std::shared_ptr<const engine::Mesh>& mesh, GLuint instanceBuffer);
    // The texture's GL name (a white one for null or unreadable textures).
    GLuint Texture(const std::shared_ptr<const engine::Texture>& texture);
    GLuint white() const { return white_; }

    // Frees the copies of meshes and textures nobody holds any more.
    void Sweep();

private:
    struct MeshEntry {
        std::weak_ptr<const engine::Mesh> source;
        GlMesh gl;
    };
    struct TextureEntry {
        std::weak_ptr<const engine::Texture> source;
        GLuint name = 0;
        std::uint64_t revision = 0;
        bool uploaded = false;
    };
    static void Upload(const engine::Texture& texture, GLuint name);

    std::unordered_map<std::uint32_t, MeshEntry> meshes_;
    std::unordered_map<std::uint32_t, TextureEntry> textures_;
    GLuint white_ = 0;
};

}  // namespace engine
