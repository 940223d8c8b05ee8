/*
 * Starts tweens that carry a projectile to a target and call its OnKill when they complete. The
 * Move overloads share Hop, while MoveInArc joins two straight legs and MoveStraight uses one.
 * Load reads the ease, height and duration from JSON and refuses values that would keep a flight
 * from arriving.
 */
#include "game/player/parabolic_projectile.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/io/json_asset.h"
#include "engine/io/json_math.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"

namespace {

// The completion ends the flight unless the projectile's object is gone by then.
std::function<void()> KillWhenDone(IProjectile& p) {
    // The projectile itself is held as a plain pointer, so it is used only while the Ref to its
    // object is still valid.
    engine::Ref<engine::GameObject> object = &p.Transform().gameObject();
    IProjectile* projectile = &p;
    return [object, projectile] {
        if (object) projectile->OnKill();
    };
}

}  // namespace

void ParabolicProjectile::Hop(IProjectile& p, glm::vec3 target, float height,
                              float duration) const {
    engine::Transform& t = p.Transform();
    // Completing the earlier flight here would run its OnKill and end the projectile just as the
    // new flight begins.
    engine::KillTweens(&t, false);
    engine::DoHop(t, target, height, duration)
        .SetEase(m_Ease)
        .SetTarget(&t)
        .OnComplete(KillWhenDone(p));
}

void ParabolicProjectile::Move(IProjectile& i_Projectile, engine::Transform& i_target) {
    // The target's position is read once, so a target that moves during the flight is not
    // followed.
    Hop(i_Projectile, i_target.position(), m_JumpPower, m_Speed);
}

void ParabolicProjectile::Move(IProjectile& i_Projectile, glm::vec3 i_target) {
    Hop(i_Projectile, i_target, m_JumpPower, m_Speed);
}

void ParabolicProjectile::Move(IProjectile& i_Projectile, engine::Transform& i_target,
                               glm::vec3 i_Offset, float i_JumpPower, float i_Speed) {
    // The caller's height and duration replace the loaded ones for this flight; i_Speed is a time
    // in seconds, so a larger value flies slower.
    Hop(i_Projectile, i_target.position() + i_Offset, i_JumpPower, i_Speed);
}

void ParabolicProjectile::MoveInArc(IProjectile& i_Projectile, glm::vec3 target) {
    engine::Transform& t = i_Projectile.Transform();
    engine::KillTweens(&t, false);
    // From (0, 0, 0) to (4, 2, 0) with a jump power of 1, the midpoint (2, 1, 0) is lifted to (2,
    // 2, 0).
    const glm::vec3 apex = (t.position() + target) * 0.5f + glm::vec3(0, m_JumpPower, 0);
    // Each leg takes half the time, 0.25 s of the default 0.5 s, and runs the whole ease by
    // itself.
    const float leg = m_Speed * 0.5f;
    engine::Sequence seq = engine::Sequence::Create();
    seq.Append(engine::DoMove(t, apex, leg).SetEase(m_Ease));
    seq.Append(engine::DoMove(t, target, leg).SetEase(m_Ease));
    // Target and completion belong to the sequence, so reaching the apex does not end the flight.
    seq.SetTarget(&t).OnComplete(KillWhenDone(i_Projectile));
}

void ParabolicProjectile::MoveStraight(IProjectile& i_Projectile, glm::vec3 target) {
    engine::Transform& t = i_Projectile.Transform();
    engine::KillTweens(&t, false);
    engine::DoMove(t, target, m_Speed)
        .SetEase(m_Ease)
        .SetTarget(&t)
        .OnComplete(KillWhenDone(i_Projectile));
}

engine::Result<ParabolicProjectile, engine::LoadError> ParabolicProjectile::Load(
    const std::string& path) {
    return engine::LoadJsonAsset(path, [](engine::JsonReader& r) {
        ParabolicProjectile p;
        // Progress along the flight: an ease below 0 flies the axe backwards and one that
        // ends short of 1 never reaches the block, and either way no block is ever hit.
        p.m_Ease = engine::ReadCurve(r, "m_Ease", engine::AtLeast(0.f), engine::AtLeast(0.f));
        // The curve is inspected only if reading has succeeded so far.
        if (r.Ok() && p.m_Ease.keys().size() < 2)
            r.Fail("m_Ease", "an ease curve of at least two keys");
        // The tolerance allows for rounding: an end value of 0.99995 passes, 0.999 is refused.
        if (r.Ok() && std::abs(p.m_Ease.Evaluate(1.f) - 1.f) > 1e-4f)
            r.Fail("m_Ease", fmt::format("expected an ease that reaches 1 at time 1 (the target), "
                                         "found {}",
                                         p.m_Ease.Evaluate(1.f)));
        p.m_JumpPower = r.Required<float>("m_JumpPower", engine::Between(0.f, 100.f));
        // The lower bound keeps the duration above zero.
        p.m_Speed = r.Required<float>("m_Speed", engine::Between(0.01f, 60.f));
        r.RejectOtherFields();
        return p;
    });
}
