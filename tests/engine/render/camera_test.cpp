/*
 * Puts world points through a camera's screen, ray and matrix conversions and checks that they
 * agree with each other, in perspective and orthographic mode and at several poses. The projection
 * cases derive a world point from the camera's own axes or local space and compare the result with
 * pixels worked out by hand or with the inverse call. Screen points are in pixels from the
 * bottom-left corner, and their z is the distance along the view direction, not a normalised
 * depth. Screen size is static state, so the fixture sets it before each test and changes it again
 * afterwards. The last cases cover the choice of main camera and the limits on lens values.
 */
#include "engine/render/camera.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/math/quaternion.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

// With the height below this makes an aspect of 4/3, which the literals 20/3 and 8/3 in the
// field-of-view test rely on.
constexpr float kWidth = 800.0f;
constexpr float kHeight = 600.0f;

struct Pose {
    glm::vec3 position;
    // Degrees about x, y and z, as Quaternion::Euler takes them; 90 in y is the quarter turn.
    glm::vec3 euler;
};

// Unturned, turned a quarter about up, and turned about every axis at once.
const Pose kPoses[] = {
    {{0, 0, 0}, {0, 0, 0}},
    {{3, 2, -5}, {0, 90, 0}},
    {{-1, 4, 2}, {30, -120, 15}},
};

class CameraTest : public EngineFixture {
protected:
    CameraTest() { Screen::SetSize(static_cast<int>(kWidth), static_cast<int>(kHeight)); }
    // The size outlives the test object, so 800 by 600 would otherwise carry over into later tests
    // in the same process.
    ~CameraTest() override { Screen::SetSize(540, 960); }

    // Loops call this again without destroying the earlier cameras, so several are alive at once.
    // Tests therefore use the returned pointer and not Camera::main().
    static Camera* MakeCamera(const Pose& pose, bool orthographic = false) {
        GameObject* go = GameObject::Create("camera");
        go->transform().SetPositionAndRotation(pose.position, Quaternion::Euler(pose.euler));
        Camera* camera = go->AddComponent<Camera>();
        camera->SetOrthographic(orthographic);
        return camera;
    }
};

// The tolerance bounds each axis on its own, not the distance between the points. For screen
// points that means pixels in x and y but world units in z.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, PointStraightAheadLandsAtTheScreenCentre) {
    for (bool orthographic : {false, true}) {
        for (const Pose& pose : kPoses) {
            Camera* camera = MakeCamera(pose, orthographic);
            // Seven units along forward must read back as z = 7 in both modes. For the unturned
            // pose the point is (0, 0, 7) and lands at (400, 300, 7).
            const glm::vec3 ahead = pose.position + camera->transform().forward() * 7.0f;
            ExpectNear(camera->WorldToScreenPoint(ahead), {kWidth / 2, kHeight / 2, 7.0f}, 1e-3f);
        }
    }
}

TEST_F(CameraTest, CameraRightIsScreenRightAndCameraUpIsScreenUp) {
    for (bool orthographic : {false, true}) {
        for (const Pose& pose : kPoses) {
            Camera* camera = MakeCamera(pose, orthographic);
            const Transform& t = camera->transform();
            const glm::vec3 ahead = pose.position + t.forward() * 5.0f;
            // A step purely along the camera's right may not move the point vertically. The 10
            // pixel margin asks for a clear shift without tying the test to the default lens
            // values.
            const glm::vec3 right = camera->WorldToScreenPoint(ahead + t.right());
            EXPECT_GT(right.x, kWidth / 2 + 10);
            EXPECT_NEAR(right.y, kHeight / 2, 1e-3f);
            const glm::vec3 up = camera->WorldToScreenPoint(ahead + t.up());
            EXPECT_NEAR(up.x, kWidth / 2, 1e-3f);
            EXPECT_GT(up.y, kHeight / 2 + 10);
        }
    }
    // Unturned, the world's own axes read the same way, and a point behind has negative depth.
    Camera* camera = MakeCamera(kPoses[0]);
    EXPECT_GT(camera->WorldToScreenPoint({1, 0, 5}).x, kWidth / 2);
    EXPECT_GT(camera->WorldToScreenPoint({0, 1, 5}).y, kHeight / 2);
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -5}).z, 0.0f);
}

