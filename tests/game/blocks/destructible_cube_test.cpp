#include "game/blocks/destructible_cube.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/blocks/voxel_component.h"
#include "game/player/player_attack.h"
#include "tests/game/blocks/block_fixture.h"

namespace {

using DestructibleCubeTest = BlockFixture;

TEST_F(DestructibleCubeTest, DefaultBlockGeometry) {
    DestructibleCube* cube = MakeCube(5);
    ASSERT_NE(cube->voxels, nullptr);
    EXPECT_EQ(cube->voxels->count(), 125);
    EXPECT_EQ(cube->getTotalVoxels(), 125);
    EXPECT_FLOAT_EQ(cube->GetDestructionPercentage(), 0.f);
    const float expected[5] = {-0.4f, -0.2f, 0.f, 0.2f, 0.4f};
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* v = cube->voxels->At(i, 0, 0);
        EXPECT_NEAR(v->transform().position().x, expected[i], 1e-5f);
        EXPECT_NEAR(v->transform().lossyScale().x, 0.19f, 1e-6f);
        EXPECT_TRUE(v->activeSelf());
        EXPECT_EQ(v->transform().parent(), &cube->transform());
    }
    EXPECT_NEAR(cube->voxels->At(4, 4, 4)->transform().position().z, 0.4f, 1e-5f);
}

TEST_F(DestructibleCubeTest, VoxelsAppearFiftyPerFrameAndStandTogether) {
    engine::GameObject* go = engine::GameObject::Create("Block");
    DestructibleCube* cube = go->AddComponent<DestructibleCube>();
    cube->SetGlobalData(&definition);
    cube->InitializeCube();
    EXPECT_TRUE(cube->IsInitialized());
    EXPECT_EQ(cube->voxels->count(), 50);  // the first batch at once
    EXPECT_FALSE(cube->voxels->At(0, 0, 0)->activeSelf());
    Frame();
    EXPECT_EQ(cube->voxels->count(), 100);
    Frame();
    EXPECT_EQ(cube->voxels->count(), 125);
    EXPECT_TRUE(cube->voxels->At(0, 0, 0)->activeSelf());
}

TEST_F(DestructibleCubeTest, ABlockOfAnySizeIsBuiltInAFewFramesAndShowsWhole) {
    struct Case {
        int resolution;
        std::vector<int> placedByFrame;  // frame 0 is the call that starts the building
    };
    const Case cases[] = {
        {5, {50, 100, 125}},  // small blocks keep batches of 50
        {8, {171, 342, 512}},
        {16, {1366, 2732, 4096}},
        {6, {72, 144, 216, 216}},  // the last batch is full: it shows a frame later
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resolution);
        engine::GameObject* go = engine::GameObject::Create("Block");
        auto* cube = go->AddComponentWith<DestructibleCube>(
            [&](DestructibleCube& d) { d.resolution = c.resolution; });
        cube->SetGlobalData(&definition);
        cube->InitializeCube();
        for (size_t f = 0; f < c.placedByFrame.size(); ++f) {
            if (f > 0) Frame();
            const bool last = f + 1 == c.placedByFrame.size();
            EXPECT_EQ(cube->voxels->count(), c.placedByFrame[f]) << "frame " << f;
            EXPECT_EQ(cube->IsBuilt(), last) << "frame " << f;
            EXPECT_EQ(cube->voxels->At(0, 0, 0)->activeSelf(), last) << "frame " << f;
        }
        cube->DestroyBlock(false);
    }
}

TEST_F(DestructibleCubeTest, DamageRadiusFormula) {
    DestructibleCube* cube = MakeCube(5);
    EXPECT_FLOAT_EQ(cube->DamageRadius(0), 0.3f);
    EXPECT_FLOAT_EQ(cube->DamageRadius(10), 1.7f);
    EXPECT_FLOAT_EQ(cube->DamageRadius(20), 3.1f);
    DestructibleCube* one = MakeCube(1, 1.f, {5, 0, 0});
    EXPECT_FLOAT_EQ(one->DamageRadius(0), 0.5f);  // the half edge floor
}

