#include "game/blocks/destructible_cube.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/blocks/cube_spawner.h"
#include "game/blocks/pixel_mapper.h"
#include "game/blocks/voxel_component.h"
#include "game/blocks/voxel_destroyer.h"
#include "game/blocks/voxel_groups.h"
#include "game/blocks/voxel_search.h"
#include "game/camera/camera_manager.h"
#include "game/foundation/game_config.h"
#include "game/player/damage_effect.h"
#include "game/services/core_loop_sounds.h"
#include "game/services/haptic_manager.h"
#include "game/services/pool_manager.h"

namespace {

void SetOccluded(VoxelComponent* voxel, bool occluded) {
    if (voxel && voxel->renderer) voxel->renderer->SetOccluded(occluded);
}

// One finder serves every part: all of them run on the main thread, one hit at a time.
VoxelGroupFinder& Finder() {
    static VoxelGroupFinder finder;
    return finder;
}

// The group being split off; one split at a time.
struct Gathered {
    VoxelOccupancy cells;              // the group's cells, to visit them in scan order
    std::vector<glm::vec3> positions;  // by cell
    std::vector<engine::Transform*> transforms;
    std::vector<engine::Rigidbody*> bodies;
};
Gathered& Gather() {
    static Gathered gathered;
    return gathered;
}

// The mean of the voxels' world positions, summed in the group's order so that a new part lands
// on the same spot to the last bit however the positions were read.
template <class PositionOf>
glm::vec3 MeanPosition(std::span<const int> group, PositionOf positionOf) {
    glm::vec3 sum(0.f);
    for (int i : group) sum += positionOf(i);
    return group.empty() ? sum : sum / static_cast<float>(group.size());
}

CubeSpawner* Spawner() {
    return CubeSpawner::IsInstanceNull() ? nullptr : CubeSpawner::Instance();
}

}  // namespace

void DestructibleCube::SetCube(const ItemsTypes* i_Data) {
    BlockData = i_Data;
    if (_CanAutoStart) InitializeCube();
}

void DestructibleCube::InitializeCube() {
    if (initialized) ClearVoxels();
    voxels = std::make_unique<VoxelGrid>(resolution);
    voxelCreator = std::make_unique<VoxelCreator>(voxelMaterial, voxelColliderType,
                                                  isColliderTrigger, voxelGap);
    totalVoxels = remainingVoxels = resolution > 0 ? resolution * resolution * resolution : 0;
    healthPercentage = 100;
    oneGroupAtMost_ = true;
    occlusionSettled_ = false;
    built_ = false;
    fallingAway_ = false;
    allHittable_ = false;
    hittableCell_ = 0;
    holdsColliders_ = true;
    const float s = cubeSize / static_cast<float>(resolution);
    const float o = cubeSize * 0.5f - s * 0.5f;
    // Voxels sit at the part's position plus its rotation applied to the cell offset.
    const glm::quat r = transform().rotation();
    CellFrame world;
    world.origin = transform().position() + r * glm::vec3(-o);
    world.ax = r * glm::vec3(s, 0, 0);
    world.ay = r * glm::vec3(0, s, 0);
    world.az = r * glm::vec3(0, 0, s);
    localFrame_ = world.Transformed(transform().worldToLocalMatrix());
    StartRoutine(SpawnVoxels(s, o));
    initialized = true;
}

