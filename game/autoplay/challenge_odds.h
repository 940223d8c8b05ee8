#pragma once
// The bot's guess whether it would win a timed challenge: the pace of its recent blocks against
// a clock that starts at `startSeconds` and gains a second with every block.
#include <array>

namespace autoplay {

class ChallengeOdds {
public:
    static constexpr int kWindow = 12;      // recent blocks the pace is taken over
    static constexpr int kMinBlocks = 6;    // fewer give no pace
    static constexpr double kMargin = 0.8;  // of the clock the guess may use

    // The pace of another block type says nothing about this one.
    void Restart();
    void BlockDestroyed(double when);

    int blocksSeen() const { return count_; }
    // Seconds per block over the window, never less than the time since the last block;
    // 0 before kMinBlocks were seen.
    double SecondsPerBlock(double now) const;
    bool ExpectWin(int target, float startSeconds, double now) const;

private:
    std::array<double, kWindow> times_{};
    int count_ = 0;  // entries held, up to kWindow
    int next_ = 0;   // where the next entry goes
};

}  // namespace autoplay
