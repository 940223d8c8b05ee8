/*
 * Builds clips from events and rotation keys and samples those keys at a given time. Keys and
 * events are put in time order as they are added, because the binary searches here and in the
 * animator depend on it.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"

namespace engine {

RotationTrack::RotationTrack(std::string bone, std::vector<RotationKey> keys)
    : bone_(std::move(bone)), keys_(std::move(keys)) {
    // A stable sort keeps keys with equal times in the order given, so a sample just after that
    // time blends from the last of them.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const RotationKey& a, const RotationKey& b) { return a.time < b.time; });
}

glm::quat RotationTrack::Sample(float time) const {
    if (keys_.empty()) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    if (time <= keys_.front().time) return keys_.front().localRotation;
    if (time >= keys_.back().time) return keys_.back().localRotation;
    // The returns above leave a time strictly between the first and last keys, so `next` has a key
    // before it. Keys at 0 and 2 s sampled at 0.5 s give k = 0.25.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const RotationKey& k) { return t < k.time; });
    auto previous = next - 1;
    const float span = next->time - previous->time;
    const float k = span > 0.0f ? (time - previous->time) / span : 1.0f;
    return glm::slerp(previous->localRotation, next->localRotation, k);
}

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)),
      length_(std::isfinite(length) ? std::max(length, 0.0f) : 0.0f),
      loop_(loop) {}

AnimationClip& AnimationClip::AddEvent(float time, std::string functionName) {
    float at = std::isfinite(time) ? time : 0.0f;
    if (at < 0.0f || at > length_) {
        at = std::clamp(at, 0.0f, length_);
        Log::Warning(
            "AnimationClip '{}': event '{}' at {} s lies outside the clip ({} s); it "
            "is moved to {} s",
            name_, functionName, time, length_, at);
    }
    // upper_bound finds the place after events with the same time, which keeps them in the order
    // they were added.
    auto pos = std::upper_bound(events_.begin(), events_.end(), at,
                                [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(pos, AnimationEvent{at, std::move(functionName)});
    return *this;
}

AnimationClip& AnimationClip::AddRotationTrack(std::string bone, std::vector<RotationKey> keys) {
    tracks_.emplace_back(std::move(bone), std::move(keys));
    return *this;
}

}  // namespace engine
