#pragma once
// Face-connected groups of a voxel grid.
//
// FindGroups labels every group with a run-based union-find (a row's runs of
// set bits joined with the overlapping runs of the rows at y - 1 and x - 1),
// counts the groups of at least minGroupSize cells in scan order of their
// first cell, and lists the cells of every such group after the first in
// flood-fill order (a FIFO from its first cell, neighbours +x, -x, +y, -y, +z, -z).
//
// MayHaveSplit answers, for a grid that held at most one such group before
// `removed` were taken out, whether it may now hold two: a search from the
// removed cells' neighbours that stops as soon as they are known to be joined.
// Once it has queued more than a thirty-second of the part (and 512 cells) it
// answers yes: labelling the whole part then costs less than searching on.
//
// All scratch space is kept between calls; warm calls allocate nothing.
#include <cstdint>
#include <span>
#include <vector>

#include "game/blocks/voxel_occupancy.h"

class VoxelGroupFinder {
public:
    // Returns the number of groups with at least minGroupSize cells.
    int FindGroups(const VoxelOccupancy& occ, int minGroupSize);
    // The same count without listing the groups to split off.
    int CountGroups(const VoxelOccupancy& occ, int minGroupSize);
    // After FindGroups: groups 1 .. count-1 (group 0 stays), each in flood-fill order.
    int splitGroupCount() const { return static_cast<int>(splitStarts_.size()) - 1; }
    std::span<const int> SplitGroup(int i) const {
        return {splitCells_.data() + splitStarts_[i], splitCells_.data() + splitStarts_[i + 1]};
    }

    bool MayHaveSplit(const VoxelOccupancy& occ, std::span<const int> removed, int minGroupSize);

    // Cells the last call looked at (for benchmarks).
    int64_t cellsVisited() const { return visited_; }

private:
    struct Run {
        int row;
        int begin, end;  // z range, end exclusive
    };
    void ExtractRuns(const VoxelOccupancy& occ);
    void MergeRows(int a, int b);
    int Find(int i);
    void Unite(int a, int b);
    void NextStamp(size_t cells);
    void Flood(const VoxelOccupancy& occ, int start);
    int Label(const VoxelOccupancy& occ, int minGroupSize, bool listSplitGroups);

    std::vector<Run> runs_;
    std::vector<int> rowFirstRun_;
    std::vector<int> parent_;
    std::vector<int> size_;
    std::vector<int> splitCells_;
    std::vector<int> splitStarts_;

    // The listing's flood fills: occupancy bits with every listed cell cleared.
    std::vector<uint64_t> unvisited_;

    // MayHaveSplit state, per search started from a removed cell's neighbour.
    std::vector<uint32_t> stamp_;
    std::vector<int> owner_;
    std::vector<int> queue_;
    std::vector<int> setParent_, setPending_, setSize_;
    uint32_t gen_ = 0;
    int64_t visited_ = 0;
};
