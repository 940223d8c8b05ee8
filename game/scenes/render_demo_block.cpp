/*
 * Keeps a cubic grid of voxel renderers that presses carve away. Update turns a press into a
 * camera ray, Pick marches it to the first filled cell, and RemoveAround empties the cells near
 * that point, then reveals their neighbours and updates the read-outs. The grid in cells_, the
 * count in remaining_ and the timer in rebuildAt_ tie these steps together. Awake has to run
 * before Build, which hands the material made there to every voxel.
 */
#include "game/scenes/render_demo_block.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_primitives.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_burst.h"
#include "engine/render/world_text.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace scenes {
namespace {

using engine::Color;

// Unsigned arithmetic wraps without undefined behaviour, and equal coordinates give equal results,
// so a rebuilt block gets the same pattern.
std::uint32_t Hash(int x, int y, int z) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^
                      static_cast<std::uint32_t>(y) * 19349663u ^
                      static_cast<std::uint32_t>(z) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

constexpr Color kGrass[] = {
    {0.36f, 0.62f, 0.22f}, {0.42f, 0.70f, 0.25f}, {0.30f, 0.53f, 0.18f}, {0.48f, 0.77f, 0.30f}};
constexpr Color kDirt[] = {
    {0.53f, 0.37f, 0.23f}, {0.46f, 0.31f, 0.19f}, {0.60f, 0.44f, 0.28f}, {0.40f, 0.27f, 0.17f}};
constexpr Color kStone{0.52f, 0.52f, 0.55f};

// A short bright click: noise falling away over 60 ms.
std::shared_ptr<const engine::AudioClip> MakeClick() {
    engine::PcmSound sound;
    sound.sampleRate = 22050;
    sound.channels = 1;
    std::vector<float> samples(1323);
    std::uint32_t noise = 12345u;
    for (size_t i = 0; i < samples.size(); ++i) {
        noise = noise * 1664525u + 1013904223u;
        // The top 24 bits divided by 2^23 give 0 to 2, and subtracting 1 centres the noise on
        // zero. The fixed seed makes each clip identical.
        const float white = static_cast<float>(noise >> 8) / 8388608.f - 1.f;
        const float fall = std::exp(-static_cast<float>(i) / 220.f);
        samples[i] = 0.5f * white * fall;
    }
    sound.samples = engine::ToPcm16(samples);
    return std::make_shared<const engine::AudioClip>("click", std::move(sound));
}

}  // namespace

Color RenderDemoBlock::CellColor(int x, int y, int z, int resolution) {
    // The pattern is drawn on 16 pixels per edge; bigger blocks repeat each pixel.
    const int n = std::max(resolution, 1);
    // Integer scaling: at resolution 32 voxels 4 and 5 both read pixel 2, while at 8 voxel 3 reads
    // pixel 6 and odd pixels are skipped.
    const auto pixel = [n](int v) { return v * 16 / n; };
    const int px = pixel(x), py = pixel(y), pz = pixel(z);
    const std::uint32_t h = Hash(px, py, pz);
    const int depth = 15 - py;  // pixel rows below the top
    // Hashed with y fixed at 0, so all cells of a column agree on one grass depth of 1 to 3 rows.
    const int grassDepth = 1 + static_cast<int>(Hash(px, 0, pz) % 3u);
    Color c = depth < grassDepth ? kGrass[h % 4u] : h % 13u == 0 ? kStone : kDirt[h % 4u];
    // Deeper inside is darker, so a hole shows how far it goes.
    const int inside = std::min({px, py, pz, 15 - px, 15 - py, 15 - pz});
    // The outer layer keeps full brightness, three layers in gives 0.64, and from four layers in
    // (0.52) the floor of 0.55 holds.
    const float shade = std::max(0.55f, 1.f - 0.12f * static_cast<float>(inside));
    return Color{c.r * shade, c.g * shade, c.b * shade, 1.f};
}

void RenderDemoBlock::Awake() {
    material_ = engine::Material::Create(engine::ShaderKind::Lit, "DemoVoxel");
    material_->SetEnableInstancing(true);
    click_ = MakeClick();
    gameObject().AddComponent<engine::AudioSource>();
}

