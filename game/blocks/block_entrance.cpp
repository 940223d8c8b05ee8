#include "game/blocks/block_entrance.h"

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "game/blocks/destructible_cube.h"

void BlockEntrance::Enter(glm::vec3 place) {
    place_ = place;
    engine::KillTweens(&transform(), false);
    transform().SetPosition(place - glm::vec3(0.f, drop, 0.f));
    waiting_ = true;
    // Runs after the frame's routines, so a block built in this very call rises at once.
    LateUpdate();
}

void BlockEntrance::LateUpdate() {
    if (!waiting_) return;
    const DestructibleCube* cube = GetComponent<DestructibleCube>();
    if (cube && !cube->IsBuilt()) return;
    waiting_ = false;
    Rise();
}

void BlockEntrance::Rise() {
    engine::DoMove(transform(), place_, riseSeconds).SetEase(engine::Ease::OutBack);
}
