/*
 * Stores one bit per cell, with z running along a row's bits and rows numbered x * n + y, beside a
 * running count. Rows start on a word boundary, so neighbouring rows can be compared word by word.
 */
#include "game/blocks/voxel_occupancy.h"

#include <algorithm>

void VoxelOccupancy::Reset(int resolution) {
    n_ = resolution > 0 ? resolution : 0;
    words_ = (n_ + 63) / 64;
    count_ = 0;
    byN_ = IndexDivider(static_cast<uint32_t>(n_));
    bits_.assign(static_cast<size_t>(n_) * n_ * words_, 0);
}

void VoxelOccupancy::Fill() {
    const int rows = n_ * n_;
    for (int r = 0; r < rows; ++r) {
        for (int w = 0; w < words_; ++w) {
            // For n = 70 the second word gets 6 bits. A full word is handled apart because
            // shifting by 64 is undefined, and the bits past n must stay zero or they would pass
            // for neighbours.
            const int bitsHere = std::min(64, n_ - w * 64);
            bits_[r * words_ + w] = bitsHere == 64 ? ~uint64_t{0} : ((uint64_t{1} << bitsHere) - 1);
        }
    }
    count_ = cellCount();
}

// Returns false for a cell already set, so a repeat leaves the count right. With n = 16, index 100
// is row 6, z 4.
bool VoxelOccupancy::Set(int index) {
    const int row = byN_.Div(index), z = index - row * n_;
    uint64_t& word = bits_[row * words_ + (z >> 6)];
    const uint64_t mask = uint64_t{1} << (z & 63);
    if (word & mask) return false;
    word |= mask;
    ++count_;
    return true;
}

bool VoxelOccupancy::Clear(int index) {
    const int row = byN_.Div(index), z = index - row * n_;
    uint64_t& word = bits_[row * words_ + (z >> 6)];
    const uint64_t mask = uint64_t{1} << (z & 63);
    if (!(word & mask)) return false;
    word &= ~mask;
    --count_;
    return true;
}

bool VoxelOccupancy::AnyFaceNeighbours() const {
    const int rows = n_ * n_;
    for (int r = 0; r < rows; ++r) {
        const int x = byN_.Div(r), y = r - x * n_;
        const uint64_t* row = Row(r);
        // The rows of the +y and +x neighbours; the -y and -x pairs are met from the other side.
        const uint64_t* up = y + 1 < n_ ? Row(r + 1) : nullptr;
        const uint64_t* next = x + 1 < n_ ? Row(r + n_) : nullptr;
        for (int w = 0; w < words_; ++w) {
            const uint64_t bits = row[w];
            if (!bits) continue;
            if (bits & (bits >> 1)) return true;  // z and z + 1 in the same word
            // The shift above cannot see a pair split over two words, such as z = 63 and 64.
            if (w + 1 < words_ && (bits >> 63) && (row[w + 1] & 1u)) return true;
            if ((up && (bits & up[w])) || (next && (bits & next[w]))) return true;
        }
    }
    return false;
}