engine::Routine DestructibleCube::SpawnVoxels(float s, float o) {
    auto reEnable = [](engine::Ref<engine::Collider> collider) -> engine::Routine {
        co_await engine::NextFrame();
        if (engine::Collider* c = collider.get()) c->SetEnabled(true);
    };
    int counter = 0;
    bool anyCollider = false;
    const int n = resolution;
    const int batch = BuildBatchSize(n);
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y)
            for (int z = 0; z < n; ++z) {
                // Cleared while building: place nothing more.
                if (!voxels) co_return;
                const glm::vec3 offset(x * s - o, y * s - o, z * s - o);
                engine::GameObject* voxel = voxelCreator->CreateVoxel(offset, s, transform());
                if (voxel) {
                    const int index = voxels->occupancy().Index(x, y, z);
                    voxels->Place(index, voxel);
                    VoxelComponent* vc = voxels->VoxelAt(index);
                    if (vc) {
                        vc->parentCube = this;
                        vc->gridPosition = Cell{x, y, z};
                    }
                    engine::Collider* collider =
                        vc ? vc->collider : voxel->GetComponent<engine::Collider>();
                    if (collider) collider->SetEnabled(false);
                    anyCollider = anyCollider || collider;
                    if (counter % 2 == 0 && collider) StartRoutine(reEnable(collider));
                }
                ++counter;
                if (counter % batch == 0) co_await engine::NextFrame();
            }
    if (!voxels) co_return;
    holdsColliders_ = anyCollider;
    voxels->ForEachVoxel([](int, engine::GameObject* v) { v->SetActive(true); });
    voxels->ForEachVoxel([this](int i, engine::GameObject*) { RefreshOcclusion(i); });
    occlusionSettled_ = true;
    if (PixelMapper) PixelMapper->Intialized();
    if (_Rigidbody) _Rigidbody->SetIsKinematic(false);
    built_ = true;
}

int DestructibleCube::LastFewVoxels() const {
    return std::max(1, static_cast<int>(static_cast<float>(totalVoxels) * kLastFewShare));
}

int DestructibleCube::BuildBatchSize(int resolution) {
    const int cells = resolution > 0 ? resolution * resolution * resolution : 0;
    return std::max(kMinBuildBatch, (cells + kBuildFrames - 1) / kBuildFrames);
}

void DestructibleCube::RefreshOcclusion(int cell) {
    const VoxelOccupancy& occ = voxels->occupancy();
    const Cell c = occ.CellOf(cell);
    const int n = occ.resolution();
    bool hidden = c.x > 0 && c.y > 0 && c.z > 0 && c.x < n - 1 && c.y < n - 1 && c.z < n - 1;
    if (hidden) occ.ForEachFaceNeighbour(cell, [&](int, bool occupied) { hidden &= occupied; });
    SetOccluded(voxels->VoxelAt(cell), hidden);
}

void DestructibleCube::RevealNeighbours(std::span<const int> emptied) {
    const VoxelOccupancy& occ = voxels->occupancy();
    for (int cell : emptied)
        occ.ForEachFaceNeighbour(cell, [&](int nb, bool occupied) {
            if (occupied) SetOccluded(voxels->VoxelAt(nb), false);
        });
}

void DestructibleCube::Start() {
    if (CubeSpawner* spawner = Spawner()) spawner->AddNewGroupPart(this);
    _Rigidbody = GetComponent<engine::Rigidbody>();
}

void DestructibleCube::Update() {
    if (transform().position().y < kFallOutHeight) {
        ClearVoxels();
        if (CubeSpawner* spawner = Spawner()) spawner->RemoveGroupPart(this, true);
    }
}

float DestructibleCube::DamageRadius(float damage) const {
    const float health = BlockData ? static_cast<float>(BlockData->BlockHealth) : 0.f;
    const float r = 0.3f + damage / health * (1.7f - 0.3f);
    const float halfEdge = cubeSize / static_cast<float>(resolution) * 0.5f;
    return r > halfEdge ? r : halfEdge;
}

