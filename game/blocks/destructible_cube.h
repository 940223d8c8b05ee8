#pragma once
// One part of a block: a grid of pooled voxels that loses the voxels round each
// hit and splits off the groups that lose face contact as new falling parts.
// Removal, search and split work is bounded by what a hit reaches; the results
// are those of full scans of the grid.
#include <memory>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "game/blocks/cell_frame.h"
#include "game/blocks/collider_type.h"
#include "game/blocks/i_damage_receiver.h"
#include "game/blocks/voxel_creator.h"
#include "game/blocks/voxel_grid.h"
#include "game/progression/items_data.h"

class PixelMapper;

class DestructibleCube : public engine::Component, public IDamageReceiver {
public:
    int resolution = 5;
    float cubeSize = 1.0f;
    std::shared_ptr<engine::Material> voxelMaterial;
    float voxelGap = 0.05f;
    ColliderType voxelColliderType = ColliderType::Box;
    bool isColliderTrigger = false;
    bool _CanAutoStart = false;
    const ItemsTypes* BlockData = nullptr;
    engine::Ref<::PixelMapper> PixelMapper;
    engine::Ref<engine::Rigidbody> _Rigidbody;
    float destructionRadius = 0.3f;
    std::unique_ptr<VoxelGrid> voxels;  // null before building and after the part ends
    bool initialized = false;
    int minGroupSize = 1;
    bool enableGroupSeparation = true;
    int totalVoxels = 0;
    int remainingVoxels = 0;
    float healthPercentage = 100;
    std::unique_ptr<VoxelCreator> voxelCreator;

    void SetCube(const ItemsTypes* i_Data);
    void SetGlobalData(const ItemsTypes* i_Data) { BlockData = i_Data; }
    void InitializeCube();

    // IDamageReceiver
    float CurrentHealth() const override { return healthPercentage; }
    void TakeDamage(float Damage, glm::vec3 i_HitPos) override;
    engine::Transform& Transform() override { return transform(); }

    void DestroyVoxelsAt(glm::vec3 impactPosition, float radius);
    void DestroyBlock(bool _CanGiveReward);
    void ClearVoxels();
    void CheckIfAllDestroyed();
    // The full split test over the whole grid.
    void CheckForSeparateGroups();
    void RecountRemainingVoxels();
    // Gives back their colliders to the voxels of a built part none of whose voxels has one,
    // and to every voxel of a part down to its last few.
    void KeepHittable();
    // Lets a built part fall, free of its holds, once no two of its voxels touch face to face.
    void FallAwayIfLoose();
    bool fallingAway() const { return fallingAway_; }
    void UpdateHealthPercentage();

    VoxelGrid* GetVoxels() const { return voxels.get(); }
    bool IsInitialized() const { return initialized; }
    // True once every voxel of the part stands (a split part is built from the start).
    bool IsBuilt() const { return built_; }

    float GetDestructionPercentage() const { return 100 - healthPercentage; }
    int getTotalVoxels() const { return totalVoxels; }
    int getRemianingVoxels() const { return remainingVoxels; }

    // Where the cells sit in this part's own frame, and in the world now.
    const CellFrame& localCellFrame() const { return localFrame_; }
    CellFrame WorldCellFrame() const;
    // The removal radius of a hit of `damage`.
    float DamageRadius(float damage) const;
    // The middle of the given cells' voxels, in the world.
    glm::vec3 CalculateGroupCenter(std::span<const int> group) const;

    static constexpr float kFallOutHeight = -5.f;
    // A block is built over a few frames whatever its size; small ones a batch of 50 at a time.
    static constexpr int kBuildFrames = 3;
    static constexpr int kMinBuildBatch = 50;
    static int BuildBatchSize(int resolution);
    // A part down to this share of the block's voxels counts as its last few.
    static constexpr float kLastFewShare = 0.02f;
    int LastFewVoxels() const;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine SpawnVoxels(float s, float o);
    void SplitAfterRemoval();
    // A voxel with all six face neighbours present cannot be seen and is not drawn.
    void RefreshOcclusion(int cell);
    void RevealNeighbours(std::span<const int> emptied);
    void SplitOff(int groupCount);
    DestructibleCube* CreateNewGroupParent(std::span<const int> group);

    CellFrame localFrame_;
    // True while this part is known to hold at most one group of minGroupSize or more,
    // which lets a removal check only what it touched.
    bool oneGroupAtMost_ = true;
    // True once every voxel's hiding follows the six-neighbour rule (after building).
    bool occlusionSettled_ = false;
    bool built_ = false;
    bool fallingAway_ = false;
    bool allHittable_ = false;  // every voxel has its collider on
    // KeepHittable's memory: a cell whose voxel last had an enabled collider, and whether any
    // voxel has a collider at all (learnt while building; without any there is nothing to keep).
    int hittableCell_ = 0;
    bool holdsColliders_ = true;
    std::vector<int> removed_;
};
