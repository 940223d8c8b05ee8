#pragma once
// How long the player stood tired, unable to throw: the time in all, the number of separate
// waits and the longest of them. Fed once a frame with whether the player is tired now.
namespace autoplay {

class WaitTracker {
public:
    void Observe(double time, bool tired);

    // Each counts a wait still under way up to the last observation.
    double tiredSeconds() const;
    double longestWait() const;
    int waits() const { return waits_; }
    // Tired seconds over `playSeconds`; 0 for no play.
    double TiredShare(double playSeconds) const;

private:
    double last_ = 0;
    double since_ = -1;  // start of the wait under way; negative when there is none
    double closedSeconds_ = 0;
    double longestClosed_ = 0;
    int waits_ = 0;
};

}  // namespace autoplay