TEST_F(CameraTest, FieldOfViewIsVerticalAndOrthographicSizeIsHalfTheHeight) {
    Camera* perspective = MakeCamera(kPoses[0]);
    // Half of 90 degrees has a tangent of 1, so the visible half-height equals the depth.
    perspective->SetFieldOfView(90.0f);
    // At depth 5 a 90 degree view is 5 units high each side of the centre, 5 × 4/3 wide.
    ExpectNear(perspective->WorldToScreenPoint({0, 5, 5}), {kWidth / 2, kHeight, 5}, 1e-3f);
    // The half-width at depth 5 is 5 × 800 / 600 = 20/3, so this point is the bottom-left corner,
    // pixel (0, 0).
    ExpectNear(perspective->WorldToScreenPoint({-20.0f / 3.0f, -5, 5}), {0, 0, 5}, 1e-3f);

    Camera* ortho = MakeCamera(kPoses[0], true);
    // Half the height is 2, so half the width is 2 × 4/3 = 8/3. Depth does not change x or y here:
    // points at depths 9 and 1 both reach their edge.
    ortho->SetOrthographicSize(2.0f);
    ExpectNear(ortho->WorldToScreenPoint({8.0f / 3.0f, 2, 9}), {kWidth, kHeight, 9}, 1e-3f);
    ExpectNear(ortho->WorldToScreenPoint({0, -2, 1}), {kWidth / 2, 0, 1}, 1e-3f);
}

