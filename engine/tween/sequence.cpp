/*
 * Forwards each building step to the current TweenManager by id; the Sequence itself holds no
 * timeline. The manager's success result is dropped, so a refused item leaves only a warning and
 * the chain of calls goes on.
 */
#include "engine/tween/sequence.h"

#include <utility>

#include "engine/tween/tween_manager.h"

namespace engine {

Sequence Sequence::Create() {
    // The duration starts at 0 and grows as items are placed, so an Append to an empty sequence
    // lands at 0.
    return Sequence(TweenManager::Current().Create(TweenKind::Sequence, 0.0f).id);
}

Sequence& Sequence::Append(const Tween& tween) {
    TweenManager::Current().AddToSequence(id_, tween.id(), SequencePlacement::Append, 0.0f);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    TweenManager::Current().AddToSequence(id_, tween.id(), SequencePlacement::Join, 0.0f);
    return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    TweenManager::Current().AddToSequence(id_, tween.id(), SequencePlacement::Insert, seconds);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    TweenManager::Current().AddInterval(id_, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    TweenManager::Current().AddCallback(id_, SequencePlacement::Append, 0.0f, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    TweenManager::Current().AddCallback(id_, SequencePlacement::Insert, seconds,
                                        std::move(callback));
    return *this;
}

}  // namespace engine