void DestructibleCube::TakeDamage(float Damage, glm::vec3 i_HitPos) {
    if (!voxels) return;  // ended, waiting to be destroyed
    if (CoreLoopSounds* sounds = CoreLoopSounds::Current()) sounds->Hit(BlockData);
    DestroyVoxelsAt(i_HitPos, DamageRadius(Damage));
    if (!PoolManager::IsInstanceNull())
        if (engine::GameObject* text =
                PoolManager::Instance()->SpawnObject(ePoolItem::DamageTextEffect)) {
            text->transform().SetPosition(i_HitPos);
            if (auto* effect = text->GetComponent<DamageEffect>())
                effect->Intialized(std::to_string(static_cast<long long>(std::trunc(Damage))));
        }
    if (CubeSpawner* spawner = Spawner()) spawner->AddPowerMode();
}

CellFrame DestructibleCube::WorldCellFrame() const {
    return localFrame_.Transformed(transform().localToWorldMatrix());
}

void DestructibleCube::DestroyVoxelsAt(glm::vec3 impactPosition, float radius) {
    if (!voxels) return;
    removed_.clear();
    const CellFrame world = WorldCellFrame();
    VoxelDestroyer destroyer(*voxels, cubeSize, resolution);
    int removedCount = destroyer.DestroyVoxelsAt(impactPosition, radius, world, removed_);
    if (removedCount == 0) {
        auto positionOf = [this](int i) { return voxels->At(i)->transform().position(); };
        if (auto closest = FindClosest(voxels->occupancy(), world, positionOf, impactPosition)) {
            removed_.push_back(*closest);
            destroyer.ReturnToPool(removed_);
            removedCount = 1;
        }
    }
    if (engine::Rigidbody* body = _Rigidbody.get())
        body->AddExplosionForce(1000.f, impactPosition + glm::vec3(-1, 1, 0), radius, 1.f,
                                engine::ForceMode::Impulse);
    RevealNeighbours(removed_);
    if (removedCount > 0) {
        remainingVoxels = std::max(0, remainingVoxels - removedCount);
        UpdateHealthPercentage();
        if (CoreLoopSounds* sounds = CoreLoopSounds::Current()) sounds->VoxelsBroken(removedCount);
    }
    if (enableGroupSeparation) SplitAfterRemoval();
    KeepHittable();
    FallAwayIfLoose();
    CheckIfAllDestroyed();
}

void DestructibleCube::FallAwayIfLoose() {
    if (!voxels || voxels->count() == 0 || !built_ || fallingAway_) return;
    // Voxels that touch nothing are specks in the air: hard to hit, and held up by nothing.
    if (voxels->occupancy().AnyFaceNeighbours()) return;
    engine::Rigidbody* body = _Rigidbody ? _Rigidbody.get() : GetComponent<engine::Rigidbody>();
    if (!body) {
        body = gameObject().AddComponent<engine::Rigidbody>();
        _Rigidbody = body;
    }
    body->SetConstraints(engine::RigidbodyConstraints::None);
    body->SetIsKinematic(false);
    body->SetUseGravity(true);
    body->WakeUp();
    fallingAway_ = true;
}

void DestructibleCube::KeepHittable() {
    if (!voxels || voxels->count() == 0 || !holdsColliders_) return;
    // The last few voxels all take taps and axes, so a tap beside any of them reaches it.
    if (built_ && !allHittable_ && voxels->count() <= LastFewVoxels()) {
        allHittable_ = true;
        voxels->ForEachVoxel([this](int i, engine::GameObject*) {
            if (VoxelComponent* v = voxels->VoxelAt(i); v && v->collider)
                v->collider->SetEnabled(true);
        });
        return;
    }
    if (allHittable_) return;
    // Half the voxels are built without a collider. A part left with only those could never be
    // tapped or hit again and would stand for good, so they get theirs back.
    auto hittable = [](const VoxelComponent* v) {
        return v && v->gameObject().activeSelf() && v->collider && v->collider->enabled();
    };
    // Mostly the voxel found last time still stands; else the next one is near it in scan order.
    if (hittable(voxels->VoxelAt(hittableCell_))) return;
    const int cells = voxels->occupancy().cellCount();
    bool built = false, anyCollider = false;
    for (int k = 0; k < cells; ++k) {
        const int i = (hittableCell_ + k) % cells;
        if (!voxels->occupancy().Get(i)) continue;
        const VoxelComponent* v = voxels->VoxelAt(i);
        if (v && v->collider) anyCollider = true;
        if (!v || !v->gameObject().activeSelf()) continue;
        built = true;
        if (hittable(v)) {
            hittableCell_ = i;
            return;
        }
    }
    if (!built) return;  // still being built: the spawning routine decides
    // A built part never gains voxels: one whose voxels have no colliders never needs this again.
    if (!anyCollider) {
        holdsColliders_ = false;
        return;
    }
    for (int i = 0; i < cells; ++i)
        if (VoxelComponent* v = voxels->VoxelAt(i); v && v->collider) v->collider->SetEnabled(true);
}

