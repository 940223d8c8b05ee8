/*
 * Compares the spawner's current block before and after a frame's update to tell whether that
 * frame took part in a build.
 */
#include "app/block_build_frames.h"

#include "game/blocks/cube_spawner.h"
#include "game/blocks/destructible_cube.h"

namespace app {
namespace {

const DestructibleCube* Current() {
    return CubeSpawner::IsInstanceNull() ? nullptr : CubeSpawner::Instance()->CurrentBlock();
}

}  // namespace

void BlockBuildFrames::Before() {
    const DestructibleCube* block = Current();
    block_ = block;
    built_ = !block || block->IsBuilt();
}

bool BlockBuildFrames::After() {
    const DestructibleCube* block = Current();
    if (!block) return false;
    if (!started_) {
        started_ = block->IsBuilt();
        return false;
    }
    // A swapped block, one unfinished before the update or one still unfinished counts, so the
    // frame that completes a build is included.
    return block != block_ || !built_ || !block->IsBuilt();
}

}  // namespace app
