#pragma once
// A curve authored as keyframes with tangents; data files use it for progressions and eases.
#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

namespace engine {

// Tangents are slopes (value per unit of time). An infinite tangent makes the segment stepped.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; a key whose time is already taken (or is not a number) is dropped.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::span<const Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1); one key when t0 == t1.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: starts and stops smoothly.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    // The value `value` from t0 to t1 (and, by the clamped ends, everywhere).
    static AnimationCurve Constant(float t0, float t1, float value);

    // Inserts in time order and returns the key's index, or -1 when a key already has that
    // time or the time is not a number (the curve is left unchanged).
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
    // Returns false for an index out of range.
    bool RemoveKey(int index);
    void Clear() { keys_.clear(); }

    std::span<const Keyframe> keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_[static_cast<std::size_t>(index)]; }

    // Cubic Hermite between the keys around t; before the first key the first value, after
    // the last key the last value; 0 with no keys. Allocates nothing.
    float Evaluate(float t) const;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
