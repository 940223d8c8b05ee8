/*
 * Checks the pooled allocator that serves Bullet: alignment, zeroing, reuse by size class, and
 * mixing with Bullet's own allocation calls. The reuse tests compare addresses, so they depend on
 * a freed small block being the first one handed out for its size class on the thread that freed
 * it. Each test gives back what it took.
 */
#include "engine/physics/internal/bullet_allocator.h"

#include <LinearMath/btAlignedAllocator.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace engine::physics_internal {
namespace {

bool AlignedTo(const void* p, size_t alignment) {
    return reinterpret_cast<uintptr_t>(p) % alignment == 0;
}

bool AllZero(const void* p, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(p);
    // A size of 0 passes without reading a byte, which the empty case below needs.
    for (size_t i = 0; i < size; ++i)
        if (bytes[i] != 0) return false;
    return true;
}

TEST(BulletAllocatorTest, BlocksAreAlignedZeroedAndTheirOwnForEverySize) {
    struct Case {
        size_t size;
        int alignment;
    };
    // Sizes step across 16 and 256 one byte at a time and run from nothing to a mebibyte; the last
    // four entries ask for alignments other than 16.
    const Case cases[] = {{0, 16},       {1, 16},   {15, 16},  {16, 16},  {17, 16},
                          {56, 16},      {255, 16}, {256, 16}, {257, 16}, {4000, 16},
                          {1 << 20, 16}, {24, 4},   {40, 32},  {100, 64}, {3000, 128}};
    // Held until the end, so all blocks are alive at once and none can be a reuse of an earlier
    // one.
    std::vector<void*> blocks;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        void* p = BulletAllocate(c.size, c.alignment);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(AlignedTo(p, static_cast<size_t>(c.alignment)));
        EXPECT_TRUE(AllZero(p, c.size));
        // Every byte is the caller's: no block overlaps another (the sanitizers see any
        // write past one's end).
        std::memset(p, 0xab, c.size);
        blocks.push_back(p);
    }
    for (size_t i = 0; i < blocks.size(); ++i) {
        const auto* bytes = static_cast<const unsigned char*>(blocks[i]);
        for (size_t k = 0; k < cases[i].size; ++k) ASSERT_EQ(bytes[k], 0xab) << i << " " << k;
    }
    for (void* p : blocks) BulletFree(p);
    BulletFree(nullptr);
}

TEST(BulletAllocatorTest, FreedSmallBlocksComeBackZeroedForTheirOwnSizeOnly) {
    void* node = BulletAllocate(56, 16);
    // Dirtied so that the zero check after reuse proves the block was cleared again.
    std::memset(node, 0xcd, 56);
    BulletFree(node);
    void* other = BulletAllocate(200, 16);
    EXPECT_NE(other, node);
    void* again = BulletAllocate(60, 16);  // the same size class
    EXPECT_EQ(again, node);
    EXPECT_TRUE(AllZero(again, 60));
    // Last freed, first reused.
    void* a = BulletAllocate(56, 16);
    BulletFree(again);
    BulletFree(a);
    EXPECT_EQ(BulletAllocate(56, 16), a);
    EXPECT_EQ(BulletAllocate(56, 16), again);
    BulletFree(a);
    BulletFree(again);
    BulletFree(other);
}

TEST(BulletAllocatorTest, FreesBlocksLaidOutAsBulletsOwnAllocatorLeavesThem) {
    // Taken before the pools were installed: the malloc'd address in the word before
    // the block. A leak or a wrong free here shows in the sanitizer build.
    for (size_t size : {8u, 56u, 5000u}) {
        // Room for the block, the pointer word in front of it and up to 15 bytes of padding.
        auto* real = static_cast<unsigned char*>(std::malloc(size + sizeof(void*) + 15));
        ASSERT_NE(real, nullptr);
        // Stepping past the word before rounding down keeps room for it: with 8-byte pointers an
        // address ending in 0x10 becomes 0x27, then 0x20.
        const uintptr_t at =
            (reinterpret_cast<uintptr_t>(real) + sizeof(void*) + 15) & ~static_cast<uintptr_t>(15);
        auto* block = reinterpret_cast<unsigned char*>(at);
        reinterpret_cast<unsigned char**>(block)[-1] = real;
        BulletFree(block);
    }
}

TEST(BulletAllocatorTest, BulletAllocatesFromThePoolsOnceInstalled) {
    InstallBulletAllocator();
    InstallBulletAllocator();  // a second call changes nothing
    void* fromBullet = btAlignedAlloc(48, 16);
    ASSERT_NE(fromBullet, nullptr);
    btAlignedFree(fromBullet);
    void* mine = BulletAllocate(48, 16);
    // The same address shows that Bullet's calls and ours draw on one free list, so either side
    // may free the other's blocks.
    EXPECT_EQ(mine, fromBullet);
    btAlignedFree(mine);
    void* big = btAlignedAlloc(100000, 16);
    ASSERT_NE(big, nullptr);
    EXPECT_TRUE(AlignedTo(big, 16));
    BulletFree(big);
}

TEST(BulletAllocatorTest, ABlockFreedOnAnotherThreadServesThatThread) {
    void* taken = nullptr;
    // Joined at once, so the allocating thread has ended before its block is freed here.
    std::thread([&] { taken = BulletAllocate(120, 16); }).join();
    ASSERT_NE(taken, nullptr);
    BulletFree(taken);
    void* next = BulletAllocate(120, 16);
    EXPECT_EQ(next, taken);
    BulletFree(next);
}

}  // namespace
}  // namespace engine::physics_internal
