#pragma once
// A short spray of particles: each cycle of `duration` seconds starts with one burst of `count`
// particles thrown out in random directions from the object's position, which then fly under
// gravity until their lifetime runs out. Particles live in world space in a fixed-capacity
// array (filled on the first Play), simulated on the processor every frame; the backend draws
// the live ones as camera-facing squares.
//
// Play() fires the burst in the next Update, after the caller has placed the object (pooled
// effects are activated first and positioned after).
#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/math/random.h"
#include "engine/render/color.h"

namespace engine {

class RenderRegistry;

struct FloatRange {
    float min = 0;
    float max = 0;
};

struct ParticleBurstSettings {
    int maxParticles = 64;  // capacity; bursts beyond it are cut short
    int count = 16;         // particles per burst
    float duration = 1.f;   // seconds per cycle
    bool looping = false;   // burst again at the start of every cycle
    bool playOnEnable = true;
    FloatRange lifetime{0.4f, 0.8f};  // seconds
    FloatRange speed{1.f, 3.f};       // world units per second
    FloatRange size{0.05f, 0.15f};    // world units
    Color colorA = Color::White();    // each particle takes a random mix of the two
    Color colorB = Color::White();
    glm::vec3 gravity{0.f, -9.81f, 0.f};
    bool fadeOut = true;  // opacity falls to 0 over each particle's life
};

struct Particle {
    glm::vec3 position{0.f};
    glm::vec3 velocity{0.f};
    Color startColor;
    Color color;  // as drawn now
    float size = 0;
    float age = 0;
    float lifetime = 0;
};

class ParticleBurst : public Component {
public:
    ParticleBurst();

    // Changes take effect at the next burst.
    ParticleBurstSettings& settings() { return settings_; }
    const ParticleBurstSettings& settings() const { return settings_; }

    // Restarts the cycle; the burst comes in the next Update. Live particles carry on.
    void Play();
    // No more bursts; live particles carry on until they die.
    void Stop();
    // Removes every live particle at once.
    void Clear() { aliveCount_ = 0; }

    // Between Play and Stop, or until a non-looping cycle has ended and its particles died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Seconds into the current cycle.
    float cycleTime() const { return cycleTime_; }

    std::span<const Particle> particles() const {
        return std::span<const Particle>(particles_.data(), static_cast<size_t>(aliveCount_));
    }
    int aliveCount() const { return aliveCount_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    friend class RenderRegistry;
    // Advances live particles and the cycle by `dt` seconds of game time.
    void Simulate(float dt);
    void Emit();

    ParticleBurstSettings settings_;
    std::vector<Particle> particles_;  // sized to capacity; [0, aliveCount_) are live
    int aliveCount_ = 0;
    float cycleTime_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    bool burstDue_ = false;
    RandomStream random_;
    RenderRegistry* registry_ = nullptr;
    std::int32_t registrySlot_ = -1;
};

}  // namespace engine
