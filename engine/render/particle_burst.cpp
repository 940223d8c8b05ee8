/*
 * Simulates a spray in an array whose first aliveCount_ entries are live and the rest spare. Play
 * sizes the array and sets flags; Simulate, run by Update, ages and moves particles, advances the
 * cycle and calls Emit when a burst is due.
 */
#include "engine/render/particle_burst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/render/render_registry.h"

namespace engine {
namespace {

// Each burst gets its own stream so effects never disturb the game's shared random numbers,
// and a run repeats the same sprays.
std::uint32_t NextStreamStart() {
    static std::uint32_t next = 0x51A7u;
    return next++;
}

}  // namespace

ParticleBurst::ParticleBurst() : random_(NextStreamStart()) {}

void ParticleBurst::Play() {
    const auto capacity = static_cast<size_t>(std::max(settings_.maxParticles, 0));
    if (particles_.size() != capacity) {
        particles_.resize(capacity);
        // Shrinking drops the particles at the end, so the count must follow or it would reach
        // past the array. Emit also relies on it never exceeding the capacity.
        aliveCount_ = std::min(aliveCount_, static_cast<int>(capacity));
    }
    playing_ = true;
    emitting_ = true;
    burstDue_ = true;
    cycleTime_ = 0;
}

void ParticleBurst::Stop() {
    playing_ = false;
    emitting_ = false;
    burstDue_ = false;
}

void ParticleBurst::OnEnable() {
    if (!registry_) registry_ = &Engine::Current().Service<RenderRegistry>();
    registry_->Add(*this);
    if (settings_.playOnEnable) Play();
}

void ParticleBurst::OnDisable() {
    if (registry_) registry_->Remove(*this);
    Stop();
    Clear();
}

void ParticleBurst::Update() {
    Simulate(Time::deltaTime());
}

void ParticleBurst::Simulate(float dt) {
    // Age first, so a particle born this step starts at age 0.
    for (int i = 0; i < aliveCount_;) {
        Particle& p = particles_[static_cast<size_t>(i)];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last live particle fills the gap, and i stays put so that the moved one is aged
            // in this step too.
            p = particles_[static_cast<size_t>(--aliveCount_)];
            continue;
        }
        p.velocity += settings_.gravity * dt;
        p.position += p.velocity * dt;
        p.color = p.startColor;
        // Starts from startColor each step so the fade does not compound: at age 0.2 of 0.8,
        // opacity is 0.75 of the start.
        if (settings_.fadeOut) p.color.a *= 1.f - p.age / p.lifetime;
        ++i;
    }

    if (emitting_ && !burstDue_) {
        cycleTime_ += dt;
        if (cycleTime_ >= settings_.duration) {
            if (settings_.looping && settings_.duration > 0.f) {
                // Keeps the overshoot so cycles do not drift: with a duration of 1, 0.9 plus a
                // step of 0.25 leaves about 0.15. A step spanning several cycles still gives one
                // burst.
                cycleTime_ = std::fmod(cycleTime_, settings_.duration);
                burstDue_ = true;
            } else {
                emitting_ = false;
            }
        }
    }
    if (burstDue_) {
        burstDue_ = false;
        Emit();
    }
    // A non-looping burst counts as playing until its last particle has died.
    if (playing_ && !emitting_ && aliveCount_ == 0) playing_ = false;
}

void ParticleBurst::Emit() {
    const glm::vec3 origin = transform().position();
    // Read once per burst, so later scaling leaves flying particles alone. A scale of (1, -2, 3)
    // averages to 2.
    const glm::vec3 s = transform().lossyScale();
    // Shrinking the object shrinks the spray, as pooled hit effects are scaled down.
    const float scale = (std::fabs(s.x) + std::fabs(s.y) + std::fabs(s.z)) / 3.f;
    const int capacity = static_cast<int>(particles_.size());
    const int count = std::clamp(settings_.count, 0, capacity - aliveCount_);
    for (int n = 0; n < count; ++n) {
        Particle& p = particles_[static_cast<size_t>(aliveCount_++)];
        p.position = origin;
        p.velocity = random_.OnUnitSphere() *
                     (random_.Range(settings_.speed.min, settings_.speed.max) * scale);
        p.startColor = Color::LerpUnclamped(settings_.colorA, settings_.colorB, random_.value());
        p.color = p.startColor;
        p.size = random_.Range(settings_.size.min, settings_.size.max) * scale;
        p.age = 0;
        p.lifetime = random_.Range(settings_.lifetime.min, settings_.lifetime.max);
    }
}

}  // namespace engine
