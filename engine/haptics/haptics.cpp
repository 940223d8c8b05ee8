/*
 * Forwards haptic requests to one replaceable backend that is never null, since construction and
 * SetBackend both fall back to a recorder reading the engine's time.
 */
#include "engine/haptics/haptics.h"

#include "engine/core/engine.h"

namespace engine {

Haptics::Haptics(Engine& engine)
    : engine_(engine), backend_(std::make_unique<RecordingHapticsBackend>(&engine.time())) {}

void Haptics::SetBackend(std::unique_ptr<HapticsBackend> backend) {
    backend_ =
        backend ? std::move(backend) : std::make_unique<RecordingHapticsBackend>(&engine_.time());
}

void Haptics::Play(HapticKind kind) {
    const auto value = static_cast<std::int32_t>(kind);
    // 0 to 8 pass; 9 (None), 10 and -1 stop here.
    if (value < 0 || value >= static_cast<std::int32_t>(HapticKind::None)) return;
    backend_->Trigger(kind);
}

}  // namespace engine
