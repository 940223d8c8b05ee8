#pragma once
// The real camera: how the world is projected onto the screen, and back again for taps.
//
// View space has the camera at the origin looking down +Z, with +X to the right of the screen and
// +Y up (the world's own axes, see engine/math/quaternion.h). Screen points are pixels from the
// bottom-left corner of engine::Screen, with z the depth along the camera's forward in world
// units; a negative z is behind the camera.
#include <span>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/layers.h"

namespace engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    // The enabled camera tagged "MainCamera", else the first enabled camera, else null.
    static Camera* main();
    // Every enabled camera, in the order they were enabled.
    static std::span<Camera* const> allCameras();

    // Vertical field of view in degrees, kept within [0.01, 179].
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    // Half the view's height in world units; kept at least 0.0001.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float halfHeight);
    float nearClipPlane() const { return near_; }
    float farClipPlane() const { return far_; }
    // Near is kept positive and far beyond near.
    void SetClipPlanes(float nearPlane, float farPlane);

    const glm::vec4& backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const glm::vec4& rgba) { backgroundColor_ = rgba; }
    LayerMask cullingMask() const { return cullingMask_; }
    void SetCullingMask(LayerMask mask) { cullingMask_ = mask; }
    // Cameras draw in increasing depth.
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;  // width / height of the screen

    // World to view space (rotation and position only; the object's scale is ignored).
    glm::mat4 worldToCameraMatrix() const;
    // View space to clip space with depth -1 at the near plane and +1 at the far plane.
    glm::mat4 projectionMatrix() const;

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // `screen.z` is the depth along the camera's forward at which the point lies.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // Starts on the near plane and passes through every world point that projects to `screen`
    // (z ignored).
    Ray ScreenPointToRay(const glm::vec3& screen) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 ScreenToView(const glm::vec3& screen) const;
    glm::vec3 ViewToWorld(const glm::vec3& view) const;

    float fieldOfView_ = 60.0f;
    float orthographicSize_ = 5.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float depth_ = 0.0f;
    glm::vec4 backgroundColor_{0.19f, 0.3f, 0.47f, 1.0f};
    LayerMask cullingMask_ = LayerMask::All();
    bool orthographic_ = false;
};

}  // namespace engine
