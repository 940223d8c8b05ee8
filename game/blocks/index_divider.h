#pragma once
// Division of cell indices by a fixed divisor as one multiply: neighbour steps
// split indices into coordinates all the time, and a hardware divide costs
// tens of cycles. Exact for every 32-bit dividend.
#include <cstdint>

class IndexDivider {
public:
    IndexDivider() = default;
    explicit IndexDivider(uint32_t divisor)
        : divisor_(divisor), magic_(divisor > 1 ? ~uint64_t{0} / divisor + 1 : 0) {}

    uint32_t divisor() const { return divisor_; }
    uint32_t Div(uint32_t x) const {
        // With magic = ceil(2^64 / d) the rounding error stays below 1 / d for x < 2^32.
        __extension__ using Wide = unsigned __int128;
        return divisor_ > 1 ? static_cast<uint32_t>((static_cast<Wide>(x) * magic_) >> 64) : x;
    }
    int Div(int x) const { return static_cast<int>(Div(static_cast<uint32_t>(x))); }
    int Mod(int x) const { return x - Div(x) * static_cast<int>(divisor_); }

private:
    uint32_t divisor_ = 1;
    uint64_t magic_ = 0;
};