TEST_F(DestructibleCubeTest, AHitThatReachesNoCentreRemovesTheClosestVoxel) {
    DestructibleCube* cube = MakeCube(5);
    // Between (0,0,0) and (1,0,0), out of reach of both: the first in scan order goes.
    cube->DestroyVoxelsAt({-0.3f, -0.4f, -0.9f}, 0.01f);
    EXPECT_EQ(cube->voxels->At(0, 0, 0), nullptr);
    EXPECT_NE(cube->voxels->At(1, 0, 0), nullptr);
    EXPECT_EQ(cube->getRemianingVoxels(), 124);
    EXPECT_FLOAT_EQ(cube->healthPercentage, 124.f / 125.f * 100.f);
}

TEST_F(DestructibleCubeTest, MiddleLayerCutSplitsOffTheUpperGroup) {
    DestructibleCube* cube = MakeCube(5);
    // A thin slab through y = 0 takes the whole middle layer and nothing else.
    for (int x = 0; x < 5; ++x)
        for (int z = 0; z < 5; ++z) {
            engine::GameObject* v = cube->voxels->At(x, 2, z);
            cube->enableGroupSeparation = x == 4 && z == 4;  // split only after the last
            cube->DestroyVoxelsAt(v->transform().position(), 0.01f);
        }
    EXPECT_EQ(log.Count("Found 2 separate groups"), 1);
    EXPECT_NE(cube->voxels->At(0, 0, 0), nullptr);  // the group holding (0, 0, 0) stays
    EXPECT_EQ(cube->voxels->At(0, 3, 0), nullptr);
    EXPECT_EQ(cube->getRemianingVoxels(), 50);
    engine::GameObject* group = engine::GameObject::Find("VoxelGroup");
    ASSERT_NE(group, nullptr);
    auto* part = group->GetComponent<DestructibleCube>();
    ASSERT_NE(part, nullptr);
    EXPECT_FLOAT_EQ(group->GetComponent<engine::Rigidbody>()->mass(), 50.f);
    EXPECT_EQ(part->getRemianingVoxels(), 50);
    EXPECT_EQ(part->getTotalVoxels(), 125);
    EXPECT_FLOAT_EQ(part->healthPercentage, 40.f);
    EXPECT_EQ(part->voxels->At(0, 3, 0)->transform().parent(), &group->transform());
    EXPECT_NEAR(group->transform().position().y, 0.3f, 1e-5f);  // middle of the upper two layers
    // The new part can be hit and split in its turn.
    part->DestroyVoxelsAt(part->voxels->At(2, 3, 2)->transform().position(), 0.01f);
    EXPECT_EQ(part->getRemianingVoxels(), 49);
}

TEST_F(DestructibleCubeTest, APartLeftWithoutCollidersGetsThemBack) {
    DestructibleCube* cube = MakeCube(2);
    cube->enableGroupSeparation = false;
    auto collider = [&](int x, int y, int z) {
        return cube->voxels->VoxelAt(cube->voxels->occupancy().Index(x, y, z))->collider;
    };
    // Built: every second voxel (even z here) has its collider; the others have none.
    ASSERT_TRUE(collider(0, 0, 0)->enabled());
    ASSERT_FALSE(collider(0, 0, 1)->enabled());
    cube->DestroyVoxelsAt(cube->voxels->At(0, 0, 0)->transform().position(), 0.01f);
    cube->DestroyVoxelsAt(cube->voxels->At(0, 1, 0)->transform().position(), 0.01f);
    cube->DestroyVoxelsAt(cube->voxels->At(1, 0, 0)->transform().position(), 0.01f);
    EXPECT_FALSE(collider(0, 0, 1)->enabled()) << "one voxel with a collider still stands";
    cube->DestroyVoxelsAt(cube->voxels->At(1, 1, 0)->transform().position(), 0.01f);
    // Only the z = 1 layer is left, none of it hittable until now.
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y) EXPECT_TRUE(collider(x, y, 1)->enabled()) << x << y;
}

TEST_F(DestructibleCubeTest, SmallGroupsStayWhenBelowMinGroupSize) {
    DestructibleCube* cube = MakeCube(3, 1.f, {0, 0, 0}, 3);
    // Free the corner voxel (2, 2, 2) by removing its three face neighbours.
    for (Cell c : {Cell{1, 2, 2}, Cell{2, 1, 2}, Cell{2, 2, 1}})
        cube->DestroyVoxelsAt(cube->voxels->At(c.x, c.y, c.z)->transform().position(), 0.01f);
    EXPECT_EQ(log.CountContaining("separate groups"), 0);
    EXPECT_NE(cube->voxels->At(2, 2, 2), nullptr);
    EXPECT_EQ(engine::GameObject::Find("VoxelGroup"), nullptr);
}

