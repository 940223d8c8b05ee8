/*
 * Keeps a block in play: it places one, tracks the parts in _AllDestructableParts, pays out when
 * the last part goes and places the next. The target level picks the block's definition. Parts
 * enter the list through AddNewGroupPart and leave it through RemoveGroupPart or, without pay,
 * through ClearForNewTarget. The spawner also runs the power meter, which AddPowerMode fills and
 * power mode drains.
 */
#include "game/blocks/cube_spawner.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tweens.h"
#include "game/blocks/block_entrance.h"
#include "game/blocks/destructible_cube.h"
#include "game/foundation/data_manager.h"
#include "game/foundation/game_config.h"
#include "game/persistence/storage_manager.h"
#include "game/player/player.h"
#include "game/progression/items_data.h"
#include "game/rewards/reward.h"
#include "game/ui/hud_manager.h"

namespace {

Player* ThePlayer() {
    return Player::Instance();
}

}  // namespace

DestructibleCube* CubeSpawner::CurrentBlock() const {
    return currentBlock_.get();
}

// The saved level must be in place before the spawn, which reads it through TargetDefinition.
// Listeners are told last, after the block is placed.
void CubeSpawner::OnEnable() {
    ThePlayer()->PlayerIdle();
    _TargetLevel = StorageManager::Instance()->TargetBlockLevel();
    spawnNewBlock();
    InitializePowerMode();
    OnBlockTypeChanged.Raise();
}

const ItemsTypes* CubeSpawner::TargetDefinition() const {
    const ItemsData* items = DataManager::GetItemsData();
    if (!items || items->TotalItems() <= 0) return nullptr;
    const int total = items->TotalItems();
    // Wraps the level into the list, negative ones too: of 5 items, level 7 gives index 2 and
    // level -1 gives 4.
    return items->GetItemFromIndex(((_TargetLevel % total) + total) % total);
}

void CubeSpawner::spawnNewBlock() {
    if (!_VoxlandBlock) {
        engine::Log::Error("CubeSpawner: no block template to place");
        return;
    }
    const ItemsData* items = DataManager::GetItemsData();
    const ItemsTypes* definition = TargetDefinition();
    // A definition also proves that items is set and not empty, which the division by total
    // further down relies on.
    if (!definition) {
        engine::Log::Error("CubeSpawner: there are no block definitions to choose from");
        return;
    }
    engine::GameObject* block = engine::Instantiate(*_VoxlandBlock);
    DestructibleCube* cube = block->GetComponent<DestructibleCube>();
    currentBlock_ = cube;
    if (cube) cube->SetCube(definition);
    block->transform().SetPositionAndRotation(transform().position(), transform().rotation());
    // Listed at once, not at its first frame: a clearing started in this frame must see it.
    if (cube) AddNewGroupPart(cube);
    // Comes after the placing above, which would otherwise undo the drop that Enter makes.
    if (auto* entrance = block->GetComponent<BlockEntrance>())
        entrance->Enter(transform().position());

    const int total = items->TotalItems();
    engine::Ref<CubeSpawner> self = this;
    // The target is read when the half second is over, so a change made meanwhile shows the new
    // name. Index 0 is labelled 1.
    engine::Tween::DelayedCall(
        0.5f,
        [self, total] {
            if (!self) return;
            const ItemsTypes* d = self->TargetDefinition();
            if (BlockHealthBar* bar = HudManager::Instance()->GetBlockHealthBar(); bar && d)
                bar->InitalizedHealthBar(
                    std::to_string(((self->_TargetLevel % total) + total) % total + 1) + ". " +
                    d->name);
        })
        .SetUpdate(true)
        .SetTarget(this);
    engine::Tween::DelayedCall(2.f,
                               [self] {
                                   if (self) ThePlayer()->PlayerIdle();
                               })
        .SetUpdate(true)
        .SetTarget(this);
}

// A part is listed once, and never after it has ended: one that ends before its first frame
// would otherwise come back and keep the list from ever emptying.
void CubeSpawner::AddNewGroupPart(DestructibleCube* part) {
    if (!part) return;
    if (std::find(leaving_.begin(), leaving_.end(), part->gameObject().handle()) != leaving_.end())
        return;
    for (const engine::Ref<DestructibleCube>& listed : _AllDestructableParts)
        if (listed.get() == part) return;
    _AllDestructableParts.emplace_back(part);
}