bool RenderDemoBlock::Inside(int x, int y, int z) const {
    return x >= 0 && y >= 0 && z >= 0 && x < resolution && y < resolution && z < resolution;
}

// z varies fastest: at resolution 16, cell (1, 2, 3) is (1 * 16 + 2) * 16 + 3 = 291. There is no
// range check here, so callers keep the coordinates inside the grid. The stride is the live
// `resolution`, so a new value needs a Build before cells are looked up again.
size_t RenderDemoBlock::Index(int x, int y, int z) const {
    return (static_cast<size_t>(x) * resolution + static_cast<size_t>(y)) * resolution +
           static_cast<size_t>(z);
}

// Null stands for an empty cell, a cell outside the grid and a grid not yet built, so callers can
// probe neighbours without checking bounds.
engine::MeshRenderer* RenderDemoBlock::At(int x, int y, int z) const {
    return Inside(x, y, z) && !cells_.empty() ? cells_[Index(x, y, z)] : nullptr;
}

// May be called again at any time after Awake: the voxels still standing are destroyed first, then
// the whole grid is laid out anew.
void RenderDemoBlock::Build() {
    for (engine::MeshRenderer* r : cells_)
        if (r) engine::Destroy(&r->gameObject());
    const int n = std::max(resolution, 1);
    // The clamped value is written back because the other methods divide by `resolution` and size
    // their loops with it.
    resolution = n;
    cells_.assign(static_cast<size_t>(n) * n * n, nullptr);
    const float s = cubeSize / static_cast<float>(n);
    // Offset that centres the grid on the block's origin: with edge 1.6 and 16 cells, s is 0.1 and
    // o is 0.75, so cell centres run from -0.75 to 0.75.
    const float o = cubeSize * 0.5f - s * 0.5f;
    const auto& cube = engine::PrimitiveMesh(engine::PrimitiveType::Cube);
    engine::MaterialPropertyBlock block;
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) {
            for (int z = 0; z < n; ++z) {
                auto* go = engine::GameObject::Create("Voxel", &transform());
                go->transform().SetLocalPosition(glm::vec3(x, y, z) * s - glm::vec3(o));
                go->transform().SetLocalScale(glm::vec3((1.f - voxelGap) * s));
                auto* r = go->AddComponent<engine::MeshRenderer>();
                block.SetColor(engine::MaterialProperty::BaseColor, CellColor(x, y, z, n));
                r->SetPropertyBlock(block);
                // Hidden before it joins a group, so inner voxels never enter the registry.
                const bool inner = x > 0 && y > 0 && z > 0 && x < n - 1 && y < n - 1 && z < n - 1;
                // At resolution 16 this hides 14³ = 2744 of 4096 voxels; at 1 or 2 no voxel is
                // inner.
                r->SetOccluded(inner);
                r->SetMesh(cube);
                r->SetSharedMaterial(material_);
                cells_[Index(x, y, z)] = r;
            }
        }
    }
    remaining_ = n * n * n;
    ShowCount();
}

void RenderDemoBlock::RefreshOcclusion(int x, int y, int z) {
    engine::MeshRenderer* r = At(x, y, z);
    if (!r) return;
    // Cells outside the grid count as missing, so a voxel on the border is never enclosed, which
    // matches the rule in Build.
    const bool enclosed = At(x + 1, y, z) && At(x - 1, y, z) && At(x, y + 1, z) &&
                          At(x, y - 1, z) && At(x, y, z + 1) && At(x, y, z - 1);
    r->SetOccluded(enclosed);
}

