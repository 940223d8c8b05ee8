#pragma once
// A game test: a fresh engine, a store in memory, the shipped assets, and the
// log captured. Class-level state of the foundation is put back between tests.
#include "engine/io/paths.h"
#include "engine/prefs/prefs.h"
#include "game/foundation/game_config.h"
#include "game/foundation/game_manager.h"
#include "tests/support/engine_fixture.h"

class GameFixture : public EngineFixture {
protected:
    GameFixture() {
        engine::Paths::SetAssetRoot(CLEAVE_SOURCE_DIR "/assets");
        GameManager::isGamePause = false;
    }
    ~GameFixture() override {
        engine.scene().DestroyRoots(false);
        GameManager::isGamePause = false;
    }

    engine::ScopedPreferenceStore store;
    engine::LogCapture log;
};
