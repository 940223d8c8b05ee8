/*
 * Places a pulsing hand over the current block each frame until a hit is noticed, either through
 * the destroyed event or through missing voxels. Finish() then stores the done flag, hides the
 * hand and disables the component. On later runs Start() reads that flag and finishes at once.
 */
#include "game/ui/widgets/tap_hint.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "game/blocks/cube_spawner.h"
#include "game/blocks/destructible_cube.h"
#include "game/persistence/storage_manager.h"

bool TapHint::Done() {
    return StoredBool::Get(kDoneKey, false);
}

bool TapHint::showing() const {
    return hand && hand->gameObject().activeSelf();
}

void TapHint::OnEnable() {
    // The handler only sets a flag; LateUpdate() acts on it.
    subscriptions_.Add(CubeSpawner::OnBlockDestroyed, [this] { landed_ = true; });
}

void TapHint::OnDisable() {
    subscriptions_.Reset();
}

void TapHint::Start() {
    if (Done()) Finish();
}

void TapHint::Finish() {
    if (!Done()) StoredBool::Set(kDoneKey, true);
    if (hand) hand->gameObject().SetActive(false);
    SetEnabled(false);
}

void TapHint::LateUpdate() {
    engine::ui::RectTransform* picture = hand.get();
    if (!picture) return;
    const DestructibleCube* block =
        CubeSpawner::IsInstanceNull() ? nullptr : CubeSpawner::Instance()->CurrentBlock();
    // The first hit takes voxels out of the block in place (or ends it, for a small block).
    if (landed_ || (block && block->IsBuilt() && block->remainingVoxels < block->totalVoxels)) {
        Finish();
        return;
    }
    engine::Camera* camera = engine::Camera::main();
    const bool shown = block && block->IsBuilt() && camera && canvas;
    // Hides the hand while the next block is still being built, without ending the hint.
    picture->gameObject().SetActive(shown);
    if (!shown) return;
    // The fingertip on the middle of the block's front face, a little low, where a tap lands.
    const engine::Transform& t = block->transform();
    // The offset scales with the block and turns with it: a cubeSize of 2 gives (0, 0.1, -1)
    // before rotation.
    const glm::vec3 face =
        t.position() + t.rotation() * glm::vec3(0.f, 0.05f, -0.5f) * block->cubeSize;
    const glm::vec3 screen = camera->WorldToScreenPoint(face);
    const float scale = canvas->scaleFactor();
    // Rejects a point not in front of the camera, and a scale that could not be divided by.
    if (screen.z <= 0.f || scale <= 0.f) {
        picture->gameObject().SetActive(false);
        return;
    }
    // Turns pixels into canvas units: 540 pixels at scale 2 become 270.
    picture->SetAnchoredPosition(glm::vec2(screen.x, screen.y) / scale);
    const double now = engine::Engine::Current().time().unscaledTime;
    // Maps the sine from -1..1 to 0..1, so with the default pulse the scale swings between 1 and
    // 1.18.
    const float beat =
        0.5f + 0.5f * static_cast<float>(std::sin(now * 6.2831853 * pulsesPerSecond));
    picture->transform().SetLocalScale(glm::vec3(1.f + pulse * beat, 1.f + pulse * beat, 1.f));
}
