/*
 * Keeps a light in the engine's RenderRegistry while it is enabled.
 */
#include "engine/render/light.h"

#include "engine/core/engine.h"
#include "engine/render/render_registry.h"

namespace engine {

void Light::OnEnable() {
    // Kept after the first lookup, so OnDisable needs no current engine.
    if (!registry_) registry_ = &Engine::Current().Service<RenderRegistry>();
    registry_->Add(*this);
}

void Light::OnDisable() {
    if (registry_) registry_->Remove(*this);
}

}  // namespace engine
