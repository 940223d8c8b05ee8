/*
 * Generates the built-in shapes as vertex and index arrays and hands out one shared mesh of each.
 * The first PrimitiveMesh call builds them all: Build runs the shape's function and passes the
 * arrays through the checks in Mesh::Create. Later calls only index the finished table. Vertices
 * are repeated wherever neighbouring faces need different normals or texture coordinates.
 */
#include "engine/render/mesh_primitives.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>

#include <glm/geometric.hpp>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;
constexpr int kSegments = 24;  // around the sphere and the cylinder
constexpr int kRings = 16;     // from pole to pole of the sphere

// A flat square of edge 1 centred at `centre`; u × v = normal keeps it counter-clockwise.
void AddSquare(MeshData& m, glm::vec3 centre, glm::vec3 u, glm::vec3 v) {
    // Taken before the corners are added, so the indices point at this square's own four: the
    // second square in a mesh uses 4, 5, 6 and 4, 6, 7.
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    // Not normalized, so u and v must be perpendicular unit vectors for the normal to have length
    // 1.
    const glm::vec3 normal = glm::cross(u, v);
    const glm::vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const glm::vec2& c : corners) {
        m.positions.push_back(centre + (c.x - 0.5f) * u + (c.y - 0.5f) * v);
        m.normals.push_back(normal);
        m.uvs.push_back(c);
    }
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// In each call u × v points the same way as the centre offset, so normals face outwards; for the
// first, -z × y = +x. Faces share no vertices, which gives 24 of them and keeps the edges sharp.
MeshData Cube() {
    MeshData m;
    const glm::vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    AddSquare(m, 0.5f * x, -z, y);
    AddSquare(m, -0.5f * x, z, y);
    AddSquare(m, 0.5f * y, x, -z);
    AddSquare(m, -0.5f * y, x, z);
    AddSquare(m, 0.5f * z, x, y);
    AddSquare(m, -0.5f * z, -x, y);
    return m;
}

MeshData Quad() {
    MeshData m;
    // Seen from -Z the viewer's right is -X, so u runs along -X to read the right way round.
    AddSquare(m, glm::vec3(0.f), {-1, 0, 0}, {0, 1, 0});
    return m;
}

// A unit vector in the XZ plane: angle 0 is +X and a quarter turn is -Z. The winding of the sphere
// and cylinder triangles depends on this direction.
glm::vec3 Around(float angle) {
    return {std::cos(angle), 0.f, -std::sin(angle)};
}

MeshData Sphere() {
    MeshData m;
    for (int ring = 0; ring <= kRings; ++ring) {
        const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / kRings;
        // The last column repeats the first one's positions but with u = 1. Sharing column 0 would
        // make the final segment's texture run back from 23/24 to 0.
        for (int seg = 0; seg <= kSegments; ++seg) {
            const float azimuth = kTwoPi * static_cast<float>(seg) / kSegments;
            const glm::vec3 side = Around(azimuth);
            const glm::vec3 n{side.x * std::sin(polar), std::cos(polar), side.z * std::sin(polar)};
            m.positions.push_back(0.5f * n);
            m.normals.push_back(n);
            m.uvs.push_back(
                {static_cast<float>(seg) / kSegments, 1.f - static_cast<float>(ring) / kRings});
        }
    }
    const auto row = static_cast<std::uint32_t>(kSegments + 1);
    for (std::uint32_t ring = 0; ring < kRings; ++ring) {
        for (std::uint32_t seg = 0; seg < kSegments; ++seg) {
            // Each ring has 25 vertices, so b lies one ring below a: ring 1, segment 2 gives a =
            // 27 and b = 52.
            const std::uint32_t a = ring * row + seg, b = a + row;
            // The pole rows would make zero-area triangles; leave them out.
            if (ring != 0) m.indices.insert(m.indices.end(), {a, b, a + 1});
            if (ring != kRings - 1) m.indices.insert(m.indices.end(), {a + 1, b, b + 1});
        }
    }
    return m;
}

