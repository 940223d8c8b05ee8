/*
 * Gathers a run's figures in two ways: event handlers keep totals as things happen, and about once
 * a second `Take` reads the rest from the live singletons, the preferences and the loaded
 * definitions. Samples and milestones share one clock, the play time since `Start`, so they can be
 * laid over each other. Waits are observed every frame, because one may begin and end between two
 * samples.
 */
#include "game/autoplay/progress_recorder.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "engine/platform/process_memory.h"
#include "engine/prefs/prefs.h"
#include "game/autoplay/block_watch.h"
#include "game/blocks/cube_spawner.h"
#include "game/challenges/timer_challenge.h"
#include "game/foundation/data_manager.h"
#include "game/persistence/storage_manager.h"
#include "game/player/player.h"
#include "game/progression/enum_names.h"
#include "game/progression/items_data.h"
#include "game/progression/power_data.h"
#include "game/progression/power_upgrade_events.h"
#include "game/progression/weapon_data.h"
#include "game/services/pool_manager.h"

namespace autoplay {
namespace {

double GameTime() {
    return engine::Engine::Current().time().time;
}

// Brings any index into 0..total-1: with five entries 7 becomes 2 and -1 becomes 4, as the added
// total lifts the negative remainder that % leaves. An empty list gives 0, so callers check for
// that before indexing.
int Wrapped(int index, int total) {
    return total > 0 ? ((index % total) + total) % total : 0;
}

}  // namespace

// Weapons and blocks keep the order of their definitions, the same order `Take` counts its indices
// in. Definitions that are not loaded leave their list empty.
ReportNames ProgressRecorder::Names() {
    ReportNames names;
    if (const WeaponData* weapons = DataManager::GetWeaponData())
        for (const WeaponTypes& w : weapons->Items) names.weapons.push_back(w.name);
    if (const ItemsData* items = DataManager::GetItemsData())
        for (const ItemsTypes& b : items->Items) names.blocks.push_back(b.name);
    for (const auto& row : kPowerPropertyTypeNames) {
        const int i = static_cast<int>(row.value);
        // Placed by the type's value, not by its position in the table; a type outside the range
        // is skipped and a gap stays an empty string.
        if (i >= 0 && i < kUpgradeKinds) names.upgrades[i] = std::string(row.name);
    }
    return names;
}

// Counters go up with every event, while `Reached` lets only the first one make a milestone. The
// handlers capture `this`, so they must not outlive the component.
void ProgressRecorder::OnEnable() {
    subscriptions_.Add(ResourcesManager::OnBalanceChanged,
                       [this](ResourceType type, ResourcesManager::BalanceChange how,
                              float amount) { OnBalance(type, how, amount); });
    subscriptions_.Add(CubeSpawner::OnBlockDestroyed, [this] {
        ++blocks_;
        if (!Reached(MilestoneKind::FirstBlock)) Mark(MilestoneKind::FirstBlock);
    });
    subscriptions_.Add(
        PowerUpgradeEvents::OnPropertyUpgraded,
        [this](const void*, const PowerUpgradeEventArgs& args) {
            ++upgrades_;
            if (!Reached(MilestoneKind::FirstUpgrade))
                Mark(MilestoneKind::FirstUpgrade,
                     NameOrNumber(kPowerPropertyTypeNames, args.UpgradedPropertyType));
        });
    // A chest pays with a weapon copy, and nothing else adds one.
    subscriptions_.Add(WeaponData::OnItemAdded, [this](eWeaponType weapon) {
        ++chests_;
        if (!Reached(MilestoneKind::FirstChest))
            Mark(MilestoneKind::FirstChest, NameOrNumber(kWeaponTypeNames, weapon));
    });
    // No `Reached` test here: each unlock is a milestone of its own.
    subscriptions_.Add(ItemsData::OnItemUnlock, [this](ItemType block) {
        Mark(MilestoneKind::Unlock, NameOrNumber(kItemTypeNames, block));
    });
    subscriptions_.Add(Player::OnPowerModeActivated, [this] {
        if (!Reached(MilestoneKind::FirstPowerMode)) Mark(MilestoneKind::FirstPowerMode);
    });
    subscriptions_.Add(TimerChallenge::OnChallegedStateChanged,
                       [this](bool running) { OnChallengeState(running); });
}

void ProgressRecorder::OnDisable() {
    subscriptions_.Reset();
}

// The start time is set before sampling, since `PlayTime` reads 0 until then. The first row is
// therefore at 0 s and the next is due at 1 s.
void ProgressRecorder::Start() {
    startedAt_ = GameTime();
    SampleNow();
    nextSampleAt_ = PlayTime() + kSampleEvery;
}

void ProgressRecorder::Update() {
    ObserveWaits();
    // The tiny allowance keeps a rounding error in the subtraction from putting a due sample off
    // by a frame.
    if (PlayTime() + 1e-9 < nextSampleAt_) return;
    SampleNow();
    // Counted from the due time, not from now, so lateness does not add up: a sample due at 1 s
    // but taken at 1.02 s leaves the next at 2 s. After a long frame the missed samples follow one
    // per frame.
    nextSampleAt_ += kSampleEvery;
}

double ProgressRecorder::PlayTime() const {
    return startedAt_ < 0 ? 0.0 : std::max(GameTime() - startedAt_, 0.0);
}

void ProgressRecorder::SampleNow() {
    ObserveWaits();
    ProgressSample s = Take();
    // A closing sample in the same frame as a regular one replaces that row with the newer values,
    // so the moment does not appear twice.
    if (!samples_.empty() && samples_.back().time >= s.time) {
        samples_.back() = std::move(s);
        return;
    }
    samples_.push_back(std::move(s));
}

void ProgressRecorder::OnBalance(ResourceType type, ResourcesManager::BalanceChange how,
                                 float amount) {
    const int k = static_cast<int>(type);
    if (k < 0 || k >= kResourceKinds) return;
    // Reports of +100 added, -30 removed and +5 set give 100, 30 and 5; the net change is credited
    // - spent + overwritten = 75.
    switch (how) {
        case ResourcesManager::BalanceChange::Added:
            credited_[k] += amount;
            break;
        case ResourcesManager::BalanceChange::Removed:
            spent_[k] -= amount;  // reported as a negative change
            break;
        case ResourcesManager::BalanceChange::Set:
            overwritten_[k] += amount;
            break;
    }
}

// Tells a win by comparing the stored win count of the block at the start and at the stop. The win
// must be stored before the stop is announced, or it goes uncounted. The level is kept from the
// start, so a target that changes meanwhile does not switch the key being compared.
void ProgressRecorder::OnChallengeState(bool running) {
    if (TimerChallenge::IsInstanceNull() || StorageManager::IsInstanceNull()) return;
    if (running) {
        challengeLevel_ = StorageManager::Instance()->TargetBlockLevel();
        winsAtStart_ = engine::Prefs::GetInt(TimerChallenge::BlockChallengeKey(challengeLevel_), 0);
        return;
    }
    if (challengeLevel_ < 0) return;  // the stop the challenge announces when it wakes
    const int wins = engine::Prefs::GetInt(TimerChallenge::BlockChallengeKey(challengeLevel_), 0);
    if (wins > winsAtStart_) {
        ++wins_;
        std::string block = std::to_string(challengeLevel_);
        // Levels may run past the list of blocks and then wrap: level 7 of five types is named
        // after entry 2. Without definitions the number itself stands in.
        if (const ItemsData* items = DataManager::GetItemsData(); items && items->TotalItems() > 0)
            block = items->Items[Wrapped(challengeLevel_, items->TotalItems())].name;
        Mark(MilestoneKind::ChallengeWon, block);
    }
    // Back to no challenge, so that a second stop in a row counts nothing.
    challengeLevel_ = -1;
}

void ProgressRecorder::Mark(MilestoneKind kind, std::string detail) {
    milestones_.push_back({PlayTime(), kind, std::move(detail)});
}

// Runs from both `Update` and `SampleNow`, so the tracker can be told the same time twice in a
// frame. With no player the moment counts as not tired.
void ProgressRecorder::ObserveWaits() {
    const bool tired =
        !Player::IsInstanceNull() && Player::Instance()->PlayerStates() == ePlayerStates::Tired;
    waits_.Observe(PlayTime(), tired);
}

bool ProgressRecorder::Reached(MilestoneKind kind) const {
    return std::any_of(milestones_.begin(), milestones_.end(),
                       [kind](const Milestone& m) { return m.kind == kind; });
}

// Whatever is absent, be it a singleton, a definition or a component, leaves its fields at their
// defaults, so a sample can be taken at any moment.
ProgressSample ProgressRecorder::Take() const {
    ProgressSample s;
    s.time = PlayTime();
    for (int k = 0; k < kResourceKinds; ++k)
        s.balance[k] = ResourcesManager::AvailableAmount(static_cast<ResourceType>(k));
    s.credited = credited_;
    s.spent = spent_;
    s.overwritten = overwritten_;
    if (auto resident = engine::ResidentBytes())
        s.residentKb = static_cast<double>(*resident) / 1024.0;
    if (!PoolManager::IsInstanceNull())
        for (const auto& [kind, pool] : PoolManager::Instance()->AllPools)
            s.pooledObjects += static_cast<int>(pool.size());
    if (!StorageManager::IsInstanceNull()) {
        const StorageManager& store = *StorageManager::Instance();
        s.playerLevel = store.PlayerLvl();
        s.xpBar = store.XpSliderValue();
        s.chestFill = store.ChestOpenPercentage();
        s.block = store.TargetBlockLevel();
    }
    if (const PowerData* power = DataManager::GetPowerData()) {
        for (const auto& entry : power->upgradeData.properties) {
            const int i = static_cast<int>(entry.type);
            if (i >= 0 && i < kUpgradeKinds) s.upgradeLevel[i] = entry.property.CurrentLevel();
        }
    }
    if (const WeaponData* weapons = DataManager::GetWeaponData()) {
        const WeaponTypes* selected = weapons->GetSelectedWeapon();
        for (size_t i = 0; i < weapons->Items.size(); ++i) {
            const WeaponTypes& w = weapons->Items[i];
            // The stored count: the game's accessor would unlock the weapon as it reads.
            const int copies = engine::Prefs::GetInt(w.AmountKey(), 0);
            s.allCopies += copies;
            // Compared by address, so `selected` has to point into `Items`; a pointer to a copy
            // would match nothing and leave the weapon fields at zero.
            if (&w != selected) continue;
            s.weapon = static_cast<int>(i);
            s.weaponLevel = w.PowerMulitplier.CurrentLevel();
            s.weaponCopies = copies;
        }
    }
    if (const ItemsData* items = DataManager::GetItemsData()) {
        // Turns the raw level read from the store above into an index into the block names, so it
        // has to come after that read.
        s.block = Wrapped(s.block, items->TotalItems());
        for (const ItemsTypes& b : items->Items) s.unlockedBlocks += b.isUnlocked() ? 1 : 0;
    }
    if (!Player::IsInstanceNull()) {
        const Player& player = *Player::Instance();
        s.stamina = player._PlayerAttack.currentStamina;
        s.maxStamina = player._PlayerAttack.maxStamina;
        s.powerMode = player.PlayerStates() == ePlayerStates::PowerMode;
    }
    if (!CubeSpawner::IsInstanceNull())
        if (const engine::ui::Slider* meter = CubeSpawner::Instance()->_PowerModeSlider.get())
            s.powerMeter = meter->value();
    s.challengeRunning =
        !TimerChallenge::IsInstanceNull() && TimerChallenge::Instance()->IsInChallengeMode();
    s.blocksDestroyed = blocks_;
    s.upgradesBought = upgrades_;
    s.chestsOpened = chests_;
    s.challengesWon = wins_;
    // The share is taken over `s.time`, which `SampleNow` has just observed up to.
    s.tiredShare = waits_.TiredShare(s.time);
    s.waits = waits_.waits();
    s.longestWait = waits_.longestWait();
    if (const BlockWatch* watch = GetComponent<BlockWatch>())
        s.remnantSeconds = watch->RemnantSeconds();
    return s;
}

}  // namespace autoplay
