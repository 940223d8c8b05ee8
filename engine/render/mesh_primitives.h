#pragma once
// The built-in shapes, each fitting the box from -0.5 to +0.5 on every axis around its origin:
// a cube of edge 1, a quad of 1 × 1 in the XY plane facing -Z (towards a camera looking along
// +Z), a sphere of diameter 1 and a cylinder of diameter 1 and height 1 along Y.
// One shared instance per shape.
#include <memory>

#include "engine/render/mesh.h"

namespace engine {

enum class PrimitiveType { Cube, Quad, Sphere, Cylinder };
const char* PrimitiveTypeName(PrimitiveType type);

const std::shared_ptr<const Mesh>& PrimitiveMesh(PrimitiveType type);

}  // namespace engine
