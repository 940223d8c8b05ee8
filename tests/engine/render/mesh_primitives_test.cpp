/*
 * Checks the built-in shapes: a parameterised suite applies common rules to each listed shape, and
 * separate cases pin the exact geometry of the cube, sphere and quad. The common rules are a fit
 * in the box from -0.5 to 0.5, unit normals, uvs within 0 to 1 and outward winding. A new shape
 * gets these checks once it is added to the suite's value list.
 */
#include "engine/render/mesh_primitives.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

namespace engine {
namespace {

class MeshPrimitivesTest : public ::testing::TestWithParam<PrimitiveType> {};

TEST_P(MeshPrimitivesTest, IsOneSharedWellFormedMeshInTheUnitBox) {
    const auto& mesh = PrimitiveMesh(GetParam());
    ASSERT_NE(mesh, nullptr);
    // Compares pointers, so an equal but separate mesh would fail.
    EXPECT_EQ(mesh, PrimitiveMesh(GetParam())) << "one instance per shape";
    EXPECT_EQ(mesh->name(), PrimitiveTypeName(GetParam()));
    ASSERT_GT(mesh->triangleCount(), 0u);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(mesh->boundsMin()[axis], -0.5f - 1e-6f);
        EXPECT_LE(mesh->boundsMax()[axis], 0.5f + 1e-6f);
    }
    for (size_t i = 0; i < mesh->vertexCount(); ++i) {
        EXPECT_NEAR(glm::length(mesh->normals()[i]), 1.f, 1e-5f) << "vertex " << i;
        const glm::vec2 uv = mesh->uvs()[i];
        EXPECT_TRUE(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1) << "vertex " << i;
    }
}

TEST_P(MeshPrimitivesTest, TrianglesTurnCounterClockwiseTowardsTheirNormals) {
    const auto& mesh = PrimitiveMesh(GetParam());
    const auto p = mesh->positions();
    const auto n = mesh->normals();
    const auto idx = mesh->indices();
    for (size_t t = 0; t < mesh->triangleCount(); ++t) {
        const uint32_t a = idx[3 * t], b = idx[3 * t + 1], c = idx[3 * t + 2];
        // The cross product points to the side from which a, b, c run counter-clockwise: (0,0),
        // (1,0), (0,1) gives +Z. Its length is twice the area.
        const glm::vec3 face = glm::cross(p[b] - p[a], p[c] - p[a]);
        // Stops on a collapsed triangle, for which the direction check below would mean nothing.
        ASSERT_GT(glm::length(face), 1e-6f) << "triangle " << t << " has no area";
        // Corners of a curved shape have differing normals, so their sum stands for the outward
        // side. Only the sign counts, so it needs no normalising.
        EXPECT_GT(glm::dot(face, n[a] + n[b] + n[c]), 0.f) << "triangle " << t << " faces in";
    }
}

// The last argument names each instance after its shape; GoogleTest needs these names unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(AllShapes, MeshPrimitivesTest,
                         ::testing::Values(PrimitiveType::Cube, PrimitiveType::Quad,
                                           PrimitiveType::Sphere, PrimitiveType::Cylinder),
                         [](const auto& info) { return PrimitiveTypeName(info.param); });

TEST(MeshPrimitivesShapeTest, CubeHasSixFlatFacesOfEdgeOne) {
    const auto& cube = PrimitiveMesh(PrimitiveType::Cube);
    // Each face has four corners of its own, because a shared corner could not carry three
    // normals: 6 × 4 = 24, not 8.
    EXPECT_EQ(cube->vertexCount(), 24u);
    EXPECT_EQ(cube->triangleCount(), 12u);
    EXPECT_EQ(cube->boundsMin(), glm::vec3(-0.5f));
    EXPECT_EQ(cube->boundsMax(), glm::vec3(0.5f));
    for (size_t i = 0; i < cube->vertexCount(); ++i) {
        // Every corner lies on the face its normal points out of.
        EXPECT_FLOAT_EQ(glm::dot(cube->positions()[i], cube->normals()[i]), 0.5f) << i;
    }
}

TEST(MeshPrimitivesShapeTest, SpherePointsLieOnRadiusHalfAlongTheirNormals) {
    const auto& sphere = PrimitiveMesh(PrimitiveType::Sphere);
    for (size_t i = 0; i < sphere->vertexCount(); ++i) {
        EXPECT_NEAR(glm::length(sphere->positions()[i]), 0.5f, 1e-5f) << i;
        // A point at radius 0.5 doubled is a unit vector, which must be the normal itself.
        EXPECT_NEAR(glm::distance(sphere->positions()[i] * 2.f, sphere->normals()[i]), 0.f, 1e-5f);
    }
}

TEST(MeshPrimitivesShapeTest, QuadFacesMinusZAndReadsLeftToRightFromThere) {
    const auto& quad = PrimitiveMesh(PrimitiveType::Quad);
    ASSERT_EQ(quad->vertexCount(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(quad->normals()[i], glm::vec3(0, 0, -1));
        EXPECT_FLOAT_EQ(quad->positions()[i].z, 0.f);
        // Seen from -Z the viewer's right is -X: u grows that way.
        EXPECT_FLOAT_EQ(quad->uvs()[i].x, 0.5f - quad->positions()[i].x);
        EXPECT_FLOAT_EQ(quad->uvs()[i].y, quad->positions()[i].y + 0.5f);
    }
}

}  // namespace
}  // namespace engine
