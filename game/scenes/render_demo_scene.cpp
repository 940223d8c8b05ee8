/*
 * Assembles a complete scene in code: a camera driven by a virtual camera, light, ground, the
 * voxel block with its HUD, and an orbiting mote. The HUD is wired to the block before the block
 * is built, since building it writes the first count and bar level. After that the block and the
 * orbit run from their own Update methods, and nothing here is called again until the scene is
 * next built.
 */
#include "game/scenes/render_demo_scene.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_primitives.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/vcam/camera_brain.h"
#include "engine/vcam/virtual_camera.h"
#include "game/scenes/render_demo_block.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;

// Circles above the block so its trail has somewhere to go.
class DemoOrbit : public engine::Component {
public:
    glm::vec3 centre{0.f, 2.f, 0.f};
    float radius = 1.3f;
    float speed = 1.6f;  // radians per second
    void Update() override {
        // Derived from absolute time, so the path does not drift with the frame rate. One lap
        // takes 2π / 1.6, about 3.9 s.
        const float a = engine::Time::time() * speed;
        // The height uses twice the angle, so the mote bobs 0.25 up and down two times per lap.
        transform().SetPosition(centre + glm::vec3(std::cos(a) * radius, 0.25f * std::sin(2.f * a),
                                                   std::sin(a) * radius));
    }
};

// Grass-green checks, one texel per tile, for a ground that reaches into the fog.
std::shared_ptr<engine::Texture> GroundTexture() {
    constexpr int kTiles = 240;
    engine::Image image(kTiles, kTiles);
    for (int y = 0; y < kTiles; ++y)
        for (int x = 0; x < kTiles; ++x)
            image.SetPixel(
                x, y,
                (x + y) % 2 ? engine::Rgba8{96, 150, 70, 255} : engine::Rgba8{84, 136, 62, 255});
    auto texture = engine::Texture::Create(std::move(image), "DemoGround");
    // Point sampling keeps the borders between the one-texel tiles sharp instead of blending them.
    texture->SetFilterMode(engine::FilterMode::Point);
    return texture;
}

// Where the two anchors differ on an axis, the size is relative to the span between them, which is
// why negative sizes appear below: -40 makes the panel 40 units narrower than the canvas.
engine::ui::RectTransform* Rect(const char* name, engine::Transform& parent, glm::vec2 anchorMin,
                                glm::vec2 anchorMax, glm::vec2 size, glm::vec2 position) {
    auto* rt = GameObject::Create(name, &parent)->AddComponent<engine::ui::RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

void BuildHud(RenderDemoBlock& block) {
    auto* canvas = GameObject::Create("HUD")->AddComponent<engine::ui::Canvas>();
    canvas->SetScaleMode(engine::ui::Canvas::ScaleMode::ScaleWithScreenSize);
    // The sizes and offsets below are in units of this reference, not in screen pixels.
    canvas->SetReferenceResolution({540.f, 960.f});
    canvas->SetMatchWidthOrHeight(0.5f);

    auto* panel =
        Rect("Panel", canvas->transform(), {0.f, 1.f}, {1.f, 1.f}, {-40.f, 110.f}, {0.f, -85.f});
    auto* panelImage = panel->gameObject().AddComponent<engine::ui::Image>();
    panelImage->SetColor({0.08f, 0.1f, 0.16f, 0.55f});
    panelImage->SetCornerRadius(22.f);
    // The block ignores presses while the pointer is over the UI, so the HUD's graphics are kept
    // out of raycasts; otherwise a press on one would not reach a voxel behind it.
    panelImage->SetRaycastTarget(false);

    auto* label =
        Rect("Count", panel->transform(), {0.f, 0.5f}, {1.f, 1.f}, {-30.f, 0.f}, {0.f, 0.f});
    auto* text = label->gameObject().AddComponent<engine::ui::Text>();
    text->SetFontSize(30);
    text->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    text->SetColor({1.f, 1.f, 1.f, 1.f});
    text->SetRaycastTarget(false);

    auto* bar =
        Rect("HealthBar", panel->transform(), {0.f, 0.f}, {1.f, 0.5f}, {-50.f, -22.f}, {0.f, 2.f});
    auto* back = bar->gameObject().AddComponent<engine::ui::Image>();
    back->SetColor({0.f, 0.f, 0.f, 0.45f});
    back->SetCornerRadius(12.f);
    back->SetRaycastTarget(false);
    // Six units smaller than the bar in both directions, which leaves a rim of the dark backing
    // visible around the fill.
    auto* fillRect =
        Rect("Fill", bar->transform(), {0.f, 0.f}, {1.f, 1.f}, {-6.f, -6.f}, {0.f, 0.f});
    auto* fill = fillRect->gameObject().AddComponent<engine::ui::Image>();
    fill->SetColor({0.55f, 0.86f, 0.32f, 1.f});
    // The block reports its health through the fill amount, so the image has to be of the filled
    // type.
    fill->SetType(engine::ui::Image::Type::Filled);
    fill->SetFillMethod(engine::ui::Image::FillMethod::Horizontal);
    fill->SetCornerRadius(9.f);
    fill->SetRaycastTarget(false);

    auto* hint =
        Rect("Hint", canvas->transform(), {0.f, 0.f}, {1.f, 0.f}, {0.f, 60.f}, {0.f, 70.f});
    auto* hintText = hint->gameObject().AddComponent<engine::ui::Text>();
    hintText->SetText("Tap the block");
    hintText->SetFontSize(24);
    hintText->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    hintText->SetColor({1.f, 1.f, 1.f, 0.85f});
    hintText->SetRaycastTarget(false);

    // From here on the block updates both read-outs itself whenever its voxel count changes.
    block.countText = text;
    block.healthFill = fill;
}

}  // namespace

