#pragma once
// A stand-in block for the window's first scene until the real destructible cube takes its
// place: an n × n × n grid of pixel-art voxel cubes that share one mesh and one material
// (one instanced draw), with every voxel whose six neighbours are present marked occluded.
// A press on it (through the engine's input, not over the UI) knocks out the voxels near the
// point hit, with a burst, a floating number and a click sound; when none are left it builds
// itself again a second later.
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/color.h"

namespace engine {
class AudioClip;
class Material;
class MeshRenderer;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace scenes {

class RenderDemoBlock : public engine::Component {
public:
    int resolution = 16;
    float cubeSize = 1.6f;
    float voxelGap = 0.05f;
    float destructionRadius = 0.26f;
    // Optional read-outs on the HUD.
    engine::Ref<engine::ui::Text> countText;
    engine::Ref<engine::ui::Image> healthFill;

    // The colour of cell (x, y, z): grass on top, dirt and stones below, in the block's
    // 16-pixel pattern whatever its resolution.
    static engine::Color CellColor(int x, int y, int z, int resolution);

    void Build();
    // Removes the voxels within `radius` of the world point, and at least the voxel of
    // `struck` when it is filled; returns how many went.
    int RemoveAround(const glm::vec3& world, float radius, glm::ivec3 struck = glm::ivec3(-1));
    // The first filled cell along the ray and where the ray enters it (world), if any.
    bool Pick(const glm::vec3& origin, const glm::vec3& direction, glm::ivec3& cell,
              glm::vec3& point) const;

    int remaining() const { return remaining_; }
    int total() const { return resolution * resolution * resolution; }
    engine::MeshRenderer* At(int x, int y, int z) const;

    void Awake() override;
    void Update() override;

private:
    bool Inside(int x, int y, int z) const;
    size_t Index(int x, int y, int z) const;
    void RefreshOcclusion(int x, int y, int z);
    void ShowHit(const glm::vec3& point, int removed, const engine::Color& color);
    void ShowCount();

    std::shared_ptr<engine::Material> material_;
    std::shared_ptr<const engine::AudioClip> click_;
    std::vector<engine::MeshRenderer*> cells_;  // null: empty cell
    int remaining_ = 0;
    float rebuildAt_ = -1.f;
};

}  // namespace scenes
