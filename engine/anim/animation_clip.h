#pragma once
// An animation clip as the animator plays it: a length, whether it loops, events at
// given times, and optional local-rotation keys for bones found by name.
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

namespace engine {

// At `time` seconds into the clip the animator calls the handlers of `functionName`.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
};

struct RotationKey {
    float time = 0.0f;
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// Local rotations of one bone (a transform under the animator, found by name).
class RotationTrack {
public:
    // Keys in any order; they are sorted by time.
    RotationTrack(std::string bone, std::vector<RotationKey> keys);

    const std::string& bone() const { return bone_; }
    const std::vector<RotationKey>& keys() const { return keys_; }
    // Spherical interpolation between the keys around `time`; the first and last keys
    // hold before and after. Identity with no keys.
    glm::quat Sample(float time) const;

private:
    std::string bone_;
    std::vector<RotationKey> keys_;
};

class AnimationClip {
public:
    // A length below 0 (or not a number) counts as 0.
    AnimationClip(std::string name, float length, bool loop = false);

    // Events outside the clip are moved to its nearest end, with a warning naming both.
    AnimationClip& AddEvent(float time, std::string functionName);
    AnimationClip& AddRotationTrack(std::string bone, std::vector<RotationKey> keys);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }
    // Sorted by time; events at the same time keep the order they were added in.
    const std::vector<AnimationEvent>& events() const { return events_; }
    const std::vector<RotationTrack>& tracks() const { return tracks_; }

private:
    std::string name_;
    float length_;
    bool loop_;
    std::vector<AnimationEvent> events_;
    std::vector<RotationTrack> tracks_;
};

}  // namespace engine
