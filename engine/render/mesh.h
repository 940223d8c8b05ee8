#pragma once
// Geometry shared by every renderer that draws it. A mesh never changes once made, so the
// backend uploads it once and keys the upload on id().
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/io/result.h"

namespace engine {

struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;      // one per position
    std::vector<glm::vec2> uvs;          // one per position
    std::vector<std::uint32_t> indices;  // triangles, counter-clockwise seen from the front
};

class Mesh {
public:
    // Checks that every array has one entry per position and that the indices form whole
    // triangles within range; the error names the mesh and what is wrong.
    static Result<std::shared_ptr<const Mesh>, std::string> Create(std::string name, MeshData data);
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    std::uint32_t id() const { return id_; }
    const std::string& name() const { return name_; }

    std::span<const glm::vec3> positions() const { return data_.positions; }
    std::span<const glm::vec3> normals() const { return data_.normals; }
    std::span<const glm::vec2> uvs() const { return data_.uvs; }
    std::span<const std::uint32_t> indices() const { return data_.indices; }
    size_t vertexCount() const { return data_.positions.size(); }
    size_t triangleCount() const { return data_.indices.size() / 3; }

    // Corners of the box around every position (both zero for an empty mesh).
    const glm::vec3& boundsMin() const { return boundsMin_; }
    const glm::vec3& boundsMax() const { return boundsMax_; }

private:
    struct Token {};

public:
    Mesh(Token, std::string name, MeshData data);

private:
    std::uint32_t id_;
    std::string name_;
    MeshData data_;
    glm::vec3 boundsMin_{0.f};
    glm::vec3 boundsMax_{0.f};
};

}  // namespace engine
