#include "game/blocks/voxel_groups.h"

#include <algorithm>
#include <bit>

void VoxelGroupFinder::ExtractRuns(const VoxelOccupancy& occ) {
    const int n = occ.resolution();
    const int rows = n * n;
    const int words = occ.wordsPerRow();
    runs_.clear();
    rowFirstRun_.resize(static_cast<size_t>(rows) + 1);
    for (int r = 0; r < rows; ++r) {
        rowFirstRun_[r] = static_cast<int>(runs_.size());
        const uint64_t* row = occ.Row(r);
        bool open = false;
        for (int w = 0; w < words; ++w) {
            uint64_t b = row[w];
            const int base = w * 64;
            while (b) {
                const int s = std::countr_zero(b);
                const int len = std::countr_zero(~(b >> s));  // ones from s upwards
                const int begin = base + s, end = begin + len;
                if (open && runs_.back().end == begin)
                    runs_.back().end = end;  // a run crossing a word boundary
                else
                    runs_.push_back(Run{r, begin, end});
                open = true;
                b = s + len >= 64 ? 0 : b & ~((uint64_t{1} << (s + len)) - 1);
            }
            if (runs_.empty() || runs_.back().row != r || runs_.back().end != base + 64)
                open = false;
        }
    }
    rowFirstRun_[rows] = static_cast<int>(runs_.size());
}

int VoxelGroupFinder::Find(int i) {
    while (parent_[i] != i) {
        parent_[i] = parent_[parent_[i]];
        i = parent_[i];
    }
    return i;
}

void VoxelGroupFinder::Unite(int a, int b) {
    a = Find(a);
    b = Find(b);
    if (a == b) return;
    // The earlier run stays root, so a root is its group's first cell in scan order.
    if (a < b)
        parent_[b] = a;
    else
        parent_[a] = b;
}

void VoxelGroupFinder::MergeRows(int a, int b) {
    int i = rowFirstRun_[a], iEnd = rowFirstRun_[a + 1];
    int j = rowFirstRun_[b], jEnd = rowFirstRun_[b + 1];
    while (i < iEnd && j < jEnd) {
        const Run& ra = runs_[i];
        const Run& rb = runs_[j];
        if (std::max(ra.begin, rb.begin) < std::min(ra.end, rb.end)) Unite(i, j);
        if (ra.end < rb.end)
            ++i;
        else
            ++j;
    }
}

void VoxelGroupFinder::NextStamp(size_t cells) {
    if (stamp_.size() != cells) {
        stamp_.assign(cells, 0);
        owner_.resize(cells);
        gen_ = 0;
    }
    if (++gen_ == 0) {
        std::fill(stamp_.begin(), stamp_.end(), 0);
        gen_ = 1;
    }
}

void VoxelGroupFinder::Flood(const VoxelOccupancy& occ, int start) {
    const int n = occ.resolution(), words = occ.wordsPerRow();
    // Clears the cell's bit in the cells still unvisited; false when it was clear already.
    auto take = [&](int row, int z) {
        uint64_t& word = unvisited_[static_cast<size_t>(row) * words + (z >> 6)];
        const uint64_t bit = uint64_t{1} << (z & 63);
        if (!(word & bit)) return false;
        word &= ~bit;
        return true;
    };
    const size_t head0 = splitCells_.size();
    const int startRow = start / n;
    take(startRow, start - startRow * n);
    splitCells_.push_back(start);
    for (size_t head = head0; head < splitCells_.size(); ++head) {
        occ.ForEachFaceNeighbourAt(splitCells_[head], [&](int nb, int row, int z) {
            if (take(row, z)) splitCells_.push_back(nb);
        });
    }
    visited_ += static_cast<int64_t>(splitCells_.size() - head0);
}

int VoxelGroupFinder::FindGroups(const VoxelOccupancy& occ, int minGroupSize) {
    return Label(occ, minGroupSize, true);
}

int VoxelGroupFinder::CountGroups(const VoxelOccupancy& occ, int minGroupSize) {
    return Label(occ, minGroupSize, false);
}

