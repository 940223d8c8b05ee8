#include "game/scenes/challenge_win_effects.h"

#include "engine/core/game_object.h"
#include "engine/render/particle_burst.h"
#include "game/challenges/timer_challenge.h"

namespace scenes {

void BuildChallengeWinEffects(TimerChallenge& challenge, glm::vec3 blockCentre) {
    struct Spot {
        glm::vec3 offset;
        engine::Color a, b;
    };
    // Either side of the block and above it, in the gold of the rewards and a festive green.
    const Spot spots[] = {
        {{-0.95f, 0.7f, 0.f}, {1.f, 0.82f, 0.25f}, {1.f, 1.f, 1.f}},
        {{0.95f, 0.7f, 0.f}, {1.f, 0.82f, 0.25f}, {0.3f, 0.78f, 0.38f}},
        {{0.f, 1.2f, 0.f}, {1.f, 0.56f, 0.16f}, {1.f, 0.9f, 0.3f}},
    };
    for (const Spot& spot : spots) {
        engine::GameObject* go = engine::GameObject::Create("Challenge won burst");
        go->transform().SetPosition(blockCentre + spot.offset);
        auto* burst = go->AddComponentWith<engine::ParticleBurst>([&](engine::ParticleBurst& p) {
            engine::ParticleBurstSettings& s = p.settings();
            s.playOnEnable = false;
            s.maxParticles = 70;
            s.count = 70;
            s.duration = 2.f;
            s.lifetime = {1.f, 1.8f};
            // Slow enough that little of the spray reaches the camera and fills the view.
            s.speed = {1.5f, 3.2f};
            s.size = {0.05f, 0.11f};
            s.colorA = spot.a;
            s.colorB = spot.b;
            s.gravity = {0.f, -5.f, 0.f};
        });
        challenge._AllCompeteParticle.emplace_back(burst);
    }
}

}  // namespace scenes
