#pragma once
// Which cells of an n x n x n voxel grid hold a voxel, as one bit per cell.
// A row is the n cells of one (x, y) pair along z; cell (x, y, z) has the flat
// index (x * n + y) * n + z, so flat order is the x, y, z scan order.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/blocks/index_divider.h"

struct Cell {
    int x = 0, y = 0, z = 0;
    bool operator==(const Cell&) const = default;
};

class VoxelOccupancy {
public:
    VoxelOccupancy() = default;
    explicit VoxelOccupancy(int resolution) { Reset(resolution); }

    // Empties the grid and sizes it for `resolution` cells per edge (0 or less: no cells).
    void Reset(int resolution);
    void Fill();

    int resolution() const { return n_; }
    int cellCount() const { return n_ * n_ * n_; }
    int count() const { return count_; }
    int wordsPerRow() const { return words_; }

    int Index(int x, int y, int z) const { return (x * n_ + y) * n_ + z; }
    Cell CellOf(int index) const {
        const int row = byN_.Div(index), x = byN_.Div(row);
        return Cell{x, row - x * n_, index - row * n_};
    }
    bool InRange(int x, int y, int z) const {
        return x >= 0 && y >= 0 && z >= 0 && x < n_ && y < n_ && z < n_;
    }

    bool Get(int index) const {
        const int row = byN_.Div(index);
        return GetInRow(row, index - row * n_);
    }
    bool Get(int x, int y, int z) const { return GetInRow(x * n_ + y, z); }
    bool GetInRow(int row, int z) const {
        return (bits_[row * words_ + (z >> 6)] >> (z & 63)) & 1u;
    }
    // Returns whether the cell changed.
    bool Set(int index);
    bool Clear(int index);

    // The words of row r = x * n + y (bit z of the row is cell z).
    const uint64_t* Row(int r) const { return bits_.data() + static_cast<size_t>(r) * words_; }
    // Every row's words, row after row.
    const std::vector<uint64_t>& bits() const { return bits_; }

    // Calls f(neighbourIndex, row, z) for every face neighbour inside the grid, in the
    // order +x, -x, +y, -y, +z, -z; row and z locate its bit here or in any bit set
    // laid out like this one.
    template <class F>
    void ForEachFaceNeighbourAt(int cell, F&& f) const {
        const int row = byN_.Div(cell), z = cell - row * n_;
        const int x = byN_.Div(row), y = row - x * n_;
        const int nn = n_ * n_;
        if (x + 1 < n_) f(cell + nn, row + n_, z);
        if (x > 0) f(cell - nn, row - n_, z);
        if (y + 1 < n_) f(cell + n_, row + 1, z);
        if (y > 0) f(cell - n_, row - 1, z);
        if (z + 1 < n_) f(cell + 1, row, z + 1);
        if (z > 0) f(cell - 1, row, z - 1);
    }
    // The same with f(neighbourIndex, occupied).
    template <class F>
    void ForEachFaceNeighbour(int cell, F&& f) const {
        ForEachFaceNeighbourAt(cell, [&](int nb, int row, int z) { f(nb, GetInRow(row, z)); });
    }

    // Whether any two occupied cells share a face; stops at the first pair found.
    bool AnyFaceNeighbours() const;

    // Calls f(flatIndex) for every occupied cell in scan order.
    template <class F>
    void ForEachOccupied(F&& f) const {
        const int rows = n_ * n_;
        for (int r = 0; r < rows; ++r) {
            const uint64_t* row = Row(r);
            for (int w = 0; w < words_; ++w) {
                uint64_t bits = row[w];
                while (bits) {
                    const int z = w * 64 + std::countr_zero(bits);
                    bits &= bits - 1;
                    f(r * n_ + z);
                }
            }
        }
    }

private:
    int n_ = 0;
    int words_ = 0;
    int count_ = 0;
    IndexDivider byN_;
    std::vector<uint64_t> bits_;
};