MeshData Cylinder() {
    MeshData m;
    for (int seg = 0; seg <= kSegments; ++seg) {
        const float u = static_cast<float>(seg) / kSegments;
        const glm::vec3 n = Around(kTwoPi * u);
        // Bottom before top, so a column takes two consecutive indices; the wall triangles below
        // count on that order.
        for (float v : {0.f, 1.f}) {
            m.positions.push_back(0.5f * n + glm::vec3(0.f, v - 0.5f, 0.f));
            m.normals.push_back(n);
            m.uvs.push_back({u, v});
        }
    }
    for (std::uint32_t seg = 0; seg < kSegments; ++seg) {
        const std::uint32_t a = 2 * seg;  // bottom of this column; a + 1 is its top
        m.indices.insert(m.indices.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
    }
    // The caps get their own vertices because their normals differ from the wall's. The wall uses
    // 50, so the top centre is vertex 50 and, after its 24 rim points, the bottom centre is 75.
    for (float side : {1.f, -1.f}) {
        const auto centre = static_cast<std::uint32_t>(m.positions.size());
        const glm::vec3 normal{0.f, side, 0.f};
        m.positions.push_back(0.5f * normal);
        m.normals.push_back(normal);
        m.uvs.push_back({0.5f, 0.5f});
        for (int seg = 0; seg < kSegments; ++seg) {
            const glm::vec3 r = Around(kTwoPi * static_cast<float>(seg) / kSegments);
            m.positions.push_back(0.5f * r + 0.5f * normal);
            m.normals.push_back(normal);
            // Projects the rim flat onto the texture as a circle touching its edges. No seam
            // arises, so the rim needs no repeated point.
            m.uvs.push_back({0.5f + 0.5f * r.x, 0.5f - 0.5f * r.z});
        }
        for (std::uint32_t seg = 0; seg < kSegments; ++seg) {
            const std::uint32_t a = centre + 1 + seg;
            // The modulo closes the ring: after segment 23 comes rim point 0 again.
            const std::uint32_t b = centre + 1 + (seg + 1) % kSegments;
            // The ring turns counter-clockwise seen from above, so the bottom cap flips.
            if (side > 0) {
                m.indices.insert(m.indices.end(), {centre, a, b});
            } else {
                m.indices.insert(m.indices.end(), {centre, b, a});
            }
        }
    }
    return m;
}

std::shared_ptr<const Mesh> Build(PrimitiveType type) {
    MeshData data;
    switch (type) {
        case PrimitiveType::Cube:
            data = Cube();
            break;
        case PrimitiveType::Quad:
            data = Quad();
            break;
        case PrimitiveType::Sphere:
            data = Sphere();
            break;
        case PrimitiveType::Cylinder:
            data = Cylinder();
            break;
    }
    auto mesh = Mesh::Create(PrimitiveTypeName(type), std::move(data));
    if (!mesh) {
        // The shapes are fixed code; failing here is a programming error caught by the tests.
        Log::Error(mesh.Error());
        // Stopping here means callers of PrimitiveMesh never have to handle a null mesh.
        std::abort();
    }
    return mesh.Value();
}

}  // namespace

const char* PrimitiveTypeName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube:
            return "Cube";
        case PrimitiveType::Quad:
            return "Quad";
        case PrimitiveType::Sphere:
            return "Sphere";
        case PrimitiveType::Cylinder:
            return "Cylinder";
    }
    return "?";
}

const std::shared_ptr<const Mesh>& PrimitiveMesh(PrimitiveType type) {
    // Initialized once, even if several threads make the first call together. The entries must
    // stay in the order of the enumerators' values, because the cast value is the index.
    static const std::shared_ptr<const Mesh> meshes[] = {
        Build(PrimitiveType::Cube), Build(PrimitiveType::Quad), Build(PrimitiveType::Sphere),
        Build(PrimitiveType::Cylinder)};
    return meshes[static_cast<int>(type)];
}

}  // namespace engine
