/*
 * Passes an impulse with this source's definition and clock choice to the current engine's
 * ImpulseManager.
 */
#include "engine/vcam/impulse_source.h"

#include "engine/core/engine.h"
#include "engine/vcam/impulse_manager.h"

namespace engine {

void ImpulseSource::GenerateImpulse(const glm::vec3& velocity) {
    if (!isActiveAndEnabled()) return;
    Engine::Current().Service<ImpulseManager>().Add(definition, velocity, ignoreTimeScale);
}

}  // namespace engine
