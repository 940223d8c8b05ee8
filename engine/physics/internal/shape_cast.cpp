#include "engine/physics/internal/shape_cast.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <limits>

namespace engine::physics_internal {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Slab test that also reports the face it enters through (axis -1: starts inside).
bool SlabEntry(const glm::vec3& o, const glm::vec3& d, const glm::vec3& lo, const glm::vec3& hi,
               float maxDistance, float& entry, int& axis, float& side) {
    float tmin = 0, tmax = maxDistance;
    axis = -1;
    side = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-12f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return false;
            continue;
        }
        float inv = 1.f / d[i];
        float t1 = (lo[i] - o[i]) * inv;
        float t2 = (hi[i] - o[i]) * inv;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
            side = d[i] > 0 ? -1.f : 1.f;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    entry = tmin;
    return true;
}

// Entry into the sphere of radius r around c, from an origin outside it. The
// discriminant comes from the ray's closest approach, not from b^2 - c, which
// cancels badly when the origin is far away.
bool RaySphereEntry(const glm::vec3& o, const glm::vec3& d, const glm::vec3& c, float r, float& t) {
    const glm::vec3 m = o - c;
    const float b = glm::dot(m, d);
    if (glm::dot(m, m) <= r * r || b > 0) return false;  // inside, or moving away
    const glm::vec3 miss = m - b * d;
    const float disc = r * r - glm::dot(miss, miss);
    if (disc < 0) return false;
    t = std::max(0.f, -b - std::sqrt(disc));
    return true;
}

// Entry into the capsule around segment p..q, from an origin outside it.
bool RayCapsuleEntry(const glm::vec3& o, const glm::vec3& d, const glm::vec3& p, const glm::vec3& q,
                     float r, float& t) {
    float best = kInfinity;
    const glm::vec3 axis = q - p;
    const float len2 = glm::dot(axis, axis);
    if (len2 > 1e-12f) {
        // Across the axis the side wall is a circle: a 2-D ray against it.
        const glm::vec3 w = o - p;
        const float ad = glm::dot(axis, d);
        const float aw = glm::dot(axis, w);
        const glm::vec3 dAcross = d - axis * (ad / len2);
        const glm::vec3 wAcross = w - axis * (aw / len2);
        const float speed = glm::length(dAcross);
        // Only the side wall is tested here; past the ends the spheres take over.
        if (speed > 1e-6f && glm::dot(wAcross, wAcross) > r * r) {
            const glm::vec3 e = dAcross / speed;
            const float along = glm::dot(wAcross, e);
            const glm::vec3 miss = wAcross - along * e;
            const float disc = r * r - glm::dot(miss, miss);
            if (disc >= 0 && along < 0) {
                const float tc = (-along - std::sqrt(disc)) / speed;
                const float s = (aw + tc * ad) / len2;
                if (tc >= 0 && s >= 0 && s <= 1) best = tc;
            }
        }
    }
    float ts;
    if (RaySphereEntry(o, d, p, r, ts)) best = std::min(best, ts);
    if (RaySphereEntry(o, d, q, r, ts)) best = std::min(best, ts);
    if (best == kInfinity) return false;
    t = best;
    return true;
}

glm::vec3 ClosestOnSegment(const glm::vec3& x, const glm::vec3& p, const glm::vec3& q) {
    glm::vec3 axis = q - p;
    float len2 = glm::dot(axis, axis);
    if (len2 <= 1e-12f) return p;
    float s = std::clamp(glm::dot(x - p, axis) / len2, 0.f, 1.f);
    return p + axis * s;
}

glm::vec3 Corner(const glm::vec3& h, int bits) {
    return {bits & 1 ? h.x : -h.x, bits & 2 ? h.y : -h.y, bits & 4 ? h.z : -h.z};
}

}  // namespace

bool RayBoxEntry(const glm::vec3& origin, const glm::vec3& dir, const glm::vec3& boxMin,
                 const glm::vec3& boxMax, float maxDistance, float& entry) {
    int axis;
    float side;
    return SlabEntry(origin, dir, boxMin, boxMax, maxDistance, entry, axis, side);
}

bool SweepSphereBox(const glm::vec3& o, const glm::vec3& d, float r, float maxDistance,
                    const glm::vec3& h, CastHit& hit) {
    glm::vec3 nearest = glm::clamp(o, -h, h);
    glm::vec3 gap = o - nearest;
    if (glm::dot(gap, gap) <= r * r) return false;
    // The sphere's centre meets the box grown by r; that grown box has rounded
    // edges and corners, which only matter when the entry lies beyond the box's
    // own extent on two or three axes (the classic moving sphere against box).
    glm::vec3 grown = h + r;
    float t;
    int axis;
    float side;
    if (!SlabEntry(o, d, -grown, grown, maxDistance, t, axis, side)) return false;
    if (r > 0) {
        glm::vec3 p = o + d * t;
        int below = 0, above = 0;
        for (int i = 0; i < 3; ++i) {
            float slack = 1e-6f * grown[i];
            if (p[i] < -h[i] - slack) below |= 1 << i;
            if (p[i] > h[i] + slack) above |= 1 << i;
        }
        const int outside = std::popcount(static_cast<unsigned>(below | above));
        if (outside == 2) {
            if (!RayCapsuleEntry(o, d, Corner(h, below ^ 7), Corner(h, above), r, t)) return false;
        } else if (outside == 3) {
            float best = kInfinity, te;
            const glm::vec3 vertex = Corner(h, above);
            for (int bit : {1, 2, 4})
                if (RayCapsuleEntry(o, d, vertex, Corner(h, above ^ bit), r, te))
                    best = std::min(best, te);
            if (best == kInfinity) return false;
            t = best;
        }
        if (t > maxDistance) return false;
    }
    glm::vec3 centre = o + d * t;
    glm::vec3 surface = glm::clamp(centre, -h, h);
    glm::vec3 out = centre - surface;
    float len = glm::length(out);
    glm::vec3 normal(0);
    if (len > 1e-7f) {
        normal = out / len;
    } else if (axis >= 0) {
        normal[axis] = side;
    } else {
        return false;
    }
    hit.distance = t;
    hit.point = surface;
    hit.normal = normal;
    return true;
}

bool SweepSphereSphere(const glm::vec3& o, const glm::vec3& d, float r, float maxDistance,
                       float sphereRadius, CastHit& hit) {
    float t;
    if (!RaySphereEntry(o, d, glm::vec3(0), sphereRadius + r, t) || t > maxDistance) return false;
    glm::vec3 centre = o + d * t;
    hit.distance = t;
    hit.normal = glm::normalize(centre);
    hit.point = hit.normal * sphereRadius;
    return true;
}

bool SweepSphereCapsule(const glm::vec3& o, const glm::vec3& d, float r, float maxDistance,
                        float capsuleRadius, float halfSegment, CastHit& hit) {
    const glm::vec3 p(0, -halfSegment, 0), q(0, halfSegment, 0);
    const float reach = capsuleRadius + r;
    glm::vec3 gap = o - ClosestOnSegment(o, p, q);
    if (glm::dot(gap, gap) <= reach * reach) return false;
    float t;
    if (!RayCapsuleEntry(o, d, p, q, reach, t) || t > maxDistance) return false;
    glm::vec3 centre = o + d * t;
    glm::vec3 axisPoint = ClosestOnSegment(centre, p, q);
    hit.distance = t;
    hit.normal = glm::normalize(centre - axisPoint);
    hit.point = axisPoint + hit.normal * capsuleRadius;
    return true;
}

}  // namespace engine::physics_internal