void BuildRenderDemoScene(int resolution) {
    engine::ui::EventSystem::Current();  // pointer events reach the UI from the first frame

    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetBackgroundColor({0.24f, 0.48f, 0.85f, 1.f});
    camera->SetClipPlanes(0.1f, 400.f);
    cameraObject->AddComponent<engine::CameraBrain>();

    auto* blockObject = GameObject::Create("DemoBlock");
    const float size = 1.6f;
    // Raised by half its edge, so the block's underside sits at y = 0, level with the top of the
    // ground (centre -0.1, thickness 0.2).
    blockObject->transform().SetPosition({0.f, size * 0.5f, 0.f});

    // The view's position and field of view are set here and not on the main camera, whose
    // CameraBrain follows the virtual camera.
    auto* vcamObject = GameObject::Create("Block Camera");
    vcamObject->transform().SetPosition({0.f, 2.4f, -6.1f});
    auto* vcam = vcamObject->AddComponent<engine::VirtualCamera>();
    vcam->lens.fieldOfView = 42.f;
    vcam->lens.nearClipPlane = 0.1f;
    vcam->lens.farClipPlane = 400.f;
    vcam->priority = 10;
    // Has to follow SetPosition, since the rotation depends on where the camera stands. The target
    // lies a little above the block's centre at 0.8.
    vcamObject->transform().LookAt({0.f, 0.95f, 0.f});

    auto* sun = GameObject::Create("Sun");
    // The sun stands at the origin, so the target doubles as its direction: down and away from the
    // camera, which lights the top and the face the viewer sees.
    sun->transform().LookAt(glm::vec3(-0.45f, -1.f, 0.6f));
    auto* light = sun->AddComponent<engine::Light>();
    light->SetColor(Color{1.f, 0.96f, 0.88f});
    light->SetIntensity(0.62f);

    auto* ground = GameObject::Create("Ground");
    ground->transform().SetPosition({0.f, -0.1f, 0.f});
    ground->transform().SetLocalScale({400.f, 0.2f, 400.f});
    auto groundMaterial = engine::Material::Create(engine::ShaderKind::Lit, "DemoGround");
    groundMaterial->SetTexture("_BaseMap", GroundTexture());
    auto* groundRenderer = ground->AddComponent<engine::MeshRenderer>();
    groundRenderer->SetMesh(engine::PrimitiveMesh(engine::PrimitiveType::Cube));
    groundRenderer->SetSharedMaterial(groundMaterial);

    // Resolution and size have to be in place before Build, which derives the cell layout from
    // them.
    auto* block = blockObject->AddComponentWith<RenderDemoBlock>([&](RenderDemoBlock& b) {
        b.resolution = resolution;
        b.cubeSize = size;
    });
    // The HUD comes first because Build ends by writing the count; in the other order the
    // read-outs would stay unset until the first hit.
    BuildHud(*block);
    block->Build();

    auto* mote = GameObject::Create("Mote");
    mote->transform().SetLocalScale(glm::vec3(0.09f));
    // With a bob of 0.25 the mote's centre sinks no lower than 1.8, which clears the block's top
    // at 1.6.
    mote->AddComponentWith<DemoOrbit>([](DemoOrbit& o) { o.centre = {0.f, 2.05f, 0.f}; });
    auto moteMaterial = engine::Material::Create(engine::ShaderKind::Unlit, "DemoMote");
    moteMaterial->SetColor("_BaseColor", Color{1.f, 0.92f, 0.5f});
    auto* moteRenderer = mote->AddComponent<engine::MeshRenderer>();
    moteRenderer->SetMesh(engine::PrimitiveMesh(engine::PrimitiveType::Sphere));
    moteRenderer->SetSharedMaterial(moteMaterial);
    auto* trail = mote->AddComponent<engine::TrailRenderer>(48);
    // At 1.6 radians per second, 0.6 s of trail covers about one radian of the circle, or roughly
    // 1.25 units.
    trail->SetTime(0.6f);
    trail->SetWidth(0.07f);
    trail->SetColor(Color{1.f, 0.85f, 0.4f, 0.9f});
}

// The resolution is captured by value because the builder can run after this function has
// returned, when a reference to the parameter would dangle.
void RegisterRenderDemoScene(engine::Engine& engine, int resolution) {
    engine.scenes().Register(kRenderDemoScene, "RenderDemo",
                             [resolution] { BuildRenderDemoScene(resolution); });
}

}  // namespace scenes
