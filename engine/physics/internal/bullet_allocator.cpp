#include "engine/physics/internal/bullet_allocator.h"

#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define CLEAVE_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define CLEAVE_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define CLEAVE_POISON(p, n) ((void)(p), (void)(n))
#define CLEAVE_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine::physics_internal {
namespace {

// A pooled block is two words and then the caller's bytes: the free list's link, and
// its size class. A malloc'd block has the malloc'd address in the word before it, as
// Bullet's own allocator leaves it; that is never as small as a class.
constexpr size_t kGrain = 16;
constexpr size_t kClasses = kLargestPooled / kGrain;
constexpr size_t kHeader = 2 * sizeof(void*);
constexpr size_t kChunkBytes = 64 * 1024;
static_assert(kHeader % kGrain == 0);

// Every chunk ever taken, linked through their first words, so that pooled memory stays
// reachable for leak checkers even after the thread that took it is gone.
std::atomic<void*> gChunks{nullptr};

// Per thread, so that no lock is needed; a block freed on another thread than the one
// that took it simply joins that thread's list.
struct Pools {
    unsigned char* free[kClasses + 1];  // by class; linked through their first words
    unsigned char* next;                // the unused rest of the newest chunk
    unsigned char* end;
};
thread_local constinit Pools tPools{};

unsigned char*& LinkOf(unsigned char* block) {
    return *reinterpret_cast<unsigned char**>(block);
}

uintptr_t& ClassOf(unsigned char* block) {
    return *reinterpret_cast<uintptr_t*>(block + sizeof(void*));
}

bool TakeChunk(Pools& p) {
    auto* chunk = static_cast<unsigned char*>(std::malloc(kChunkBytes));
    if (!chunk) return false;
    void*& link = *reinterpret_cast<void**>(chunk);
    link = gChunks.load(std::memory_order_relaxed);
    while (!gChunks.compare_exchange_weak(link, chunk, std::memory_order_release,
                                          std::memory_order_relaxed)) {
    }
    p.next = chunk + kGrain;
    p.end = chunk + kChunkBytes;
    CLEAVE_POISON(p.next, static_cast<size_t>(p.end - p.next));
    return true;
}

void* AllocateLarge(size_t size, size_t alignment) {
    if (alignment < alignof(void*)) alignment = alignof(void*);
    auto* real = static_cast<unsigned char*>(std::malloc(size + sizeof(void*) + alignment - 1));
    if (!real) return nullptr;
    const uintptr_t at = (reinterpret_cast<uintptr_t>(real) + sizeof(void*) + alignment - 1) &
                         ~(static_cast<uintptr_t>(alignment) - 1);
    auto* block = reinterpret_cast<unsigned char*>(at);
    reinterpret_cast<unsigned char**>(block)[-1] = real;
    std::memset(block, 0, size);
    return block;
}

}  // namespace

void* BulletAllocate(size_t size, int alignment) {
    const auto align = static_cast<size_t>(alignment > 0 ? alignment : 1);
    if (size > kLargestPooled || align > kGrain) return AllocateLarge(size, align);
    const size_t cls = size == 0 ? 1 : (size + kGrain - 1) / kGrain;
    const size_t bytes = cls * kGrain;
    Pools& p = tPools;
    unsigned char* block = p.free[cls];
    if (block) {
        p.free[cls] = LinkOf(block);
    } else {
        const size_t stride = kHeader + bytes;
        if (static_cast<size_t>(p.end - p.next) < stride && !TakeChunk(p)) return nullptr;
        block = p.next;
        p.next += stride;
        CLEAVE_UNPOISON(block, kHeader);
        ClassOf(block) = cls;
    }
    unsigned char* user = block + kHeader;
    CLEAVE_UNPOISON(user, bytes);
    std::memset(user, 0, size);
    return user;
}

void BulletFree(void* memory) {
    if (!memory) return;
    auto* user = static_cast<unsigned char*>(memory);
    const uintptr_t word = reinterpret_cast<uintptr_t*>(user)[-1];
    if (word > kClasses) {
        std::free(reinterpret_cast<void*>(word));
        return;
    }
    unsigned char* block = user - kHeader;
    CLEAVE_POISON(user, word * kGrain);
    Pools& p = tPools;
    LinkOf(block) = p.free[word];
    p.free[word] = block;
}

void InstallBulletAllocator() {
    static const bool installed = [] {
        btAlignedAllocSetCustomAligned(&BulletAllocate, &BulletFree);
        return true;
    }();
    (void)installed;
}

}  // namespace engine::physics_internal