TEST_F(DestructibleCubeTest, SmallShakeAndLightHapticPerHitBigOnesForTheLastVoxel) {
    DestructibleCube* cube = MakeCube(2);
    cube->DestroyVoxelsAt(cube->voxels->At(0, 0, 0)->transform().position(), 0.01f);
    EXPECT_EQ(Haptics(engine::HapticKind::LightImpact), 1);
    EXPECT_EQ(Haptics(engine::HapticKind::RigidImpact), 0);
    cube->DestroyVoxelsAt({0, 0, 0}, 5.f);
    EXPECT_EQ(Haptics(engine::HapticKind::RigidImpact), 1);
    EXPECT_EQ(cube->voxels, nullptr);       // the part ended
    cube->DestroyVoxelsAt({0, 0, 0}, 5.f);  // later requests are ignored
    EXPECT_EQ(Haptics(engine::HapticKind::RigidImpact), 1);
}

TEST_F(DestructibleCubeTest, TakeDamageShowsTheTruncatedDamage) {
    DestructibleCube* cube = MakeCube(5);
    cube->TakeDamage(3.9f, {0, 0, -0.5f});
    auto texts = engine::FindObjectsOfType<DamageEffect>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->_DamageText->text(), "3");
    EXPECT_LT(cube->getRemianingVoxels(), 125);
}

}  // namespace

