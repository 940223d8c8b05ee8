#pragma once
// The game scene with the bot in it, on a fresh store in memory.
#include "engine/core/screen.h"
#include "game/autoplay/auto_player.h"
#include "game/autoplay/autoplay_settings.h"
#include "game/scenes/scenes.h"
#include "tests/support/game_fixture.h"

class AutoplaySceneFixture : public GameFixture {
protected:
    AutoplaySceneFixture() {
        engine::Screen::SetSize(540, 960);
        autoplay::Settings().enabled = true;
        scenes::RegisterScenes(engine);
        engine.scenes().LoadSceneImmediate(scenes::kLoaderScene);
        Frame();  // the loader hands over to the game scene
        bot = engine::FindObjectOfType<autoplay::AutoPlayer>();
    }
    ~AutoplaySceneFixture() override { autoplay::Settings() = {}; }

    void Play(double seconds) { Frames(static_cast<int>(seconds * 60)); }
    // Plays until `done` or the time is up; returns whether `done` came.
    template <class F>
    bool PlayUntil(double seconds, F&& done) {
        for (int i = 0; i < seconds * 60; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    autoplay::AutoPlayer* bot = nullptr;
};
