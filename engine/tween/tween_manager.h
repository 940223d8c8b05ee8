#pragma once
// Owns and advances every tween of one engine. Records are pooled: once warm, a frame
// allocates nothing. Each frame's AfterRoutines hook moves every tween on by the
// frame's delta (or the unscaled delta for tweens set to unscaled time), in creation
// order. Callbacks may create, kill and complete tweens freely; a slot is reused only
// after the frame's pass, so handles and records stay valid during callbacks.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_record.h"

namespace engine {

enum class SequencePlacement { Append, Join, Insert };

class TweenManager {
public:
    // Tweens advance after routines; other AfterRoutines hooks order themselves around it.
    static constexpr int kHookPriority = 0;

    explicit TweenManager(Engine& engine);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The current engine's manager, made on first use.
    static TweenManager& Current();

    struct Created {
        TweenId id;
        TweenRecord& record;
    };
    Created Create(TweenKind kind, float duration);
    // The live record, or null once the tween has ended.
    TweenRecord* Find(TweenId id);

    void Advance(float deltaTime, float unscaledDeltaTime);

    int Kill(Handle target, bool complete);
    void Kill(TweenId id, bool complete);
    bool IsTweening(Handle target);
    int liveCount() const { return live_; }

    bool AddToSequence(TweenId sequence, TweenId tween, SequencePlacement where, float at);
    bool AddCallback(TweenId sequence, SequencePlacement where, float at,
                     std::function<void()> callback);
    bool AddInterval(TweenId sequence, float seconds);

private:
    enum class Step { Running, Finished, TargetGone, Stopped };
    static constexpr uint32_t kChunkBits = 8;
    static constexpr uint32_t kChunkSize = 1u << kChunkBits;

    TweenRecord& At(uint32_t index) {
        return chunks_[index >> kChunkBits][index & (kChunkSize - 1)];
    }
    Step Goto(TweenRecord& r, float time, bool toEnd);
    Step GotoSequence(TweenRecord& r, float time, bool toEnd);
    Step StepTo(TweenRecord& r, float time, bool toEnd);
    void Finish(uint32_t index);
    void CompleteNow(uint32_t index);
    void Release(uint32_t index);
    bool Matches(TweenRecord& r, Handle target);
    TweenRecord* FindSequenceToBuild(TweenId sequence);
    void Flush();

    Engine& engine_;
    HookId hook_;
    uint32_t serial_;
    std::vector<std::unique_ptr<TweenRecord[]>> chunks_;
    uint32_t slotCount_ = 0;
    std::vector<uint32_t> active_;  // top-level tweens in creation order (may hold stale ones)
    std::vector<uint32_t> free_;
    std::vector<uint32_t> dead_;
    bool compact_ = false;
    int live_ = 0;
};

}  // namespace engine