namespace {

using DestructibleCubeOcclusionTest = BlockFixture;

bool Hidden(DestructibleCube* c, int x, int y, int z) {
    return c->voxels->At(x, y, z)->GetComponent<engine::MeshRenderer>()->occluded();
}

// Every voxel of the part is hidden exactly when it has all six face neighbours, and drawn
// (when active) exactly when it is not hidden.
void ExpectHidingFollowsTheRule(DestructibleCube* c) {
    const VoxelOccupancy& occ = c->voxels->occupancy();
    const int n = occ.resolution();
    c->voxels->ForEachVoxel([&](int i, engine::GameObject* v) {
        const Cell p = occ.CellOf(i);
        bool enclosed = p.x > 0 && p.y > 0 && p.z > 0 && p.x < n - 1 && p.y < n - 1 && p.z < n - 1;
        if (enclosed)
            enclosed = occ.Get(p.x + 1, p.y, p.z) && occ.Get(p.x - 1, p.y, p.z) &&
                       occ.Get(p.x, p.y + 1, p.z) && occ.Get(p.x, p.y - 1, p.z) &&
                       occ.Get(p.x, p.y, p.z + 1) && occ.Get(p.x, p.y, p.z - 1);
        auto* r = v->GetComponent<engine::MeshRenderer>();
        EXPECT_EQ(r->occluded(), enclosed) << p.x << " " << p.y << " " << p.z;
        if (v->activeInHierarchy()) {
            EXPECT_EQ(r->isRegistered(), !enclosed);
        }
    });
}

// Removes the given cells one by one, running the split test after the last only.
void Cut(DestructibleCube* c, const std::vector<Cell>& cells) {
    for (size_t k = 0; k < cells.size(); ++k) {
        engine::GameObject* v = c->voxels->At(cells[k].x, cells[k].y, cells[k].z);
        ASSERT_NE(v, nullptr);
        c->enableGroupSeparation = k + 1 == cells.size();
        c->DestroyVoxelsAt(v->transform().position(), 0.01f);
    }
}

TEST_F(DestructibleCubeOcclusionTest, SplitPartsKeepHidingTheirEnclosedVoxels) {
    DestructibleCube* cube = MakeCube(7);
    std::vector<Cell> layer;
    for (int x = 0; x < 7; ++x)
        for (int z = 0; z < 7; ++z) layer.push_back({x, 3, z});
    Cut(cube, layer);
    engine::GameObject* group = engine::GameObject::Find("VoxelGroup");
    ASSERT_NE(group, nullptr);
    auto* part = group->GetComponent<DestructibleCube>();
    EXPECT_TRUE(Hidden(part, 3, 5, 3));
    EXPECT_FALSE(Hidden(part, 3, 4, 3));  // faces the cut
    EXPECT_TRUE(Hidden(cube, 3, 1, 3));
    ExpectHidingFollowsTheRule(cube);
    ExpectHidingFollowsTheRule(part);
    // Hits on the split part reveal as on any part.
    part->DestroyVoxelsAt(part->voxels->At(3, 6, 3)->transform().position(), 0.01f);
    EXPECT_FALSE(Hidden(part, 3, 5, 3));
    ExpectHidingFollowsTheRule(part);
}

TEST_F(DestructibleCubeOcclusionTest, APartSplitOffWhileTheBlockIsBuildingHidesItsEnclosedVoxels) {
    engine::GameObject* go = engine::GameObject::Create("Block");
    auto* cube =
        go->AddComponentWith<DestructibleCube>([](DestructibleCube& c) { c.resolution = 8; });
    cube->SetGlobalData(&definition);
    cube->InitializeCube();
    Frames(1);  // two batches of 171 placed: the layers x = 0 .. 4 and part of x = 5
    ASSERT_EQ(cube->voxels->count(), 2 * DestructibleCube::BuildBatchSize(8));
    ASSERT_EQ(cube->voxels->count(), 342);
    std::vector<Cell> layer;
    for (int y = 0; y < 8; ++y)
        for (int z = 0; z < 8; ++z) layer.push_back({1, y, z});
    Cut(cube, layer);
    engine::GameObject* group = engine::GameObject::Find("VoxelGroup");
    ASSERT_NE(group, nullptr);
    auto* part = group->GetComponent<DestructibleCube>();
    EXPECT_TRUE(Hidden(part, 3, 3, 3));
    EXPECT_FALSE(Hidden(part, 2, 3, 3));
    ExpectHidingFollowsTheRule(part);
    Frames(3);  // the block finishes building what it still holds
    ExpectHidingFollowsTheRule(cube);
}

TEST_F(DestructibleCubeOcclusionTest, OnlyVoxelsWithAllSixNeighboursAreHiddenAndHolesRevealThem) {
    DestructibleCube* cube = MakeCube(5);
    EXPECT_TRUE(Hidden(cube, 2, 2, 2));
    EXPECT_FALSE(Hidden(cube, 0, 2, 2));  // on the surface
    EXPECT_FALSE(Hidden(cube, 4, 4, 4));
    engine::GameObject* gone = cube->voxels->At(2, 2, 1);
    cube->DestroyVoxelsAt(gone->transform().position(), 0.01f);
    EXPECT_FALSE(Hidden(cube, 2, 2, 2));  // its neighbour went
    EXPECT_TRUE(Hidden(cube, 1, 1, 1));
    EXPECT_FALSE(
        gone->GetComponent<engine::MeshRenderer>()->occluded());  // pooled voxels come back visible
}

// ---- the last voxels of a part

class DestructibleCubeRemnantTest : public BlockFixture {
protected:
    // A part held in place like the game's block: a rigid body that may not move or turn.
    DestructibleCube* MakeHeldCube(int resolution) {
        engine::GameObject* go = engine::GameObject::Create("Block");
        go->transform().SetPosition({0.f, 0.6f, 0.f});
        go->AddComponentWith<engine::Rigidbody>([](engine::Rigidbody& rb) {
            rb.SetConstraints(engine::RigidbodyConstraints::FreezeAll);
        });
        auto* cube = go->AddComponentWith<DestructibleCube>(
            [&](DestructibleCube& c) { c.resolution = resolution; });
        cube->SetGlobalData(&definition);
        cube->InitializeCube();
        Frames(2);
        return cube;
    }
    static void Remove(DestructibleCube* c, Cell cell) {
        engine::GameObject* v = c->voxels->At(cell.x, cell.y, cell.z);
        ASSERT_NE(v, nullptr);
        c->DestroyVoxelsAt(v->transform().position(), 0.001f);
    }
};

// Voxels that touch nothing cannot hold each other up: a held part left with only such voxels
// lets go and falls, and ends like any part that leaves the play area.
TEST_F(DestructibleCubeRemnantTest, APartWhoseVoxelsNoLongerTouchFallsAwayAndEnds) {
    struct Case {
        const char* what;
        bool splits;
        std::vector<Cell> kept;  // what is left after the bridge goes
        Cell bridge;
        bool falls;
    };
    const Case cases[] = {
        {"the last voxel", true, {{0, 0, 0}}, {1, 0, 0}, true},
        {"three voxels meeting at edges only",
         false,
         {{0, 0, 0}, {2, 0, 0}, {1, 1, 0}},
         {1, 0, 0},
         true},
        {"two voxels face to face", false, {{0, 0, 0}, {0, 1, 0}}, {1, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DestructibleCube* cube = MakeHeldCube(3);
        cube->enableGroupSeparation = c.splits;
        engine::Ref<engine::GameObject> part = &cube->gameObject();
        // Everything but the kept cells and the bridge, from the far corner back: what is left
        // stays one piece, so nothing splits off.
        for (int i = 26; i >= 0; --i) {
            const Cell cell = cube->voxels->occupancy().CellOf(i);
            const bool keep =
                cell == c.bridge || std::find(c.kept.begin(), c.kept.end(), cell) != c.kept.end();
            if (!keep) Remove(cube, cell);
        }
        ASSERT_EQ(cube->voxels->count(), static_cast<int>(c.kept.size()) + 1);
        EXPECT_FALSE(cube->fallingAway());
        Remove(cube, c.bridge);
        ASSERT_EQ(cube->voxels->count(), static_cast<int>(c.kept.size()));
        EXPECT_EQ(cube->fallingAway(), c.falls);
        auto* body = cube->GetComponent<engine::Rigidbody>();
        EXPECT_EQ(body->constraints() == engine::RigidbodyConstraints::None, c.falls);
        EXPECT_FALSE(body->isKinematic());
        Frames(90);  // a second and a half: more than the fall below the play area takes
        if (c.falls) {
            EXPECT_EQ(cube->voxels, nullptr);  // ended below the play area
        } else {
            ASSERT_NE(cube->voxels, nullptr);
            EXPECT_NEAR(cube->transform().position().y, 0.6f, 1e-4f);
        }
        engine::DestroyImmediate(part.get());
    }
}

// The last few voxels of a part all take taps: a tap whose line passes beside any of them, as
// close as a finger lands, reaches the part, though half of them were built without a collider.
TEST_F(DestructibleCubeRemnantTest, ATapBesideAnyOfTheLastFewVoxelsReachesThem) {
    DestructibleCube* cube = MakeCube(10);
    ASSERT_EQ(cube->LastFewVoxels(), 20);
    // Down to two rows of ten by hand, then one hit: 19 are left.
    for (int i = 0; i < 1000; ++i) {
        const Cell c = cube->voxels->occupancy().CellOf(i);
        if (c.x == 0 && c.z < 2) continue;
        pools->BackToPool(cube->voxels->Take(i), ePoolItem::CubeCreator);
    }
    cube->RecountRemainingVoxels();
    int withoutCollider = 0;
    cube->voxels->ForEachVoxel([&](int i, engine::GameObject*) {
        withoutCollider += !cube->voxels->VoxelAt(i)->collider->enabled();
    });
    ASSERT_GT(withoutCollider, 0);
    Remove(cube, {0, 9, 1});
    ASSERT_EQ(cube->voxels->count(), 19);
    const float beside = 0.15f;  // the voxels' edge is 0.095: the line itself misses every one
    cube->voxels->ForEachVoxel([&](int i, engine::GameObject* v) {
        const Cell c = cube->voxels->occupancy().CellOf(i);
        EXPECT_TRUE(cube->voxels->VoxelAt(i)->collider->enabled()) << c.y << " " << c.z;
        const glm::vec3 from = v->transform().position() + glm::vec3(-beside, 0.f, -5.f);
        engine::RaycastHit hit;
        ASSERT_TRUE(
            engine::Physics::SphereCast(from, PlayerAttack::kCastRadius, {0, 0, 1}, hit, 100.f))
            << c.y << " " << c.z;
        EXPECT_EQ(hit.collider->gameObject().GetComponent<VoxelComponent>()->parentCube.get(),
                  cube);
    });
}

}  // namespace
