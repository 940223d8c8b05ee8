/*
 * Checks that creating a mesh keeps its geometry, works out its bounds and refuses inconsistent
 * arrays with a message that names the mesh and the mismatch.
 */
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

MeshData Triangle() {
    MeshData d;
    // Chosen so that neither bound is a corner: the minimum (0, 0, -1) and maximum (1, 2, 0) come
    // out only if each axis is taken separately.
    d.positions = {{0, 0, 0}, {1, 0, 0}, {0, 2, -1}};
    d.normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    d.uvs = {{0, 0}, {1, 0}, {0, 1}};
    d.indices = {0, 1, 2};
    return d;
}

TEST(MeshTest, KeepsItsGeometryAndBounds) {
    auto mesh = Mesh::Create("tri", Triangle());
    ASSERT_TRUE(mesh.Ok()) << mesh.Error();
    EXPECT_EQ((*mesh)->vertexCount(), 3u);
    EXPECT_EQ((*mesh)->triangleCount(), 1u);
    EXPECT_EQ((*mesh)->boundsMin(), glm::vec3(0, 0, -1));
    EXPECT_EQ((*mesh)->boundsMax(), glm::vec3(1, 2, 0));
    auto other = Mesh::Create("tri", Triangle());
    // Name and data are equal, so the id must come from neither.
    EXPECT_NE((*mesh)->id(), (*other)->id());
}

TEST(MeshTest, BadArraysAreRefusedWithTheMeshNamed) {
    struct Case {
        const char* what;
        // Lambdas without captures convert to this pointer. Each breaks one rule of a valid
        // triangle, so its message can be matched exactly.
        void (*spoil)(MeshData&);
        const char* expected;
    };
    const Case cases[] = {
        {"normals", [](MeshData& d) { d.normals.pop_back(); },
         "mesh bad: 2 normals for 3 positions"},
        {"uvs", [](MeshData& d) { d.uvs.push_back({}); }, "mesh bad: 4 uvs for 3 positions"},
        {"partial triangle", [](MeshData& d) { d.indices.push_back(0); },
         "mesh bad: 4 indices do not make whole triangles"},
        {"index range", [](MeshData& d) { d.indices[2] = 3; },
         "mesh bad: index 2 is 3, past the last of 3 positions"},
    };
    for (const Case& c : cases) {
        MeshData d = Triangle();
        c.spoil(d);
        auto mesh = Mesh::Create("bad", std::move(d));
        ASSERT_FALSE(mesh.Ok()) << c.what;
        EXPECT_EQ(mesh.Error(), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace engine
