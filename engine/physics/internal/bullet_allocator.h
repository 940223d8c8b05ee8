#pragma once
// Bullet's small aligned allocations (tree nodes, shapes, short arrays) from free lists
// by size class. A block's tree takes and frees thousands of nodes at a time, and the
// general heap gets slow at that once its per-thread caches overflow.
#include <cstddef>

namespace engine::physics_internal {

// Hands Bullet's aligned allocations to BulletAllocate/BulletFree. Only the first call
// does anything; it is never undone. Blocks Bullet took before it are still freed
// right, as both ways keep the same word before the block.
void InstallBulletAllocator();

// Zero-filled, like Bullet's own (some of its code has come to rely on that). Up to
// kLargestPooled bytes at up to 16-byte alignment come from the pools, whose memory is
// kept for reuse and never returned; the rest from malloc.
void* BulletAllocate(size_t size, int alignment);
void BulletFree(void* block);

inline constexpr size_t kLargestPooled = 256;

}  // namespace engine::physics_internal