TEST_F(CameraTest, AspectFollowsTheScreenSize) {
    Screen::SetSize(1000, 500);
    Camera* camera = MakeCamera(kPoses[0]);
    camera->SetFieldOfView(90.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    // The half-height at depth 5 is 5 and the half-width 5 × 2 = 10, so x = 10 is the right edge
    // and y = 0 is mid-height, 250.
    ExpectNear(camera->WorldToScreenPoint({10, 0, 5}), {1000, 250, 5}, 1e-3f);
}

TEST_F(CameraTest, ScreenToWorldUndoesWorldToScreen) {
    // Offsets in the camera's local space, all with positive z and so in front of it at each pose.
    // The camera has no scale of its own set, so local z is also the expected screen depth.
    const glm::vec3 points[] = {{0.5f, -2, 9}, {-4, 3, 20}, {7, 7, 7}};
    for (bool orthographic : {false, true}) {
        for (const Pose& pose : kPoses) {
            Camera* camera = MakeCamera(pose, orthographic);
            for (const glm::vec3& local : points) {
                const glm::vec3 world = camera->transform().TransformPoint(local);
                const glm::vec3 screen = camera->WorldToScreenPoint(world);
                EXPECT_NEAR(screen.z, local.z, 1e-4f);
                // The depth has to go back in with the pixel: a pixel alone names a whole line of
                // world points, and z picks the one on it.
                ExpectNear(camera->ScreenToWorldPoint(screen), world, 1e-3f);
            }
        }
    }
}

TEST_F(CameraTest, RayThroughAPixelPassesThroughThePointsThatLandThere) {
    // Two opposite corners and a fractional pixel, which would miss the 0.01 tolerance if it were
    // rounded to a whole one.
    const glm::vec3 pixels[] = {{0, 0, 0}, {kWidth, kHeight, 0}, {123.5f, 456.25f, 0}};
    for (bool orthographic : {false, true}) {
        for (const Pose& pose : kPoses) {
            Camera* camera = MakeCamera(pose, orthographic);
            for (const glm::vec3& pixel : pixels) {
                const Ray ray = camera->ScreenPointToRay(pixel);
                EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
                // Starts on the near plane at that pixel.
                ExpectNear(camera->WorldToScreenPoint(ray.origin),
                           {pixel.x, pixel.y, camera->nearClipPlane()}, 1e-2f);
                // Every point along it lands on the same pixel, further away.
                const glm::vec3 far = camera->WorldToScreenPoint(ray.GetPoint(25.0f));
                EXPECT_NEAR(far.x, pixel.x, 1e-2f);
                EXPECT_NEAR(far.y, pixel.y, 1e-2f);
                // A slanted perspective ray gains less than 25 in depth over 25 units of length,
                // so only a gain above 1 is asked for.
                EXPECT_GT(far.z, camera->nearClipPlane() + 1.0f);
                // A world point that lands on the pixel lies on the ray.
                const glm::vec3 world = camera->ScreenToWorldPoint({pixel.x, pixel.y, 12.0f});
                const glm::vec3 toWorld = world - ray.origin;
                // Taking away the part along the ray leaves the perpendicular offset, whose length
                // is the distance to the ray's line. This holds only for a direction of unit
                // length, checked above.
                const glm::vec3 offRay = toWorld - ray.direction * glm::dot(toWorld, ray.direction);
                EXPECT_LT(glm::length(offRay), 1e-3f);
            }
        }
    }
    // An orthographic ray runs straight along the view.
    Camera* ortho = MakeCamera(kPoses[2], true);
    ExpectNear(ortho->ScreenPointToRay({10, 20, 0}).direction, ortho->transform().forward(), 1e-6f);
}

TEST_F(CameraTest, MatricesProjectLikeWorldToScreenPoint) {
    for (bool orthographic : {false, true}) {
        for (const Pose& pose : kPoses) {
            Camera* camera = MakeCamera(pose, orthographic);
            // Fixed planes let the points below sit exactly on the near plane (0.5), between the
            // planes (8) and on the far plane (50).
            camera->SetClipPlanes(0.5f, 50.0f);
            const glm::mat4 viewProjection =
                camera->projectionMatrix() * camera->worldToCameraMatrix();
            const Transform& t = camera->transform();
            for (const glm::vec3& local :
                 {glm::vec3(1, -2, 0.5f), glm::vec3(-3, 1, 8), glm::vec3(2, 2, 50)}) {
                const glm::vec3 world = t.TransformPoint(local);
                const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
                // The divide brings x and y to -1..1, and 0 then maps to pixel 400 or 300. Under
                // an orthographic matrix w is 1 and nothing changes.
                const glm::vec3 ndc = glm::vec3(clip) / clip.w;
                const glm::vec3 screen = camera->WorldToScreenPoint(world);
                EXPECT_NEAR((ndc.x + 1) * 0.5f * kWidth, screen.x, 1e-2f);
                EXPECT_NEAR((ndc.y + 1) * 0.5f * kHeight, screen.y, 1e-2f);
                // Camera space keeps +z forward: the view matrix gives back the local offset with
                // no sign flip.
                ExpectNear(glm::vec3(camera->worldToCameraMatrix() * glm::vec4(world, 1.0f)), local,
                           1e-4f);
            }
            // Depth runs from -1 on the near plane to +1 on the far plane.
            const glm::vec4 nearClip =
                viewProjection * glm::vec4(t.TransformPoint({0, 0, 0.5f}), 1);
            const glm::vec4 farClip =
                viewProjection * glm::vec4(t.TransformPoint({0, 0, 50.0f}), 1);
            EXPECT_NEAR(nearClip.z / nearClip.w, -1.0f, 1e-4f);
            EXPECT_NEAR(farClip.z / farClip.w, 1.0f, 1e-4f);
        }
    }
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirstEnabledOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera(kPoses[0]);
    Camera* tagged = MakeCamera(kPoses[1]);
    EXPECT_EQ(Camera::main(), first);
    tagged->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    EXPECT_EQ(Camera::allCameras().size(), 2u);

    // The tag stays, but a disabled camera is not a candidate, so the choice falls back to the
    // first one.
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    first->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_TRUE(Camera::allCameras().empty());

    // Enabled again so that it is the main camera when destroyed; main() must then give null and
    // not the old pointer.
    tagged->SetEnabled(true);
    DestroyImmediate(&tagged->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, LensValuesStayUsable) {
    Camera* camera = MakeCamera(kPoses[0]);
    camera->SetFieldOfView(500.0f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 179.0f);
    // NaN compares false with everything and can slip through a plain clamp; the field of view
    // must still read 179.
    camera->SetFieldOfView(std::nanf(""));
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 179.0f);
    // Both values are negative and in the wrong order. The replacements are left open, as long as
    // 0 < near < far.
    camera->SetClipPlanes(-1.0f, -5.0f);
    EXPECT_GT(camera->nearClipPlane(), 0.0f);
    EXPECT_GT(camera->farClipPlane(), camera->nearClipPlane());
    camera->SetOrthographicSize(0.0f);
    EXPECT_GT(camera->orthographicSize(), 0.0f);
}

}  // namespace