// Clips the ray against the grid's box, then walks the cells it crosses. `cell` and `point` are
// written only when the result is true.
bool RenderDemoBlock::Pick(const glm::vec3& origin, const glm::vec3& direction, glm::ivec3& cell,
                           glm::vec3& point) const {
    // In the block's frame the grid spans -half … +half on every axis.
    const glm::vec3 o = transform().InverseTransformPoint(origin);
    const glm::vec3 d = transform().InverseTransformDirection(direction);
    const float half = cubeSize * 0.5f;
    // Starting at 0 rather than minus infinity rules out a block behind the origin, and a ray that
    // begins inside the grid starts from its own origin.
    float enter = 0.f, leave = 1e30f;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces would divide by almost zero. It either stays
        // between them all the way or misses the box.
        if (std::fabs(d[axis]) < 1e-9f) {
            if (o[axis] < -half || o[axis] > half) return false;
            continue;
        }
        float t0 = (-half - o[axis]) / d[axis], t1 = (half - o[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
    }
    if (enter > leave) return false;
    // March cell by cell from the entry point (Amanatides and Woo).
    const float s = cubeSize / static_cast<float>(resolution);
    // The nudge moves the start just past the face, so that floor does not pick the cell outside;
    // the clamp below catches the remaining rounding.
    const glm::vec3 start = o + d * (enter + 1e-5f);
    glm::ivec3 c = glm::clamp(glm::ivec3(glm::floor((start + glm::vec3(half)) / s)), glm::ivec3(0),
                              glm::ivec3(resolution - 1));
    glm::ivec3 step;
    glm::vec3 next, delta;
    for (int axis = 0; axis < 3; ++axis) {
        step[axis] = d[axis] > 0.f ? 1 : -1;
        // The face the ray leaves by on this axis. For cell 3 with s = 0.1 and half = 0.8 that is
        // -0.4 going up and -0.5 going down.
        const float boundary = (static_cast<float>(c[axis] + (d[axis] > 0.f ? 1 : 0))) * s - half;
        // An axis without movement gets a huge distance, so the march does not choose it over a
        // moving one.
        next[axis] = std::fabs(d[axis]) < 1e-9f ? 1e30f : (boundary - o[axis]) / d[axis];
        delta[axis] = std::fabs(d[axis]) < 1e-9f ? 1e30f : s / std::fabs(d[axis]);
    }
    float t = enter;
    while (Inside(c.x, c.y, c.z)) {
        if (At(c.x, c.y, c.z)) {
            cell = c;
            point = transform().TransformPoint(o + d * t);
            return true;
        }
        int axis = 0;
        if (next[1] < next[axis]) axis = 1;
        if (next[2] < next[axis]) axis = 2;
        // Taken before the step, so on a hit t is where the ray enters the new cell. Each axis
        // moves in one direction only, so the march must leave the grid in the end.
        t = next[axis];
        next[axis] += delta[axis];
        c[axis] += step[axis];
    }
    return false;
}

int RenderDemoBlock::RemoveAround(const glm::vec3& world, float radius, glm::ivec3 struck) {
    const glm::vec3 local = transform().InverseTransformPoint(world);
    const float s = cubeSize / static_cast<float>(resolution);
    const float o = cubeSize * 0.5f - s * 0.5f;
    // Inverts centre = index * s - o to bound the search. At local 0.8 with radius 0.26, s = 0.1
    // and o = 0.75, the range is 12 to 19, cut to 15; the distance test below then drops cell 12,
    // whose centre is 0.35 away.
    glm::ivec3 lo = glm::max(glm::ivec3(glm::floor((local - radius + o) / s)), glm::ivec3(0));
    glm::ivec3 hi =
        glm::min(glm::ivec3(glm::ceil((local + radius + o) / s)), glm::ivec3(resolution - 1));
    const bool hasStruck = At(struck.x, struck.y, struck.z) != nullptr;
    // A small radius may reach no voxel centre, so the range is widened to take in the struck
    // cell. The default of -1 lies outside the grid and switches this off.
    if (hasStruck) {
        lo = glm::min(lo, struck);
        hi = glm::max(hi, struck);
    }
    int removed = 0;
    glm::vec3 colour{0.f};
    for (int x = lo.x; x <= hi.x; ++x)
        for (int y = lo.y; y <= hi.y; ++y)
            for (int z = lo.z; z <= hi.z; ++z) {
                // A reference to the slot, so that setting it to null below empties the grid cell
                // itself.
                engine::MeshRenderer*& r = cells_[Index(x, y, z)];
                if (!r) continue;
                const glm::vec3 centre = glm::vec3(x, y, z) * s - glm::vec3(o);
                const bool isStruck = hasStruck && glm::ivec3(x, y, z) == struck;
                if (!isStruck && glm::length(centre - local) > radius) continue;
                const Color c = r->instanceColor();
                colour += glm::vec3(c.r, c.g, c.b);
                engine::Destroy(&r->gameObject());
                r = nullptr;
                ++removed;
            }
    // Also keeps the average colour below from dividing by zero.
    if (removed == 0) return 0;
    // Neighbours of the hole may see daylight now.
    for (int x = std::max(lo.x - 1, 0); x <= std::min(hi.x + 1, resolution - 1); ++x)
        for (int y = std::max(lo.y - 1, 0); y <= std::min(hi.y + 1, resolution - 1); ++y)
            for (int z = std::max(lo.z - 1, 0); z <= std::min(hi.z + 1, resolution - 1); ++z)
                RefreshOcclusion(x, y, z);
    remaining_ -= removed;
    colour /= static_cast<float>(removed);
    ShowHit(world, removed, Color{colour.r, colour.g, colour.b});
    ShowCount();
    // Set only by the removal that empties the block; later calls return early and cannot push the
    // time back.
    if (remaining_ == 0) rebuildAt_ = engine::Time::time() + 1.f;
    return removed;
}

void RenderDemoBlock::ShowHit(const glm::vec3& point, int removed, const Color& color) {
    auto* burst = engine::GameObject::Create("HitBurst");
    burst->transform().SetPosition(point);
    burst->AddComponentWith<engine::ParticleBurst>([&](engine::ParticleBurst& p) {
        p.settings().count = 24;
        p.settings().speed = {1.5f, 3.5f};
        p.settings().size = {0.04f, 0.09f};
        p.settings().colorA = color;
        p.settings().colorB = Color{1.f, 1.f, 1.f, 1.f};
    });
    engine::Destroy(burst, 1.2f);

    auto* number = engine::GameObject::Create("HitNumber");
    number->transform().SetPosition(point + glm::vec3(0.f, 0.15f, -0.1f));
    auto* text = number->AddComponent<engine::WorldText>();
    text->SetText(std::to_string(removed));
    text->SetSize(0.28f);
    text->SetColor(Color{1.f, 0.93f, 0.35f, 1.f});
    engine::DoMove(number->transform(), point + glm::vec3(0.f, 0.7f, -0.1f), 0.9f);
    // The lambdas hold a raw pointer to the text, so the number has to outlive the 0.9 s tween; it
    // is destroyed at 0.95 s. InQuad fades late: halfway through, only a quarter of the alpha has
    // gone.
    engine::Tween::To([text] { return text->alpha(); }, [text](float a) { text->SetAlpha(a); }, 0.f,
                      0.9f)
        .SetTarget(number)
        .SetEase(engine::Ease::InQuad);
    engine::Destroy(number, 0.95f);

    if (auto* source = GetComponent<engine::AudioSource>()) source->PlayOneShot(click_, 0.6f);
}

// Both read-outs are optional. The division relies on Build having raised `resolution` to at least
// 1.
void RenderDemoBlock::ShowCount() {
    if (auto* t = countText.get())
        t->SetText("Voxels " + std::to_string(remaining_) + " / " + std::to_string(total()));
    if (auto* fill = healthFill.get())
        fill->SetFillAmount(static_cast<float>(remaining_) / static_cast<float>(total()));
}

void RenderDemoBlock::Update() {
    // A negative time means no rebuild is pending. This runs before the press is handled, so a
    // press in the same frame meets the new block.
    if (rebuildAt_ >= 0.f && engine::Time::time() >= rebuildAt_) {
        rebuildAt_ = -1.f;
        Build();
    }
    if (!engine::Input::GetMouseButtonDown(0) || engine::ui::EventSystem::IsPointerOverUI()) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const glm::vec2 pointer = engine::Input::mousePosition();
    const engine::Ray ray = camera->ScreenPointToRay(glm::vec3(pointer, 0.f));
    glm::ivec3 cell;
    glm::vec3 point;
    if (Pick(ray.origin, ray.direction, cell, point)) RemoveAround(point, destructionRadius, cell);
}

}  // namespace scenes
