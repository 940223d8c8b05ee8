#include "engine/render/render_id.h"

#include <atomic>

namespace engine {

std::uint32_t NextRenderResourceId() {
    // Tools may build meshes off the main thread; an atomic keeps ids unique anyway.
    static std::atomic<std::uint32_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine
