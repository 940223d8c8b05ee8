/*
 * Builds placed virtual cameras and targets for the tests, and compares vectors and rotations
 * within a tolerance. The builders create real game objects, so they need a running engine such as
 * the fixture provides. The helpers are inline because several test files include this header.
 */
#pragma once
// Small builders shared by the virtual-camera tests.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/scene.h"
#include "engine/math/quaternion.h"
#include "engine/vcam/virtual_camera.h"

namespace vcam_test {

inline engine::VirtualCamera* MakeVirtualCamera(const char* name, const glm::vec3& position,
                                                int priority = 0,
                                                const glm::vec3& euler = glm::vec3(0.0f)) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform().SetPositionAndRotation(position, engine::Quaternion::Euler(euler));
    auto* vcam = go->AddComponent<engine::VirtualCamera>();
    // Set after the component exists, so callers should run a frame only once this function has
    // returned.
    vcam->priority = priority;
    return vcam;
}

inline engine::Transform* MakeTarget(const glm::vec3& position,
                                     const glm::vec3& euler = glm::vec3(0.0f)) {
    engine::GameObject* go = engine::GameObject::Create("target");
    go->transform().SetPositionAndRotation(position, engine::Quaternion::Euler(euler));
    // The transform belongs to the new object, so the pointer is good only while that object
    // lives.
    return &go->transform();
}

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected,
                       float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline void ExpectSameTurn(const glm::quat& actual, const glm::quat& expected) {
    // The angle is in degrees, so the two turns may differ by 0.01 of a degree.
    EXPECT_NEAR(engine::Quaternion::Angle(actual, expected), 0.0f, 1e-2f);
}

}  // namespace vcam_test
