/*
 * Times two things from frame to frame: stands, during which few of a block's voxels are left, and
 * the waits between one block and the next. LateUpdate opens a stand, and EndStand closes it when
 * the block is destroyed, the block type changes or a fuller block is seen. Times count from
 * Start, and -1 marks a moment that is not pending. The longest-stand getters include a stand
 * still open, so a run may end in the middle of one.
 */
#include "game/autoplay/block_watch.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "game/blocks/cube_spawner.h"
#include "game/blocks/destructible_cube.h"
#include "game/foundation/game_manager.h"
#include "game/player/player.h"

namespace autoplay {

double BlockWatch::Now() const {
    const double now = engine::Engine::Current().time().time;
    return startedAt_ < 0 ? 0.0 : std::max(now - startedAt_, 0.0);
}

void BlockWatch::Start() {
    startedAt_ = engine::Engine::Current().time().time;
}

double BlockWatch::RemnantSeconds() const {
    return standBegan_ < 0 ? 0.0 : Now() - standBegan_;
}

double BlockWatch::LongestRemnantSeconds() const {
    return std::max(longest_, RemnantSeconds());
}

// Strictly greater, as in EndStand: when two stands are equally long, the earlier one keeps its
// place.
double BlockWatch::LongestRemnantBegan() const {
    return RemnantSeconds() > longest_ ? standBegan_ : longestBegan_;
}

// With no stand open, standTired_ may still hold the last stand's value; the difference is then
// zero or negative, and max drops it.
double BlockWatch::LongestRemnantAwakeSeconds() const {
    return std::max(longestAwake_, RemnantSeconds() - standTired_);
}

void BlockWatch::OnEnable() {
    subscriptions_.Add(CubeSpawner::OnBlockDestroyed, [this] {
        EndStand();
        endedAt_ = Now();
    });
    // A new target clears the block in place without paying for it.
    subscriptions_.Add(CubeSpawner::OnBlockTypeChanged, [this] { EndStand(); });
}

bool BlockWatch::CouldThrow() {
    // Tired, or away in a menu screen (the game is paused meanwhile).
    if (!Player::IsInstanceNull() && Player::Instance()->PlayerStates() == ePlayerStates::Tired)
        return false;
    return GameManager::IsInstanceNull() ||
           GameManager::Instance()->GameState() != GameStates::Paused;
}

void BlockWatch::OnDisable() {
    subscriptions_.Reset();
}

// Does nothing when no stand is open, so the events and LateUpdate can each call it without
// counting a stand twice.
void BlockWatch::EndStand() {
    if (standBegan_ < 0) return;
    const double stood = Now() - standBegan_;
    if (stood > longest_) {
        longest_ = stood;
        longestBegan_ = standBegan_;
    }
    // Kept apart from the plain record, as another stand may hold it. One of 10 s with 8 tired and
    // one of 6 s with 1 tired leave longest_ at 10 and longestAwake_ at 5.
    longestAwake_ = std::max(longestAwake_, stood - standTired_);
    standBegan_ = -1;
}

void BlockWatch::LateUpdate() {
    if (CubeSpawner::IsInstanceNull()) return;
    const CubeSpawner& spawner = *CubeSpawner::Instance();
    // Every part of a block carries the whole block's count as its total.
    long long left = 0, total = 0;
    for (const auto& ref : spawner._AllDestructableParts)
        if (const DestructibleCube* part = ref.get()) {
            left += part->remainingVoxels;
            total = std::max<long long>(total, part->totalVoxels);
        }
    // What is left is summed over the parts, but the total is taken once. For a block of 1000,
    // parts with 12 and 7 left give 19, which is under 20 and a remnant; exactly 20 is not.
    const bool remnant =
        left > 0 && static_cast<double>(left) < kRemnantShare * static_cast<double>(total);
    const double now = Now();
    if (remnant && standBegan_ < 0) {
        standBegan_ = now;
        standTired_ = 0;
    } else if (standBegan_ >= 0 && !CouldThrow()) {
        // The whole time since the previous LateUpdate counts as tired, judged by the state in
        // this frame.
        standTired_ += now - lastSeen_;
    }
    lastSeen_ = now;
    // With nothing left the stand stays open here; the destroyed or type-changed event closes it.
    if (!remnant && left > 0) EndStand();
    // Its voxels show from the frame their building ends; this runs after that frame's routines.
    const DestructibleCube* current = spawner.CurrentBlock();
    const bool stands = current && current->IsBuilt() && current->GetVoxels() &&
                        current->GetVoxels()->count() > 0 && !current->fallingAway();
    // Set once per gap, so later frames without a standing block do not move the start of the
    // wait.
    if (!stands && standing_ && goneAt_ < 0) goneAt_ = now;
    if (endedAt_ >= 0 && current && current->IsBuilt()) {
        waits_.push_back(now - endedAt_);
        endedAt_ = -1;
    }
    // A block gone at 12.0 s with the next one standing at 12.25 s records 0.25; a swap with no
    // empty frame between records nothing.
    if (stands && current != standing_) {
        if (goneAt_ >= 0) seenWaits_.push_back(now - goneAt_);
        goneAt_ = -1;
    }
    // A fallen block that is still current keeps its pointer, so it is not taken for the next one.
    // The pointer is only compared, never followed, so it may outlive the block.
    standing_ = stands ? current : (current == standing_ ? standing_ : nullptr);
}

std::string BlockWatchSummary(const BlockWatch& watch) {
    std::string out;
    const double longest = watch.LongestRemnantSeconds();
    if (longest > 0)
        out += fmt::format(
            "longest stand with under {:g} % of a block's voxels left: {:.1f} s (from {:.1f} s); "
            "while the player could throw: {:.1f} s\n",
            BlockWatch::kRemnantShare * 100, longest, watch.LongestRemnantBegan(),
            watch.LongestRemnantAwakeSeconds());
    else
        out += fmt::format("no block stood with under {:g} % of its voxels left\n",
                           BlockWatch::kRemnantShare * 100);
    // Takes its own copy, because sorting would otherwise disturb the order in which the watch
    // recorded the waits.
    auto waitLine = [&out](std::vector<double> waits, const char* after) {
        if (waits.empty()) return;
        std::sort(waits.begin(), waits.end());
        const auto slow = std::count_if(waits.begin(), waits.end(),
                                        [](double w) { return w > BlockWatch::kNextBlockWithin; });
        // An even count gives the upper of the two middle values: 0.1, 0.2, 0.3, 0.4 has a median
        // of 0.3.
        out += fmt::format(
            "next block shown {}: median {:.3f} s, longest {:.3f} s ({} blocks, {} after more "
            "than {:g} s)\n",
            after, waits[waits.size() / 2], waits.back(), waits.size(), slow,
            BlockWatch::kNextBlockWithin);
    };
    waitLine(watch.waitsForNextBlock(), "after a block's end");
    waitLine(watch.waitsAfterTheLastStandingPart(), "after the last standing part went");
    return out;
}

}  // namespace autoplay
