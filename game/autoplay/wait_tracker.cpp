/*
 * Folds a stream of tired flags into closed waits plus at most one open wait, which began at
 * since_. Times must be zero or more and must not run backwards, since a negative since_ means no
 * wait.
 */
#include "game/autoplay/wait_tracker.h"

#include <algorithm>

namespace autoplay {

// Tired at 10 and 12, rested at 13: one wait of 3 seconds, of which 2 already count after the
// second call.
void WaitTracker::Observe(double time, bool tired) {
    last_ = time;
    if (tired && since_ < 0) {
        since_ = time;
        ++waits_;
    } else if (!tired && since_ >= 0) {
        const double wait = time - since_;
        closedSeconds_ += wait;
        longestClosed_ = std::max(longestClosed_, wait);
        since_ = -1;
    }
}

double WaitTracker::tiredSeconds() const {
    return closedSeconds_ + (since_ >= 0 ? last_ - since_ : 0.0);
}

double WaitTracker::longestWait() const {
    return std::max(longestClosed_, since_ >= 0 ? last_ - since_ : 0.0);
}

double WaitTracker::TiredShare(double playSeconds) const {
    return playSeconds > 0 ? tiredSeconds() / playSeconds : 0.0;
}

}  // namespace autoplay
