#pragma once
// A timeline of tweens and callbacks played as one tween. Build it before its first
// frame; a started sequence takes no more items.
//   Sequence::Create().Append(DoMove(t, up, 0.5f)).Append(DoMove(t, down, 0.5f))
//       .Join(Tween::To(getAlpha, setAlpha, 0.f, 0.5f)).OnComplete(done);
// A tween's own delay shifts it within its place. Values are written in order of
// start; callbacks and completions that fall in one frame run in timeline order.
// Kill and complete work on the whole sequence, also when asked for through the
// target of one of its tweens.
#include <functional>

#include "engine/tween/tween.h"

namespace engine {

class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(TweenId id) : TweenControls(id) {}

    static Sequence Create();

    // At the end of everything placed so far.
    Sequence& Append(const Tween& tween);
    // At the start of the item placed last.
    Sequence& Join(const Tween& tween);
    // At `seconds` from the start of the sequence.
    Sequence& Insert(float seconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

    operator Tween() const { return Tween(id_); }
};

}  // namespace engine
