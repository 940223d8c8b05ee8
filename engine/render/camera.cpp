/*
 * Converts points between world space, view space and screen pixels, and tracks which cameras are
 * enabled. OnEnable and OnDisable maintain one list per engine, which main() and allCameras()
 * read. The setters clamp their input, so the projection code can divide by the sizes it derives
 * from them. The point conversions work from the fields directly instead of through the matrices,
 * so a change to the projection has to be made in both places.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/math/mathf.h"

namespace engine {
namespace {

// Enabled cameras of one engine, so main() needs no scene walk.
struct EnabledCameras {
    explicit EnabledCameras(Engine&) {}
    std::vector<Camera*> list;
};

// Null while no engine is current; callers check for that before touching the list.
EnabledCameras* Cameras() {
    return Engine::HasCurrent() ? &Engine::Current().Service<EnabledCameras>() : nullptr;
}

// Keeps the perspective divide finite for points in the camera's own plane.
float SafeDepth(float z) {
    constexpr float kMin = 1e-7f;
    // The sign survives, so a point just behind the camera stays behind: -1e-9 becomes -1e-7,
    // while exactly 0 becomes +1e-7.
    if (std::fabs(z) >= kMin) return z;
    return z < 0.0f ? -kMin : kMin;
}

}  // namespace

Camera* Camera::main() {
    EnabledCameras* cameras = Cameras();
    if (!cameras || cameras->list.empty()) return nullptr;
    // The list is in enabling order, so among several tagged cameras the one enabled first wins.
    for (Camera* c : cameras->list)
        if (c->gameObject().CompareTag("MainCamera")) return c;
    return cameras->list.front();
}

std::span<Camera* const> Camera::allCameras() {
    EnabledCameras* cameras = Cameras();
    if (!cameras) return {};
    // This views the live list, so enabling or disabling a camera can invalidate the span; copy it
    // before a loop that does either.
    return cameras->list;
}

void Camera::OnEnable() {
    if (EnabledCameras* cameras = Cameras()) cameras->list.push_back(this);
}

void Camera::OnDisable() {
    if (EnabledCameras* cameras = Cameras()) std::erase(cameras->list, this);
}

void Camera::SetFieldOfView(float degrees) {
    // NaN leaves the old angle in place. The upper limit stays short of 180, where the tangent of
    // the half angle has no finite value.
    if (std::isnan(degrees)) return;
    fieldOfView_ = Mathf::Clamp(degrees, 0.01f, 179.0f);
}

void Camera::SetOrthographicSize(float halfHeight) {
    if (std::isnan(halfHeight)) return;
    orthographicSize_ = std::max(halfHeight, 0.0001f);
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    if (std::isnan(nearPlane) || std::isnan(farPlane)) return;
    near_ = std::max(nearPlane, 0.0001f);
    // Far is measured against the near plane just clamped, so near must be set first: (5, 2) gives
    // near 5 and far 5.0001.
    far_ = std::max(farPlane, near_ + 0.0001f);
}

int Camera::pixelWidth() const {
    return Screen::width();
}

int Camera::pixelHeight() const {
    return Screen::height();
}

float Camera::aspect() const {
    const int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    const glm::mat4 unrotate = glm::mat4_cast(glm::conjugate(t.rotation()));
    // glm::translate multiplies on the right, so a point is first moved by -position and then
    // unrotated. The conjugate is the inverse only for a unit quaternion.
    return glm::translate(unrotate, -t.position());
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic_) {
        const float halfWidth = orthographicSize_ * aspect();
        return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize_, orthographicSize_, near_,
                               far_);
    }
    return glm::perspectiveLH_NO(fieldOfView_ * Mathf::Deg2Rad, aspect(), near_, far_);
}

glm::vec3 Camera::ViewToWorld(const glm::vec3& view) const {
    const Transform& t = transform();
    return t.position() + t.rotation() * view;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const Transform& t = transform();
    const glm::vec3 view = glm::conjugate(t.rotation()) * (world - t.position());
    float halfHeight = orthographicSize_;
    // In perspective the visible half height grows with depth: at 60 degrees and depth 10 it is 10
    // * tan(30°), about 5.77, so a point that far up lands on the top edge.
    if (!orthographic_)
        halfHeight = SafeDepth(view.z) * std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
    const float ndcX = view.x / (halfHeight * aspect());
    const float ndcY = view.y / halfHeight;
    return {(ndcX + 1.0f) * 0.5f * static_cast<float>(pixelWidth()),
            (ndcY + 1.0f) * 0.5f * static_cast<float>(pixelHeight()), view.z};
}

glm::vec3 Camera::ScreenToView(const glm::vec3& screen) const {
    const float ndcX = screen.x / static_cast<float>(pixelWidth()) * 2.0f - 1.0f;
    const float ndcY = screen.y / static_cast<float>(pixelHeight()) * 2.0f - 1.0f;
    float halfHeight = orthographicSize_;
    // Undoes WorldToScreenPoint for the same depth. Depth is only multiplied here, so it needs no
    // SafeDepth, but the screen's width and height must not be 0.
    if (!orthographic_) halfHeight = screen.z * std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
    return {ndcX * halfHeight * aspect(), ndcY * halfHeight, screen.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewToWorld(ScreenToView(screen));
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
    const glm::vec3 onNear = ScreenToWorldPoint({screen.x, screen.y, near_});
    if (orthographic_) return Ray{onNear, transform().forward()};
    // Perspective x and y scale with depth, so depth 1 serves for the direction and screen.z is
    // not used. Only the rotation applies, since a direction has no position.
    const glm::vec3 viewDirection = ScreenToView({screen.x, screen.y, 1.0f});
    return Ray{onNear, glm::normalize(transform().rotation() * viewDirection)};
}

}  // namespace engine
