#pragma once
// One look at the player's progress, taken about once a second of play, and the moments a
// designer wants to find on the timeline.
#include <array>
#include <string>
#include <vector>

namespace autoplay {

inline constexpr int kResourceKinds = 4;  // Bill, Gems, XP, Power
inline constexpr int kUpgradeKinds = 5;   // the player's upgrade set, by type

struct ProgressSample {
    double time = 0;  // seconds of play since the run began

    std::array<double, kResourceKinds> balance{};
    // Since the run began: what arriving rewards added, what purchases took (positive), and
    // what overwriting a balance changed it by.
    std::array<double, kResourceKinds> credited{};
    std::array<double, kResourceKinds> spent{};
    std::array<double, kResourceKinds> overwritten{};

    int playerLevel = 1;
    double xpBar = 0;
    std::array<int, kUpgradeKinds> upgradeLevel{};

    int weapon = 0;  // index of the selected weapon
    int weaponLevel = 0;
    int weaponCopies = 0;  // of the selected weapon
    int allCopies = 0;     // of every weapon

    int block = 0;  // index of the targeted block type
    int unlockedBlocks = 0;
    double chestFill = 0;  // 1 is a full chest

    double stamina = 0;
    double maxStamina = 0;
    bool powerMode = false;
    double powerMeter = 0;
    bool challengeRunning = false;

    double residentKb = 0;  // the program's resident memory
    int pooledObjects = 0;  // every object the pools hold, in use or free

    // Counted since the run began.
    int blocksDestroyed = 0;
    int upgradesBought = 0;
    int chestsOpened = 0;
    int challengesWon = 0;

    // Since the run began: the share of play spent tired, the separate waits and the longest.
    double tiredShare = 0;
    int waits = 0;
    double longestWait = 0;  // seconds
    // How long the block in place has stood with under 2 % of its voxels left.
    double remnantSeconds = 0;
};

enum class MilestoneKind {
    FirstBlock,
    FirstUpgrade,
    FirstChest,
    FirstPowerMode,
    Unlock,
    ChallengeWon
};

struct Milestone {
    double time = 0;
    MilestoneKind kind = MilestoneKind::FirstBlock;
    std::string detail;  // what was bought, won or unlocked
};

// Names for the indices a sample holds.
struct ReportNames {
    std::vector<std::string> weapons;
    std::vector<std::string> blocks;
    std::array<std::string, kUpgradeKinds> upgrades;
};

}  // namespace autoplay
