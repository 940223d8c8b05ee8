/*
 * Keeps the times of recent blocks in a ring and weighs their spacing against a challenge's clock.
 */
#include "game/autoplay/challenge_odds.h"

#include <algorithm>

namespace autoplay {

void ChallengeOdds::Restart() {
    count_ = 0;
    next_ = 0;
}

void ChallengeOdds::BlockDestroyed(double when) {
    times_[next_] = when;
    next_ = (next_ + 1) % kWindow;
    count_ = std::min(count_ + 1, kWindow);
}

double ChallengeOdds::SecondsPerBlock(double now) const {
    if (count_ < kMinBlocks) return 0;
    const double newest = times_[(next_ + kWindow - 1) % kWindow];
    const double oldest = times_[(next_ + kWindow - count_) % kWindow];
    // Six blocks span five gaps: from 10 s to 20 s the pace is 10 / 5 = 2 s.
    const double average = (newest - oldest) / (count_ - 1);
    return std::max(average, now - newest);
}

bool ChallengeOdds::ExpectWin(int target, float startSeconds, double now) const {
    const double pace = SecondsPerBlock(now);
    if (pace <= 0 || target <= 0) return false;
    // The last block needed must fall before the clock, which the earlier blocks lengthened.
    const double clock = static_cast<double>(startSeconds) + (target - 1);
    // Ten blocks from 20 s give a clock of 29 s, so a pace up to 2.32 s passes.
    return target * pace <= kMargin * clock;
}

}  // namespace autoplay
