#pragma once
// A new block's entrance: it waits below its place while its voxels are built and rises into
// place, overshooting a little, in the frame they first show.
#include <glm/vec3.hpp>

#include "engine/core/component.h"

class BlockEntrance : public engine::Component {
public:
    float drop = 1.2f;         // how far below its place the block waits
    float riseSeconds = 0.2f;  // short, so the block stands well within 0.3 s of the last one

    // Puts the block `drop` below `place`; it rises there once built (at once if it is).
    void Enter(glm::vec3 place);
    bool waiting() const { return waiting_; }

protected:
    void LateUpdate() override;

private:
    void Rise();

    glm::vec3 place_{0.f};
    bool waiting_ = false;
};
