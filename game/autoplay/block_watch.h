#pragma once
// Watches the blocks of a run as a player sees them: how long each stood with under 2 % of its
// voxels left (a remainder the player has to hunt for), and how long after a block ended the
// next one first showed.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace autoplay {

class BlockWatch : public engine::Component {
public:
    static constexpr double kRemnantShare = 0.02;
    static constexpr double kNextBlockWithin = 0.3;  // seconds a player should wait at most

    // How long the block in place has stood under the share so far; 0 when it has not.
    double RemnantSeconds() const;
    // The longest such stand of the run, the block in place included, and when it began.
    double LongestRemnantSeconds() const;
    double LongestRemnantBegan() const;
    // The same without the time the player could not throw (tired, or in a menu): how long a
    // remainder withstood a player at it.
    double LongestRemnantAwakeSeconds() const;
    // For every block that ended: the seconds until the next block's first shown frame.
    const std::vector<double>& waitsForNextBlock() const { return waits_; }
    // The same from the moment nothing of the block stood any more, only falling pieces (its
    // held part ended or fell away): the wait as the player sees it.
    const std::vector<double>& waitsAfterTheLastStandingPart() const { return seenWaits_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;

private:
    double Now() const;  // seconds of play since the run began
    static bool CouldThrow();
    void EndStand();

    engine::Subscriptions subscriptions_;
    double startedAt_ = -1;
    double standBegan_ = -1;  // when the block in place fell under the share; -1 if it has not
    double standTired_ = 0;   // seconds of the stand the player could not throw
    double lastSeen_ = 0;
    double longest_ = 0, longestBegan_ = 0, longestAwake_ = 0;
    double endedAt_ = -1;  // when the last block ended, until the next one shows
    double goneAt_ = -1;   // when the block in place stopped standing, until the next one shows
    const void* standing_ = nullptr;  // the block whose held part stands
    std::vector<double> waits_, seenWaits_;
};

// Two lines for the end of a run: the longest stand under the share and the waits for the
// next block.
std::string BlockWatchSummary(const BlockWatch& watch);

}  // namespace autoplay
