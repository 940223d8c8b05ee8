/*
 * Enters the text in the RenderRegistry while the component is enabled, looking the registry up
 * only once.
 */
#include "engine/render/world_text.h"

#include "engine/core/engine.h"
#include "engine/render/render_registry.h"

namespace engine {

void WorldText::OnEnable() {
    if (!registry_) registry_ = &Engine::Current().Service<RenderRegistry>();
    registry_->Add(*this);
}

void WorldText::OnDisable() {
    if (registry_) registry_->Remove(*this);
}

}  // namespace engine
