#pragma once
// Keeps the accounts of a run and samples the player's progress about once a second of play:
// what rewards credited and purchases spent (from the resources manager's own reports, never
// from differences of balances), the counts of blocks, upgrades, chests and challenge wins, and
// the moments of the milestones.
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/autoplay/progress_sample.h"
#include "game/autoplay/wait_tracker.h"
#include "game/progression/resource_type.h"
#include "game/rewards/resources_manager.h"

namespace autoplay {

class ProgressRecorder : public engine::Component {
public:
    static constexpr double kSampleEvery = 1.0;  // seconds of play

    const std::vector<ProgressSample>& samples() const { return samples_; }
    const std::vector<Milestone>& milestones() const { return milestones_; }
    // Samples now (the last row of a run); nothing when a sample was just taken at this time.
    void SampleNow();
    // Names for the indices the samples hold, from the loaded definitions.
    static ReportNames Names();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    double PlayTime() const;
    ProgressSample Take() const;
    void OnBalance(ResourceType type, ResourcesManager::BalanceChange how, float amount);
    void OnChallengeState(bool running);
    void Mark(MilestoneKind kind, std::string detail = {});
    bool Reached(MilestoneKind kind) const;
    void ObserveWaits();

    engine::Subscriptions subscriptions_;
    std::vector<ProgressSample> samples_;
    std::vector<Milestone> milestones_;
    double startedAt_ = -1;
    double nextSampleAt_ = 0;
    std::array<double, kResourceKinds> credited_{}, spent_{}, overwritten_{};
    int blocks_ = 0, upgrades_ = 0, chests_ = 0, wins_ = 0;
    int challengeLevel_ = -1, winsAtStart_ = 0;
    WaitTracker waits_;
};

}  // namespace autoplay
