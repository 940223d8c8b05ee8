/*
 * Puts a run into lines of text: the totals from the last sample, the milestones sorted by time,
 * then the firsts that never came. `MilestoneLabel` holds the wording of each kind, so a new kind
 * needs its case there.
 */
#include "game/autoplay/milestone_summary.h"

#include <algorithm>

#include <fmt/format.h>

namespace autoplay {
namespace {

// Zero takes the plural: "0 chests opened", "1 chest opened".
std::string Plural(int n, const char* one, const char* many) {
    return fmt::format("{} {}", n, n == 1 ? one : many);
}

std::string WithDetail(const char* text, const std::string& detail) {
    return detail.empty() ? std::string(text) : fmt::format("{} ({})", text, detail);
}

}  // namespace

std::string MilestoneLabel(const Milestone& m) {
    switch (m.kind) {
        case MilestoneKind::FirstBlock:
            return WithDetail("first block destroyed", m.detail);
        case MilestoneKind::FirstUpgrade:
            return WithDetail("first upgrade bought", m.detail);
        case MilestoneKind::FirstChest:
            return WithDetail("first chest opened", m.detail);
        case MilestoneKind::FirstPowerMode:
            return "first power mode";
        case MilestoneKind::Unlock:
            return m.detail + " unlocked";
        case MilestoneKind::ChallengeWon:
            return "challenge won on " + m.detail;
    }
    // With no default case, a compiler that checks enum switches can point out a kind without a
    // label. A value outside the enum ends up here.
    return m.detail;
}

std::string MilestoneSummary(const std::vector<Milestone>& milestones, const ProgressSample& last) {
    std::string out =
        fmt::format("autoplay: {:.1f} s played: {}, {}, {}, {}\n", last.time,
                    Plural(last.blocksDestroyed, "block destroyed", "blocks destroyed"),
                    Plural(last.upgradesBought, "upgrade bought", "upgrades bought"),
                    Plural(last.chestsOpened, "chest opened", "chests opened"),
                    Plural(last.challengesWon, "challenge won", "challenges won"));
    // Sorting pointers leaves the caller's list as it is, and the stable sort keeps milestones of
    // one moment in recorded order.
    std::vector<const Milestone*> ordered;
    for (const Milestone& m : milestones) ordered.push_back(&m);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Milestone* a, const Milestone* b) { return a->time < b->time; });
    for (const Milestone* m : ordered) {
        // The detail goes after the time, so the time is where the eye expects it.
        Milestone bare = *m;
        bare.detail.clear();
        // These kinds read whole without their detail, giving "first chest opened at 12.3 s
        // (Hammer)". An unlock or a win has the detail inside its phrase, and clearing it would
        // leave just " unlocked".
        const bool trailing = m->kind == MilestoneKind::FirstUpgrade ||
                              m->kind == MilestoneKind::FirstChest ||
                              m->kind == MilestoneKind::FirstBlock;
        const std::string label = trailing ? MilestoneLabel(bare) : MilestoneLabel(*m);
        out += fmt::format("{} at {:.1f} s", label, m->time);
        if (trailing && !m->detail.empty()) out += fmt::format(" ({})", m->detail);
        out += '\n';
    }
    auto reached = [&](MilestoneKind kind) {
        return std::any_of(milestones.begin(), milestones.end(),
                           [kind](const Milestone& m) { return m.kind == kind; });
    };
    // A kind listed here gets a line when it is missing; power mode and unlocks pass in silence.
    const std::pair<MilestoneKind, const char*> expected[] = {
        {MilestoneKind::FirstBlock, "no block destroyed"},
        {MilestoneKind::FirstUpgrade, "no upgrade bought"},
        {MilestoneKind::FirstChest, "no chest opened"},
        {MilestoneKind::ChallengeWon, "no challenge won"},
    };
    for (const auto& [kind, text] : expected)
        if (!reached(kind)) out += fmt::format("{} in {:.1f} s\n", text, last.time);
    return out;
}

}  // namespace autoplay
