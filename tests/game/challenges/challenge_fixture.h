/*
 * Builds the scene that the challenge tests share and offers helpers to act on it and read it.
 * Blocks are reported through the CubeSpawner event, as the challenge hears of them in play, and
 * the outcome is read from the notification's text.
 */
#pragma once
// A running game's pieces around the challenge: storage, the notification on the HUD, and the
// challenge with its timer texts.
#include "game/blocks/cube_spawner.h"
#include "game/challenges/timer_challenge.h"
#include "game/persistence/storage_manager.h"
#include "game/ui/hud_manager.h"
#include "tests/game/ui/shipped_data.h"

class TimerChallengeTest : public ShippedDataFixture {
protected:
    // The storage and the HUD are made first, so both exist when the challenge component is added.
    TimerChallengeTest() {
        engine::GameObject::Create("storage")->AddComponent<StorageManager>();
        engine::GameObject* note = engine::GameObject::Create("notification");
        notification = note->AddComponentWith<Notification>(
            [&](Notification& n) { n._Description = note->AddComponent<engine::ui::Text>(); });
        engine::GameObject::Create("hud")->AddComponentWith<HudManager>(
            [&](HudManager& h) { h._Notification = notification; });
        engine::GameObject* go = engine::GameObject::Create("challenge");
        auto text = [&](const char* name) {
            return engine::GameObject::Create(name, &go->transform())
                ->AddComponent<engine::ui::Text>();
        };
        challenge = go->AddComponentWith<TimerChallenge>([&](TimerChallenge& c) {
            c._TimerText = text("timer");
            c._DestroyedText = text("destroyed");
        });
    }
    std::string Shown() const { return notification->_Description->text(); }
    void DestroyBlocks(int n) {
        // No frame runs between the raises. A test that destroys the last block must call Frame
        // itself before the challenge is won.
        for (int i = 0; i < n; ++i) CubeSpawner::OnBlockDestroyed.Raise();
    }

    Notification* notification = nullptr;
    TimerChallenge* challenge = nullptr;
};
