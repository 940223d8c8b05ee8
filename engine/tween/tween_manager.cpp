/*
 * Owns the tween records, hands out generational ids for them and moves them forward from a hook
 * in the engine's frame. Advance steps the live top-level records through Goto or GotoSequence,
 * which write values and report how the step ended. Ending has two stages: Release makes the id
 * stale at once, while Flush, at the end of Advance, empties the record and frees its slot. This
 * lets callbacks create, kill or complete tweens in the middle of a pass.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/tween/tween_paths.h"

namespace engine {
namespace {

// Managers take their serial from here, starting at 1, so a handle made by one manager is not
// found by the next, and a default TweenId carries 0.
uint32_t g_nextSerial = 0;

const glm::vec3 kUp(0.0f, 1.0f, 0.0f);

// Frame times summed in floats fall a hair short of round durations; within this
// many seconds a tween counts as having reached a moment, so it ends on the frame
// where it should and not one later.
constexpr float kTimeSlack = 1e-5f;

bool Alive(Handle h) {
    return h.generation == 0 || ObjectRegistry::Resolve(h) != nullptr;
}

// a at p = 0 and b at p = 1, both exactly.
template <class V>
V Lerp(const V& a, const V& b, float p) {
    return a * (1.0f - p) + b * p;
}

glm::vec3 Xyz(const glm::vec4& v) {
    return glm::vec3(v);
}

float YawOf(const glm::vec3& direction) {
    return std::atan2(direction.x, direction.z) * Mathf::Rad2Deg;
}

// Captures the values the tween starts from.
void Startup(TweenRecord& r, GameObject* go) {
    switch (r.kind) {
        case TweenKind::Value:
            if (r.getter) r.from = r.getter();
            break;
        case TweenKind::Move:
        case TweenKind::Hop:
            r.from = glm::vec4(go->transform().position(), 0.0f);
            break;
        case TweenKind::LocalMove:
        case TweenKind::PunchPosition:
            r.from = glm::vec4(go->transform().localPosition(), 0.0f);
            break;
        case TweenKind::Scale:
        case TweenKind::PunchScale:
            r.from = glm::vec4(go->transform().localScale(), 0.0f);
            break;
        case TweenKind::LookAtY: {
            const Transform& t = go->transform();
            r.fromRotation = t.rotation();
            // Both directions are flattened to the horizontal plane, so only the heading counts.
            // Facing +Z with the point along +X gives yaws 0 and 90 and a turn of 90; at p = 0.5
            // Apply then adds 45 degrees to the starting rotation.
            glm::vec3 toPoint = Xyz(r.to) - t.position();
            toPoint.y = 0.0f;
            glm::vec3 forward = r.fromRotation * glm::vec3(0.0f, 0.0f, 1.0f);
            forward.y = 0.0f;
            // A point within about 1e-6 units horizontally gives no direction to face, so the turn
            // is 0 and the rotation stays as it was.
            const bool turnable = glm::dot(toPoint, toPoint) > 1e-12f;
            r.turn = turnable ? Mathf::DeltaAngle(YawOf(forward), YawOf(toPoint)) : 0.0f;
            break;
        }
        case TweenKind::Rotate:
            r.fromRotation = go->transform().rotation();
            break;
        case TweenKind::LocalRotate:
            r.fromRotation = go->transform().localRotation();
            break;
        case TweenKind::Call:
        case TweenKind::Sequence:
            break;
    }
}

glm::quat RotationAt(const TweenRecord& r, float p) {
    // Slerp may end on a rounding error or on the negated quaternion of the same rotation, so the
    // end value is returned as stored.
    return p == 1.0f ? r.toRotation : glm::slerp(r.fromRotation, r.toRotation, p);
}

// Writes the values at normalised time t.
void Apply(TweenRecord& r, GameObject* go, float t) {
    const TweenEase ease{r.ease, r.useCurve ? &r.curve : nullptr};
    if (r.kind == TweenKind::PunchScale || r.kind == TweenKind::PunchPosition) {
        const int legs = PunchLegCount(r.vibrato, r.duration);
        const glm::vec3 v = Xyz(r.from) + PunchOffset(Xyz(r.to), legs, r.elasticity, t, ease);
        if (r.kind == TweenKind::PunchScale)
            go->transform().SetLocalScale(v);
        else
            go->transform().SetLocalPosition(v);
        return;
    }
    const float p = ease.Evaluate(t);
    switch (r.kind) {
        case TweenKind::Value:
            if (r.setter) r.setter(Lerp(r.from, r.to, p));
            break;
        case TweenKind::Move:
            go->transform().SetPosition(Lerp(Xyz(r.from), Xyz(r.to), p));
            break;
        case TweenKind::LocalMove:
            go->transform().SetLocalPosition(Lerp(Xyz(r.from), Xyz(r.to), p));
            break;
        case TweenKind::Hop:
            go->transform().SetPosition(HopPosition(Xyz(r.from), Xyz(r.to), r.height, p));
            break;
        case TweenKind::Scale:
            go->transform().SetLocalScale(Lerp(Xyz(r.from), Xyz(r.to), p));
            break;
        case TweenKind::LookAtY:
            // Multiplying the turn on the left applies it about the world's vertical axis, after
            // the starting rotation, which keeps any tilt.
            go->transform().SetRotation(glm::angleAxis(glm::radians(r.turn * p), kUp) *
                                        r.fromRotation);
            break;
        case TweenKind::Rotate:
            go->transform().SetRotation(RotationAt(r, p));
            break;
        case TweenKind::LocalRotate:
            go->transform().SetLocalRotation(RotationAt(r, p));
            break;
        default:
            break;
    }
}

}  // namespace

TweenManager::TweenManager(Engine& engine) : engine_(engine), serial_(++g_nextSerial) {
    active_.reserve(kChunkSize);
    hook_ = engine.AddHook(
        FramePhase::AfterRoutines,
        [this](float dt) { Advance(dt, engine_.time().unscaledDeltaTime); }, kHookPriority);
}

TweenManager::~TweenManager() {
    engine_.RemoveHook(hook_);
}

TweenManager& TweenManager::Current() {
    return Engine::Current().Service<TweenManager>();
}

TweenManager::Created TweenManager::Create(TweenKind kind, float duration) {
    uint32_t index;
    // Freed slots are reused first. Otherwise slotCount_ >> kChunkBits is the chunk the next slot
    // falls in, added when it does not exist yet. Records do not move when chunks_ grows, so a
    // TweenRecord& stays valid while callbacks create more tweens.
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        if ((slotCount_ >> kChunkBits) >= chunks_.size())
            chunks_.push_back(std::make_unique<TweenRecord[]>(kChunkSize));
        index = slotCount_++;
    }
    TweenRecord& r = At(index);
    // Callbacks, curve and items are not reset here, because Flush empties them before an index
    // goes back to free_.
    r.state = TweenRecordState::Live;
    r.kind = kind;
    r.ease = kDefaultTweenEase;
    r.useCurve = false;
    r.unscaled = false;
    r.started = false;
    r.parent = kNoTween;
    // Advance skips a tween whose bornFrame is the current frame. 0 marks one made outside a
    // frame, which may move in the next pass.
    r.bornFrame = engine_.inFrame() ? engine_.time().frameCount : 0;
    r.target = {};
    r.object = {};
    r.delay = 0.0f;
    r.duration = std::isfinite(duration) ? std::max(duration, 0.0f) : 0.0f;
    r.time = 0.0f;
    r.from = r.to = glm::vec4(0.0f);
    r.fromRotation = r.toRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    r.height = r.turn = 0.0f;
    r.vibrato = 10;
    r.elasticity = 1.0f;
    r.lastInsert = 0.0f;
    active_.push_back(index);
    ++live_;
    return Created{TweenId{serial_, index, r.generation}, r};
}

TweenRecord* TweenManager::Find(TweenId id) {
    if (id.manager != serial_ || id.index >= slotCount_) return nullptr;
    TweenRecord& r = At(id.index);
    return r.generation == id.generation && r.state == TweenRecordState::Live ? &r : nullptr;
}

TweenManager::Step TweenManager::Goto(TweenRecord& r, float time, bool toEnd) {
    r.time = time;
    const float local = time - r.delay;
    // Still in the delay: the time is stored but nothing is captured, so the tween starts from the
    // values its target has when the delay ends.
    if (!toEnd && local < -kTimeSlack) return Step::Running;
    if (!Alive(r.target)) return Step::TargetGone;
    GameObject* go = nullptr;
    // The makers of transform tweens store a GameObject's handle here, which the static_cast
    // relies on. Value and Call tweens leave it empty, and go stays null.
    if (r.object.generation != 0) {
        go = static_cast<GameObject*>(ObjectRegistry::Resolve(r.object));
        if (!go) return Step::TargetGone;
    }
    if (!r.started) {
        r.started = true;
        Startup(r, go);
    }
    // With a delay of 0.1 and a duration of 0.5, time 0.35 gives local 0.25 and t = 0.5. A zero
    // duration takes the first branch, so the division never sees 0.
    const float t =
        toEnd || local >= r.duration - kTimeSlack ? 1.0f : std::max(local, 0.0f) / r.duration;
    Apply(r, go, t);
    if (r.onUpdate) r.onUpdate();
    return t >= 1.0f ? Step::Finished : Step::Running;
}

TweenManager::Step TweenManager::GotoSequence(TweenRecord& r, float time, bool toEnd) {
    r.time = time;
    const float local = time - r.delay;
    if (!toEnd && local < -kTimeSlack) return Step::Running;
    if (!Alive(r.target)) return Step::TargetGone;
    // From here on FindSequenceToBuild refuses additions, so callbacks cannot reallocate items
    // while the loops below hold references into it.
    r.started = true;
    // A setter or callback below may end this sequence; Release then changes the generation, and
    // the checks against this copy notice it.
    const uint32_t generation = r.generation;
    // At the end every item is played out, whatever rounding did to the sums of times.
    const bool atEnd = toEnd || local >= r.duration - kTimeSlack;
    const float now = atEnd ? r.duration : local;
    // Values first, in order of start; then the callbacks and completions that came due,
    // in timeline order, so a long frame still runs them in the order they happened.
    for (size_t i = 0; i < r.items.size(); ++i) {
        SequenceItem& item = r.items[i];
        if (item.done) continue;
        if (!atEnd && now < item.at - kTimeSlack) break;  // items are sorted by start
        if (item.child == kNoTween) {
            item.done = item.due = true;
            item.dueAt = item.at;
            continue;
        }
        TweenRecord& child = At(item.child);
        // The child's clock is the sequence's time less the item's start: at 0.8, an item placed
        // at 0.5 is moved to 0.3, its own delay included.
        const Step s = Goto(child, now - item.at, atEnd);
        if (r.generation != generation) return Step::Stopped;
        if (s == Step::TargetGone) return Step::TargetGone;
        if (s == Step::Finished) {
            // The completion is queued with the moment it fell on, not run yet. A child at 0.5
            // with a delay of 0.1 and a duration of 0.3 is due at 0.9.
            item.done = item.due = true;
            item.dueAt = item.at + child.delay + child.duration;
        }
    }
    for (;;) {
        SequenceItem* next = nullptr;
        for (SequenceItem& item : r.items)
            if (item.due && (!next || item.dueAt < next->dueAt)) next = &item;
        if (!next) break;
        // Cleared before the call, so that completing the sequence from inside the callback does
        // not run the same callback again. On equal times the item earlier in the list goes first.
        next->due = false;
        if (next->child == kNoTween) {
            if (next->callback) next->callback();
        } else if (const auto& done = At(next->child).onComplete) {
            done();
        }
        if (r.generation != generation) return Step::Stopped;
    }
    if (r.onUpdate) {
        r.onUpdate();
        if (r.generation != generation) return Step::Stopped;
    }
    return atEnd ? Step::Finished : Step::Running;
}

TweenManager::Step TweenManager::StepTo(TweenRecord& r, float time, bool toEnd) {
    return r.kind == TweenKind::Sequence ? GotoSequence(r, time, toEnd) : Goto(r, time, toEnd);
}

void TweenManager::Advance(float deltaTime, float unscaledDeltaTime) {
    const uint64_t frame = engine_.time().frameCount;
    // Tweens made by callbacks during this pass join at the end and wait for the next frame.
    for (size_t i = 0; i < active_.size(); ++i) {
        const uint32_t index = active_[i];
        TweenRecord& r = At(index);
        if (r.state != TweenRecordState::Live || r.parent != kNoTween) continue;
        if (r.bornFrame != 0 && r.bornFrame == frame) continue;
        const uint32_t generation = r.generation;
        const float dt = r.unscaled ? unscaledDeltaTime : deltaTime;
        const Step s = StepTo(r, r.time + dt, false);
        if (r.generation != generation) continue;  // a callback already ended it
        if (s == Step::TargetGone)
            Release(index);
        else if (s == Step::Finished)
            Finish(index);
    }
    Flush();
}

void TweenManager::Finish(uint32_t index) {
    TweenRecord& r = At(index);
    // Released before the callback, which therefore sees the tween as ended: its handle is
    // inactive and a kill by the same target passes it over.
    Release(index);
    // The record is not reused before the end of the pass, so its callback stays valid.
    if (r.onComplete) r.onComplete();
}

void TweenManager::CompleteNow(uint32_t index) {
    TweenRecord& r = At(index);
    const uint32_t generation = r.generation;
    // toEnd forces the end values whatever the time, even during the delay; a tween that had not
    // begun captures its start values first.
    const Step s = StepTo(r, r.time, true);
    if (r.generation != generation) return;
    if (s == Step::TargetGone)
        Release(index);
    else
        Finish(index);
}

void TweenManager::Release(uint32_t index) {
    TweenRecord& r = At(index);
    if (r.state != TweenRecordState::Live) return;
    r.state = TweenRecordState::Dead;
    // Handles to the record go stale here. 0 is skipped on wrap-around because a default handle
    // carries it.
    if (++r.generation == 0) r.generation = 1;
    dead_.push_back(index);
    compact_ = true;
    --live_;
    // Children end with their sequence, and no completion runs from here. AddToSequence refuses
    // sequences as children, so the recursion is one level deep.
    if (r.kind == TweenKind::Sequence)
        for (const SequenceItem& item : r.items)
            if (item.child != kNoTween) Release(item.child);
}

bool TweenManager::Matches(TweenRecord& r, Handle target) {
    // SetTarget replaces only `target`, so checking `object` too lets a retargeted transform tween
    // still be stopped through the object it moves.
    if (r.target == target || r.object == target) return true;
    if (r.kind != TweenKind::Sequence) return false;
    for (const SequenceItem& item : r.items) {
        if (item.child == kNoTween) continue;
        const TweenRecord& child = At(item.child);
        if (child.target == target || child.object == target) return true;
    }
    return false;
}

int TweenManager::Kill(Handle target, bool complete) {
    if (target.generation == 0) return 0;
    int count = 0;
    // Tweens made by completion callbacks during this call are left alone.
    const size_t end = active_.size();
    for (size_t i = 0; i < end; ++i) {
        const uint32_t index = active_[i];
        TweenRecord& r = At(index);
        if (r.state != TweenRecordState::Live || r.parent != kNoTween) continue;
        if (!Matches(r, target)) continue;
        ++count;
        if (complete)
            CompleteNow(index);
        else
            Release(index);
    }
    return count;
}

void TweenManager::Kill(TweenId id, bool complete) {
    TweenRecord* r = Find(id);
    if (!r) return;
    uint32_t index = id.index;
    if (r->parent != kNoTween) index = r->parent;
    if (complete)
        CompleteNow(index);
    else
        Release(index);
}

bool TweenManager::IsTweening(Handle target) {
    if (target.generation == 0) return false;
    for (uint32_t index : active_) {
        TweenRecord& r = At(index);
        if (r.state == TweenRecordState::Live && r.parent == kNoTween && Matches(r, target))
            return true;
    }
    return false;
}

TweenRecord* TweenManager::FindSequenceToBuild(TweenId sequence) {
    TweenRecord* s = Find(sequence);
    if (!s || s->kind != TweenKind::Sequence) {
        Log::Warning("Sequence: the sequence has already ended; nothing was added");
        return nullptr;
    }
    if (s->started) {
        Log::Warning("Sequence: the sequence has already started; nothing was added");
        return nullptr;
    }
    return s;
}

namespace {

float PlaceOf(const TweenRecord& s, SequencePlacement where, float at) {
    switch (where) {
        case SequencePlacement::Append:
            return s.duration;
        case SequencePlacement::Join:
            return s.lastInsert;
        case SequencePlacement::Insert:
            break;
    }
    return std::isfinite(at) ? std::max(at, 0.0f) : 0.0f;
}

void InsertItem(TweenRecord& s, SequenceItem item) {
    // upper_bound puts an item after those with the same start, so equal starts keep the order
    // they were added in, and the later one writes last.
    auto pos = std::upper_bound(s.items.begin(), s.items.end(), item.at,
                                [](float at, const SequenceItem& other) { return at < other.at; });
    s.items.insert(pos, std::move(item));
}

}  // namespace

bool TweenManager::AddToSequence(TweenId sequence, TweenId tween, SequencePlacement where,
                                 float at) {
    TweenRecord* s = FindSequenceToBuild(sequence);
    if (!s) return false;
    TweenRecord* c = Find(tween);
    const char* problem = nullptr;
    if (!c)
        problem = "the tween has already ended";
    else if (c->kind == TweenKind::Sequence)
        problem = "a sequence cannot hold another sequence";
    else if (c->parent != kNoTween)
        problem = "the tween already belongs to a sequence";
    else if (c->started || c->time > 0.0f)
        problem = "the tween has already started";
    if (problem) {
        Log::Warning("Sequence: {}; it was not added", problem);
        return false;
    }
    // Two appended tweens of 0.5 land at 0 and 0.5. A Join then lands at 0.5 as well, and with a
    // delay of 0.1 and a duration of 0.6 it stretches the sequence from 1.0 to 1.2.
    const float place = PlaceOf(*s, where, at);
    s->lastInsert = place;
    s->duration = std::max(s->duration, place + c->delay + c->duration);
    c->parent = sequence.index;
    // Advance now skips the tween because it has a parent; this asks the next Flush to take its
    // index out of active_.
    compact_ = true;
    InsertItem(*s, SequenceItem{place, tween.index, {}, false});
    return true;
}

bool TweenManager::AddCallback(TweenId sequence, SequencePlacement where, float at,
                               std::function<void()> callback) {
    TweenRecord* s = FindSequenceToBuild(sequence);
    if (!s) return false;
    const float place = PlaceOf(*s, where, at);
    s->lastInsert = place;
    // A callback has no length but stretches the sequence to its moment: one inserted at 2 into a
    // sequence of 1 second makes it last 2.
    s->duration = std::max(s->duration, place);
    InsertItem(*s, SequenceItem{place, kNoTween, std::move(callback), false});
    return true;
}

bool TweenManager::AddInterval(TweenId sequence, float seconds) {
    TweenRecord* s = FindSequenceToBuild(sequence);
    if (!s) return false;
    // A Join after an interval lands at the interval's start: with 1 second placed, an interval of
    // 0.5 leaves lastInsert at 1 and the duration at 1.5.
    s->lastInsert = s->duration;
    if (std::isfinite(seconds) && seconds > 0.0f) s->duration += seconds;
    return true;
}

void TweenManager::Flush() {
    if (!compact_) return;
    compact_ = false;
    std::erase_if(active_, [this](uint32_t index) {
        const TweenRecord& r = At(index);
        return r.state != TweenRecordState::Live || r.parent != kNoTween;
    });
    for (uint32_t index : dead_) {
        TweenRecord& r = At(index);
        r.state = TweenRecordState::Free;
        // Cleared here and not in Release, which may be running inside one of these callbacks and
        // after which Finish still calls onComplete. This also lets go of whatever they captured.
        r.getter = nullptr;
        r.setter = nullptr;
        r.onComplete = nullptr;
        r.onUpdate = nullptr;
        r.curve.Clear();
        r.items.clear();
        free_.push_back(index);
    }
    dead_.clear();
}

}  // namespace engine
