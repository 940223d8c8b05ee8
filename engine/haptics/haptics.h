#pragma once
// The engine's haptics service. Starts with the recording backend; a phone build would swap
// in its device's.
#include <memory>

#include "engine/haptics/haptic_kind.h"
#include "engine/haptics/haptics_backend.h"

namespace engine {

class Engine;

class Haptics {
public:
    explicit Haptics(Engine& engine);
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    // Null puts the recorder back.
    void SetBackend(std::unique_ptr<HapticsBackend> backend);
    HapticsBackend& backend() { return *backend_; }

    // `None` asks for nothing and reaches no backend; so does a value outside the list.
    void Play(HapticKind kind);

private:
    Engine& engine_;
    std::unique_ptr<HapticsBackend> backend_;
};

}  // namespace engine
