#pragma once
// The pooled state of one tween, owned by the TweenManager. Internal to engine/tween.
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec4.hpp>

#include "engine/core/object.h"
#include "engine/math/animation_curve.h"
#include "engine/math/easing.h"

namespace engine {

enum class TweenKind : uint8_t {
    Value,          // getter / setter
    Move,           // world position
    LocalMove,      // local position
    Hop,            // world position along one jump
    Scale,          // local scale
    PunchScale,     // local scale, out and back
    PunchPosition,  // local position, out and back
    LookAtY,        // world rotation turned about the vertical axis to face a point
    Rotate,         // world rotation
    LocalRotate,    // local rotation
    Call,           // nothing but its completion
    Sequence,
};

enum class TweenRecordState : uint8_t { Free, Live, Dead };

inline constexpr uint32_t kNoTween = 0xffffffffu;

// One entry of a sequence's timeline: a tween, or a callback when child is kNoTween.
struct SequenceItem {
    float at = 0.0f;
    uint32_t child = kNoTween;
    std::function<void()> callback;
    bool done = false;
    bool due = false;    // its callback or completion waits to run in this step
    float dueAt = 0.0f;  // when, on the timeline
};

struct TweenRecord {
    uint32_t generation = 1;
    TweenRecordState state = TweenRecordState::Free;
    TweenKind kind = TweenKind::Call;
    Ease ease = Ease::OutQuad;
    bool useCurve = false;
    bool unscaled = false;
    bool started = false;
    uint32_t parent = kNoTween;  // the sequence holding it
    uint64_t bornFrame = 0;      // frame it was made in, 0 when made between frames

    Handle target;  // the id it is stopped by
    Handle object;  // the GameObject whose transform it drives, if any

    float delay = 0.0f;
    float duration = 0.0f;
    float time = 0.0f;  // since it was made, delay included

    glm::vec4 from{0.0f};
    glm::vec4 to{0.0f};              // end value; the point to face; the punch
    std::function<void()> onUpdate;  // read every step: kept with the fields above

    glm::quat fromRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat toRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float height = 0.0f;  // hop height
    float turn = 0.0f;    // degrees about the vertical axis
    int vibrato = 10;
    float elasticity = 1.0f;

    AnimationCurve curve;
    std::function<glm::vec4()> getter;
    std::function<void(const glm::vec4&)> setter;
    std::function<void()> onComplete;

    // Sequences only: items sorted by start, and the start of the item placed last.
    std::vector<SequenceItem> items;
    float lastInsert = 0.0f;
};

}  // namespace engine
