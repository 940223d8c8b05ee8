/*
 * Registers the game scene load as a ready handler before initializing the kit, so readiness
 * during initialization still triggers it.
 */
#include "game/foundation/scene_loader.h"

#include "engine/core/engine.h"
#include "engine/platform/publisher_kit.h"

void SceneLoader::Awake() {
    engine::PublisherKit& kit = engine::PublisherKit::Get();
    kit.AddReadyHandler([] { engine::Engine::Current().scenes().LoadScene(kGameSceneIndex); });
    kit.Initialize();
}
