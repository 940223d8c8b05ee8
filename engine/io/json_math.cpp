/*
 * Builds vectors, colours and curves from JSON arrays on top of JsonReader. Vectors and colours
 * share ReadNumbers, which demands an exact count; the overloads with a fallback use it only when
 * the key is absent or null, so a malformed value is still an error.
 */
#include "engine/io/json_math.h"

#include <fmt/format.h>

#include <vector>

namespace engine {
namespace {

template <int N>
bool ReadNumbers(JsonReader& r, std::string_view key, float (&out)[N]) {
    std::vector<float> v = r.List<float>(key);
    // A failed list comes back empty or with zeros, so stop before adding a second error about its
    // length. Ok() covers the whole context: after any earlier error `out` keeps the caller's
    // defaults.
    if (!r.Ok()) return false;
    if (static_cast<int>(v.size()) != N) {
        r.Fail(key, fmt::format("expected {} numbers, found {}", N, v.size()));
        return false;
    }
    for (int i = 0; i < N; ++i) out[i] = v[i];
    return true;
}

}  // namespace

glm::vec3 ReadVec3(JsonReader& r, std::string_view key) {
    float v[3] = {0, 0, 0};
    ReadNumbers(r, key, v);
    return {v[0], v[1], v[2]};
}

glm::vec3 ReadVec3(JsonReader& r, std::string_view key, glm::vec3 fallback) {
    return r.Has(key) ? ReadVec3(r, key) : fallback;
}

glm::vec4 ReadColor(JsonReader& r, std::string_view key) {
    float v[4] = {0, 0, 0, 1};
    ReadNumbers(r, key, v);
    return {v[0], v[1], v[2], v[3]};
}

glm::vec4 ReadColor(JsonReader& r, std::string_view key, glm::vec4 fallback) {
    return r.Has(key) ? ReadColor(r, key) : fallback;
}

AnimationCurve ReadCurve(JsonReader& r, std::string_view key) {
    return ReadCurve(r, key, {}, {});
}

AnimationCurve ReadCurve(JsonReader& r, std::string_view key, const ValueRange<float>& times,
                         const ValueRange<float>& values) {
    AnimationCurve curve;
    r.ForEach(key, [&](JsonReader& k) {
        Keyframe frame;
        frame.time = k.Required<float>("time", times);
        frame.value = k.Required<float>("value", values);
        frame.inTangent = k.Optional("inTangent", 0.f);
        frame.outTangent = k.Optional("outTangent", 0.f);
        // Keys with failed fields are not added: in ErrorMode::All two missing times would both
        // read as 0 and be reported as duplicates.
        if (k.Ok() && curve.AddKey(frame) < 0)
            k.Fail("time", fmt::format("expected a time no other key has, found {}", frame.time));
    });
    return curve;
}

}  // namespace engine