void DestructibleCube::SplitAfterRemoval() {
    if (!voxels) return;
    VoxelGroupFinder& finder = Finder();
    // A part with at most one group before this removal splits only if the
    // removed cells' neighbours now lie in two or more groups.
    if (oneGroupAtMost_ && !finder.MayHaveSplit(voxels->occupancy(), removed_, minGroupSize))
        return;
    SplitOff(finder.FindGroups(voxels->occupancy(), minGroupSize));
}

void DestructibleCube::CheckForSeparateGroups() {
    if (!voxels) return;
    SplitOff(Finder().FindGroups(voxels->occupancy(), minGroupSize));
}

void DestructibleCube::SplitOff(int groupCount) {
    oneGroupAtMost_ = true;  // whatever was found, after this at most the first group is left
    if (groupCount < 2) return;
    engine::Log::Info("Found {} separate groups", groupCount);
    if (CoreLoopSounds* sounds = CoreLoopSounds::Current()) sounds->PieceBrokeAway();
    VoxelGroupFinder& finder = Finder();
    // The finder's lists are read before any new part could use the finder.
    for (int g = 0; g < finder.splitGroupCount(); ++g) CreateNewGroupParent(finder.SplitGroup(g));
    RecountRemainingVoxels();
}

glm::vec3 DestructibleCube::CalculateGroupCenter(std::span<const int> group) const {
    return MeanPosition(group, [this](int i) { return voxels->At(i)->transform().position(); });
}

