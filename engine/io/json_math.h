#pragma once
// JSON fields of maths types: vectors as [x, y, z], colours as [r, g, b, a],
// curves as lists of {"time", "value", "inTangent", "outTangent"} keys.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string_view>

#include "engine/io/json_reader.h"
#include "engine/math/animation_curve.h"

namespace engine {

glm::vec3 ReadVec3(JsonReader& r, std::string_view key);
glm::vec3 ReadVec3(JsonReader& r, std::string_view key, glm::vec3 fallback);
glm::vec4 ReadColor(JsonReader& r, std::string_view key);
glm::vec4 ReadColor(JsonReader& r, std::string_view key, glm::vec4 fallback);
AnimationCurve ReadCurve(JsonReader& r, std::string_view key);
// A curve whose key times and values must lie in the given ranges (tangents are free).
AnimationCurve ReadCurve(JsonReader& r, std::string_view key, const ValueRange<float>& times,
                         const ValueRange<float>& values);

}  // namespace engine
