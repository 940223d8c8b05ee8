#include "engine/vcam/offset_extension.h"

#include "tests/engine/vcam/vcam_test_support.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

using OffsetExtensionTest = EngineFixture;

TEST_F(OffsetExtensionTest, OffsetIsInTheCamerasOwnAxes) {
    auto* extension = GameObject::Create("cam")->AddComponent<OffsetExtension>();
    extension->offset = {1, 0, -3};
    // Facing +X, the camera's right is -Z and its back is -X.
    CameraState state{{10, 0, 0}, Quaternion::Euler(0, 90, 0), {}};
    extension->Apply(state);
    vcam_test::ExpectNear(state.position, {7, 0, -1});
    vcam_test::ExpectSameTurn(state.rotation, Quaternion::Euler(0, 90, 0));
}

}  // namespace
