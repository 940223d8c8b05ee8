#pragma once
// The block loop: places a block of the targeted type, keeps its live parts,
// totals their health, pays the block when its last part ends and places the
// next; and the power-mode meter that every hit charges.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object_template.h"
#include "engine/ui/slider.h"
#include "game/foundation/singleton.h"

class DestructibleCube;
struct ItemsTypes;

class CubeSpawner : public Singleton<CubeSpawner> {
public:
    static inline engine::Event<> OnBlockDestroyed;
    static inline engine::Event<> OnBlockTypeChanged;

    const engine::ObjectTemplate* _VoxlandBlock = nullptr;
    std::vector<engine::Ref<DestructibleCube>> _AllDestructableParts;
    int _TargetLevel = 0;
    float healthPercentage = 0;
    engine::Ref<engine::ui::Slider> _PowerModeSlider;
    float _PowerModeDeplite = 10;

    float _HealthPercentage() const { return healthPercentage; }

    void SetNewTarget(int i_TargetLevel);
    void AddNewGroupPart(DestructibleCube* i_TargetGroup);
    void RemoveGroupPart(DestructibleCube* i_TargetGroup, bool _CanGiveReward);
    void updateHealthPercentage();
    void AddPowerMode();
    void OnBlockHit() { AddPowerMode(); }
    void spawnNewBlock();
    void BlockDestroyed();
    void InitializePowerMode();
    void updatePowerMode();

    // The definition of the block type now targeted.
    const ItemsTypes* TargetDefinition() const;
    // The block placed last (its first part), while it lives.
    DestructibleCube* CurrentBlock() const;
    bool clearing() const { return clearing_; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine ClearForNewTarget(int level);

    engine::Ref<DestructibleCube> currentBlock_;
    // Parts whose destruction is already scheduled: one destruction each, however often they end.
    std::vector<engine::Handle> leaving_;
    engine::RoutineHandle clearRoutine_;
    bool clearing_ = false;
};
