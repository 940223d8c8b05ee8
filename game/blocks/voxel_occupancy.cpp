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
            const int bitsHere = std::min(64, n_ - w * 64);
            bits_[r * words_ + w] = bitsHere == 64 ? ~uint64_t{0} : ((uint64_t{1} << bitsHere) - 1);
        }
    }
    count_ = cellCount();
}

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