// Takes a part off the list, pays and places the next block if it was the last, and schedules the
// object's destruction. An unlisted part is still destroyed, but without pay.
void CubeSpawner::RemoveGroupPart(DestructibleCube* part, bool _CanGiveReward) {
    if (!part) return;
    auto it =
        std::find_if(_AllDestructableParts.begin(), _AllDestructableParts.end(),
                     [part](const engine::Ref<DestructibleCube>& r) { return r.get() == part; });
    const bool wasListed = it != _AllDestructableParts.end();
    if (wasListed) _AllDestructableParts.erase(it);
    // Only the removal that empties the list pays: a part reported again while it
    // waits for its destruction must not pay the block a second time.
    if (wasListed && _AllDestructableParts.empty() && _CanGiveReward) {
        // Without block data the reward is 0 XP and 10 icons of 1 bill. A Bill amount of 250 makes
        // 10 icons of 25.
        float xp = 0, billPerIcon = 1;
        if (part->BlockData)
            for (const ResourceToReceive& r : part->BlockData->resourcesToRecive) {
                if (r.resourceType == ResourceType::XP) xp = r.resourceAmount;
                if (r.resourceType == ResourceType::Bill) billPerIcon = r.resourceAmount / 10.f;
            }
        Reward::SendReward(ResourceType::Bill, static_cast<int>(billPerIcon), 10,
                           part->transform().position(), true, true);
        Reward::SendReward(ResourceType::XP, static_cast<int>(xp), 1, glm::vec3(0.f), true, true);
        BlockDestroyed();
    }
    const engine::Handle h = part->gameObject().handle();
    // A second report ends here, so the destruction is scheduled once; leaving_ also keeps
    // AddNewGroupPart from listing the part again.
    if (std::find(leaving_.begin(), leaving_.end(), h) != leaving_.end()) return;
    leaving_.push_back(h);
    engine::Ref<engine::GameObject> doomed = &part->gameObject();
    engine::Tween::DelayedCall(engine::Random::Range(0.1f, 0.35f), [doomed] {
        if (doomed) engine::Destroy(doomed.get());
    }).SetUpdate(true);
}

// The next block is placed first, so listeners of the event find it as the current one.
void CubeSpawner::BlockDestroyed() {
    spawnNewBlock();
    ThePlayer()->PlayerHappy();
    OnBlockDestroyed.Raise();
}

// Weighs parts by their voxels: 300 left of 400 and 50 of 100 make 70 %, not the mean of 75 and
// 50. With nothing listed the health is 0.
void CubeSpawner::updateHealthPercentage() {
    long long s = 0, t = 0;
    for (auto& ref : _AllDestructableParts)
        if (DestructibleCube* p = ref.get()) {
            s += p->remainingVoxels;
            t += p->totalVoxels;
        }
    healthPercentage = t > 0 ? static_cast<float>(s) / static_cast<float>(t) * 100.f : 0.f;
    if (!HudManager::IsInstanceNull())
        if (BlockHealthBar* bar = HudManager::Instance()->GetBlockHealthBar())
            bar->UpdateCubeHealthBar();
}

// A clearing still running is dropped: the new one clears what is left and places the block.
void CubeSpawner::SetNewTarget(int i_TargetLevel) {
    if (clearing_) StopRoutine(clearRoutine_);
    clearRoutine_ = StartRoutine(ClearForNewTarget(i_TargetLevel));
}

// Saves and announces the new level first, then breaks the old parts one per frame and spawns once
// the list is empty.
engine::Routine CubeSpawner::ClearForNewTarget(int level) {
    clearing_ = true;
    _TargetLevel = level;
    StorageManager::Instance()->SetTargetBlockLevel(level);
    OnBlockTypeChanged.Raise();
    while (!_AllDestructableParts.empty()) {
        engine::Ref<DestructibleCube> first = _AllDestructableParts.front();
        // Off the list before it breaks, so a report to RemoveGroupPart finds it unlisted and
        // neither pays nor spawns a block.
        _AllDestructableParts.erase(_AllDestructableParts.begin());
        if (DestructibleCube* part = first.get()) part->DestroyBlock(false);
        co_await engine::NextFrame();
    }
    _AllDestructableParts.clear();
    spawnNewBlock();
    clearing_ = false;
}

void CubeSpawner::InitializePowerMode() {
    if (_PowerModeSlider) _PowerModeSlider->SetMaxValue(100);
}

// Adds one hit's worth to the meter, divided by the saved PlayerSuperPowerMode value: 10 over 4
// adds 2.5. Hits during power mode add nothing and leave the meter to drain.
void CubeSpawner::AddPowerMode() {
    if (ThePlayer()->PlayerStates() == ePlayerStates::PowerMode) return;
    engine::ui::Slider* meter = _PowerModeSlider.get();
    if (!meter) return;
    GameConfig* config = GameConfig::Instance();
    const float perHit = config ? config->CharacterSettings.PlayerSuperPowerMode : 0.f;
    const float gain =
        perHit / static_cast<float>(StorageManager::Instance()->PlayerSuperPowerMode());
    engine::Ref<engine::ui::Slider> ref = meter;
    // Fullness is checked when the slide ends, so power mode starts with the meter seen full. The
    // meter may be gone by then, hence the Ref.
    engine::ui::DoValue(*meter, meter->value() + gain, 0.2f).OnComplete([ref] {
        if (ref && ref->value() >= ref->maxValue()) ThePlayer()->PlayPowerMode();
    });
}

void CubeSpawner::updatePowerMode() {
    if (ThePlayer()->PlayerStates() != ePlayerStates::PowerMode) return;
    engine::ui::Slider* meter = _PowerModeSlider.get();
    if (!meter) return;
    // _PowerModeDeplite is in units per second: at 20, a full meter of 100 lasts 5 seconds.
    meter->SetValue(meter->value() - engine::Time::deltaTime() * _PowerModeDeplite);
    if (meter->value() <= 0) ThePlayer()->StopPowerMode();
}

void CubeSpawner::Update() {
    updatePowerMode();
}