int VoxelGroupFinder::Label(const VoxelOccupancy& occ, int minGroupSize, bool listSplitGroups) {
    const int n = occ.resolution();
    splitCells_.clear();
    splitStarts_.assign(1, 0);
    visited_ = occ.cellCount();
    if (n <= 0 || occ.count() == 0) return 0;
    ExtractRuns(occ);
    const int runCount = static_cast<int>(runs_.size());
    parent_.resize(runCount);
    for (int i = 0; i < runCount; ++i) parent_[i] = i;
    const int rows = n * n;
    for (int r = 0; r < rows; ++r) {
        if (r % n > 0) MergeRows(r, r - 1);  // y - 1
        if (r >= n) MergeRows(r, r - n);     // x - 1
    }
    size_.assign(runCount, 0);
    for (int i = 0; i < runCount; ++i) size_[Find(i)] += runs_[i].end - runs_[i].begin;

    int groups = 0;
    bool unvisitedReady = false;
    for (int i = 0; i < runCount; ++i) {
        if (parent_[i] != i || size_[i] < minGroupSize) continue;
        if (groups++ == 0 || !listSplitGroups) continue;  // the first group stays where it is
        if (!unvisitedReady) {
            unvisited_.assign(occ.bits().begin(), occ.bits().end());
            unvisitedReady = true;
        }
        Flood(occ, runs_[i].row * n + runs_[i].begin);
        splitStarts_.push_back(static_cast<int>(splitCells_.size()));
    }
    return groups;
}

bool VoxelGroupFinder::MayHaveSplit(const VoxelOccupancy& occ, std::span<const int> removed,
                                    int minGroupSize) {
    visited_ = 0;
    if (occ.resolution() <= 0 || occ.count() == 0) return false;
    NextStamp(static_cast<size_t>(occ.cellCount()));
    queue_.clear();
    setParent_.clear();
    setPending_.clear();
    setSize_.clear();

    // Past this many cells a labelling of the whole part is cheaper than searching on: a
    // search step costs about as much as labelling thirty cells.
    const size_t budget = std::max<size_t>(512, static_cast<size_t>(occ.count()) / 32);
    // Merely starting costs six looks per removed cell: a big hit on a small part labels at once.
    if (removed.size() * 64 > static_cast<size_t>(occ.count())) return true;
    // Every piece left of the one group touches a removed cell; start from those neighbours.
    for (int r : removed) {
        occ.ForEachFaceNeighbour(r, [&](int nb, bool occupied) {
            if (!occupied || stamp_[nb] == gen_) return;
            stamp_[nb] = gen_;
            owner_[nb] = static_cast<int>(setParent_.size());
            setParent_.push_back(static_cast<int>(setParent_.size()));
            setPending_.push_back(1);
            setSize_.push_back(1);
            queue_.push_back(nb);
        });
        // A big hit has more starting cells than the search may visit: label at once.
        if (queue_.size() > budget) {
            visited_ = static_cast<int64_t>(queue_.size());
            return true;
        }
    }
    int active = static_cast<int>(setParent_.size());
    if (active <= 1) return false;

    auto find = [&](int s) {
        while (setParent_[s] != s) {
            setParent_[s] = setParent_[setParent_[s]];
            s = setParent_[s];
        }
        return s;
    };
    int bigDone = 0;
    int live = -1;  // the one piece still growing, once all others are complete
    auto done = [&](bool answer) {
        visited_ = static_cast<int64_t>(queue_.size());
        return answer;
    };
    for (size_t head = 0; head < queue_.size(); ++head) {
        if (queue_.size() > budget) return done(true);
        const int c = queue_[head];
        int s = find(owner_[c]);
        --setPending_[s];
        occ.ForEachFaceNeighbour(c, [&](int nb, bool occupied) {
            if (!occupied) return;
            if (stamp_[nb] != gen_) {
                stamp_[nb] = gen_;
                owner_[nb] = s;
                ++setPending_[s];
                ++setSize_[s];
                queue_.push_back(nb);
                return;
            }
            int t = find(owner_[nb]);
            if (t == s) return;
            // Two searches met: one piece.
            int keep = std::min(s, t), drop = std::max(s, t);
            setParent_[drop] = keep;
            setPending_[keep] += setPending_[drop];
            setSize_[keep] += setSize_[drop];
            s = keep;
            --active;
        });
        if (setPending_[s] == 0) {
            --active;  // this piece is complete
            if (setSize_[s] >= minGroupSize) ++bigDone;
        }
        if (bigDone >= 2) return done(true);
        if (active == 0) break;
        // The rest is one piece and every complete one is small: at most one group.
        if (active == 1 && bigDone == 0) return done(false);
        if (active == 1) {
            if (live < 0)
                for (int k = 0; k < static_cast<int>(setParent_.size()); ++k)
                    if (find(k) == k && setPending_[k] > 0) live = k;
            if (live >= 0 && setSize_[live] >= minGroupSize) return done(true);
        }
    }
    return done(bigDone >= 2);
}