DestructibleCube* DestructibleCube::CreateNewGroupParent(std::span<const int> group) {
    // A cut moves a hundred thousand voxels, and the work waits on memory. Voxels sit in memory
    // roughly in scan order, so the per-voxel work runs in scan order; only the centre's sum
    // and the new part's child order follow the group's own (flood-fill) order.
    Gathered& g = Gather();
    g.cells.Reset(resolution);
    for (int i : group) g.cells.Set(i);
    g.positions.resize(static_cast<size_t>(g.cells.cellCount()));
    g.cells.ForEachOccupied([&](int i) { g.positions[i] = voxels->At(i)->transform().position(); });
    const glm::vec3 centre = MeanPosition(group, [&](int i) { return g.positions[i]; });

    const CellFrame worldNow = WorldCellFrame();
    engine::GameObject* go = engine::GameObject::Create("VoxelGroup");
    go->transform().SetPositionAndRotation(centre, glm::quat(1, 0, 0, 0));
    go->AddComponentWith<engine::Rigidbody>(
        [&](engine::Rigidbody& rb) { rb.SetMass(static_cast<float>(group.size())); });
    DestructibleCube* part = go->AddComponentWith<DestructibleCube>([&](DestructibleCube& p) {
        p.resolution = resolution;
        p.cubeSize = cubeSize;
        p.destructionRadius = destructionRadius;
        p.minGroupSize = minGroupSize;
        p.voxelMaterial = voxelMaterial;
        p.voxelColliderType = voxelColliderType;
        p.isColliderTrigger = isColliderTrigger;
        p.voxelGap = voxelGap;
        p.enableGroupSeparation = enableGroupSeparation;
        p.BlockData = BlockData;
    });
    part->voxels = std::make_unique<VoxelGrid>(resolution);
    part->holdsColliders_ = holdsColliders_;
    part->localFrame_ = worldNow.Transformed(go->transform().worldToLocalMatrix());
    part->totalVoxels = totalVoxels;
    part->remainingVoxels = static_cast<int>(group.size());
    part->UpdateHealthPercentage();

    // The cells change grids and the voxels change parents, then the new part's children are
    // put in the group's order and the voxels' own bodies turn kinematic.
    g.transforms.clear();
    g.bodies.clear();
    g.cells.ForEachOccupied([&](int i) {
        VoxelComponent* vc = voxels->VoxelAt(i);
        engine::GameObject* voxel = voxels->Take(i);
        part->voxels->Place(i, voxel, vc);
        if (vc) vc->parentCube = part;
        g.transforms.push_back(&voxel->transform());
        if (engine::Rigidbody* body = vc ? vc->body : voxel->GetComponent<engine::Rigidbody>())
            g.bodies.push_back(body);
    });
    engine::Transform::SetParentAll(g.transforms, &go->transform(), true);
    g.transforms.clear();
    for (int i : group) g.transforms.push_back(&part->voxels->At(i)->transform());
    engine::Transform::SetAsLastSiblings(g.transforms);
    for (engine::Rigidbody* body : g.bodies) body->SetIsKinematic(true);
    // A group is a whole face-connected piece: each of its cells has the same neighbours in the
    // new grid as it had here, and none of the cells left here touched it. Settled hiding thus
    // carries over as it is, and nothing here is revealed.
    if (!occlusionSettled_)
        for (int i : group) part->RefreshOcclusion(i);
    part->occlusionSettled_ = true;
    part->initialized = true;
    part->built_ = true;
    // Listed now, so that this part's block cannot be paid out before the part's first frame.
    if (CubeSpawner* spawner = Spawner()) spawner->AddNewGroupPart(part);
    return part;
}

void DestructibleCube::RecountRemainingVoxels() {
    remainingVoxels = voxels ? voxels->count() : 0;
    UpdateHealthPercentage();
}

void DestructibleCube::UpdateHealthPercentage() {
    healthPercentage = totalVoxels > 0 ? static_cast<float>(remainingVoxels) /
                                             static_cast<float>(totalVoxels) * 100.f
                                       : 0.f;
    if (CubeSpawner* spawner = Spawner()) spawner->updateHealthPercentage();
}

void DestructibleCube::CheckIfAllDestroyed() {
    if (!voxels) return;
    GameConfig* config = GameConfig::Instance();
    CameraManager* camera = CameraManager::IsInstanceNull() ? nullptr : CameraManager::Instance();
    if (voxels->count() > 0) {
        if (config && camera) camera->Shake(config->GameSettings.CameraShakeEffect);
        HapticManager::Haptic(engine::HapticKind::LightImpact);
        return;
    }
    if (config && camera) camera->Shake(config->GameSettings.CameraShakeEffectBig);
    ClearVoxels();
    if (CubeSpawner* spawner = Spawner()) spawner->RemoveGroupPart(this, true);
    HapticManager::Haptic(engine::HapticKind::RigidImpact);
}

void DestructibleCube::ClearVoxels() {
    if (!voxels) return;
    if (!PoolManager::IsInstanceNull()) {
        PoolManager* pool = PoolManager::Instance();
        voxels->ForEachVoxel(
            [pool](int, engine::GameObject* v) { pool->BackToPool(v, ePoolItem::CubeCreator); });
    }
    voxels.reset();
}

void DestructibleCube::DestroyBlock(bool _CanGiveReward) {
    ClearVoxels();
    if (CubeSpawner* spawner = Spawner()) spawner->RemoveGroupPart(this, _CanGiveReward);
}
