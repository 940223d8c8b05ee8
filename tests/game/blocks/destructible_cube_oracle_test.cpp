// Random hit sequences on real parts, each hit checked against the rules done
// the plain way: a full scan for the removal and the closest voxel, and a
// queue flood fill over the whole grid for the split.
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <random>

#include "game/blocks/voxel_component.h"
#include "tests/game/blocks/block_fixture.h"
#include "tests/game/blocks/voxel_oracle.h"

namespace {

// Run picks a live part and a hit, asks Predict for the outcome while the voxels still stand,
// applies the real hit, then compares removed cells, new parts and the logged group count. Parts
// that split off join the pool, so later hits can split them again.
class DestructibleCubeOracleTest : public BlockFixture {
protected:
    struct Expected {
        std::vector<int> removed;
        std::vector<std::vector<int>> split;  // groups after the first, in flood-fill order
        // Counts the group that stays in the hit part too, so it is one more than split.size()
        // after a split; it stays 0 when separation is off.
        int groupCount = 0;
    };

    // Must run before the hit, because it reads the world positions of voxels the hit may take
    // away.
    static Expected Predict(DestructibleCube& part, glm::vec3 point, float radius) {
        Expected e;
        const int n = part.resolution;
        oracle::Grid grid(n);
        // The ordered map walks cells by ascending index, so with the strict comparison below the
        // lowest index wins when two voxels are equally close.
        std::map<int, glm::vec3> pos;
        part.voxels->ForEachVoxel([&](int i, engine::GameObject* v) {
            grid.cells[i] = 1;
            pos[i] = v->transform().position();
        });
        for (auto& [i, p] : pos)
            if (glm::distance(p, point) <= radius) e.removed.push_back(i);
        if (e.removed.empty()) {
            float best = std::numeric_limits<float>::max();
            int cell = -1;
            for (auto& [i, p] : pos) {
                float d = glm::distance(p, point);
                if (d < best) {
                    best = d;
                    cell = i;
                }
            }
            if (cell >= 0) e.removed.push_back(cell);
        }
        for (int i : e.removed) grid.cells[i] = 0;
        if (part.enableGroupSeparation) {
            auto groups = oracle::Groups(grid, part.minGroupSize);
            e.groupCount = static_cast<int>(groups.size());
            if (groups.size() >= 2) e.split.assign(groups.begin() + 1, groups.end());
        }
        return e;
    }

    // The cells of a part in the order its voxels were attached.
    static std::vector<int> ChildCells(const DestructibleCube& part) {
        // Cells use the grid's flat index: with n = 6, cell (1, 2, 3) gives (1 * 6 + 2) * 6 + 3 =
        // 51.
        std::vector<int> cells;
        const int n = part.resolution;
        for (engine::Transform* c = part.transform().firstChild(); c; c = c->nextSibling())
            if (auto* vc = c->gameObject().GetComponent<VoxelComponent>())
                cells.push_back((vc->gridPosition.x * n + vc->gridPosition.y) * n +
                                vc->gridPosition.z);
        return cells;
    }

    // Returns how many hits caused a split, not how many parts were made.
    int Run(int n, int minGroupSize, unsigned seedValue, int hits) {
        std::mt19937 rng(seedValue);
        std::uniform_real_distribution<float> u(-1.f, 1.f);
        std::vector<engine::Ref<DestructibleCube>> parts{MakeCube(n, 1.f, {0, 0, 0}, minGroupSize)};
        int splits = 0;
        for (int h = 0; h < hits; ++h) {
            // A hit can end a part, so dead references and parts without voxels are dropped before
            // the next pick.
            std::erase_if(parts, [](auto& p) { return !p || !p->voxels; });
            if (parts.empty()) break;
            DestructibleCube& part = *parts[rng() % parts.size()];
            const glm::vec3 point =
                part.transform().position() + glm::vec3(u(rng), u(rng), u(rng)) * 0.7f;
            // Ranges from 0 to 0.5; the smallest radii often reach no centre and so exercise the
            // closest-voxel rule.
            const float radius = (u(rng) + 1.f) * 0.25f;
            const Expected e = Predict(part, point, radius);
            const size_t partsBefore = engine::FindObjectsOfType<DestructibleCube>().size();
            log.Clear();
            part.DestroyVoxelsAt(point, radius);
            if (part.voxels) {
                for (int i : e.removed) EXPECT_EQ(part.voxels->At(i), nullptr) << "hit " << h;
            }
            auto all = engine::FindObjectsOfType<DestructibleCube>();
            const size_t made = all.size() - partsBefore;
            EXPECT_EQ(made, e.split.size()) << "hit " << h;
            // The loop below pairs new parts with predicted groups by index, so a wrong count ends
            // the run here.
            if (made != e.split.size()) return splits;
            if (e.groupCount >= 2) {
                EXPECT_EQ(log.Count("Found " + std::to_string(e.groupCount) + " separate groups"),
                          1);
                ++splits;
            } else {
                EXPECT_EQ(log.CountContaining("separate groups"), 0) << "hit " << h;
            }
            for (size_t g = 0; g < made; ++g) {
                // Relies on the search listing new parts after the existing ones, in the order
                // they were split off.
                DestructibleCube* np = all[partsBefore + g];
                EXPECT_EQ(ChildCells(*np), e.split[g]) << "hit " << h << " group " << g;
                // Split parts tumble; later hits must find their cells wherever they turned.
                np->transform().SetRotation(
                    glm::normalize(glm::quat(u(rng), u(rng), u(rng), u(rng))));
                parts.emplace_back(np);
            }
        }
        return splits;
    }
};

TEST_F(DestructibleCubeOracleTest, RandomHitsMatchWithMinGroupSizeOne) {
    int splits = 0;
    for (unsigned s = 1; s <= 12; ++s) splits += Run(6, 1, s, 120);
    // Guards against sequences that hardly ever split, which would leave the group checks
    // untested.
    EXPECT_GT(splits, 10);
}

TEST_F(DestructibleCubeOracleTest, RandomHitsMatchWithMinGroupSizeThree) {
    int splits = 0;
    // With a minimum of three the oracle may report fewer groups, hence the lower bound on splits
    // below.
    for (unsigned s = 21; s <= 32; ++s) splits += Run(6, 3, s, 120);
    EXPECT_GT(splits, 5);
}

}  // namespace
