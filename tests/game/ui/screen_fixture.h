/*
 * Sets up a GameManager and a ScreenManager with one menu canvas and one state canvas, and
 * replaces the haptics and audio backends with ones that write text lines. Both backends append to
 * the same EffectJournal, so the order between a haptic and a sound can be read as well. Tests add
 * closed screens with AddMenu and AddStateScreen, drive the managers, and then read active flags
 * or the journal.
 */
#pragma once
// Screens under canvases, built the way the layouts build them, with a journal of the haptics
// and sounds they play, in the order played.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/haptics/haptics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/foundation/game_manager.h"
#include "game/ui/screen_manager.h"
#include "tests/support/game_fixture.h"

struct EffectJournal {
    std::vector<std::string> lines;
};

class JournalHaptics final : public engine::HapticsBackend {
public:
    // The journal is held by reference, so it has to outlive the use of the backend.
    explicit JournalHaptics(EffectJournal& j) : j_(j) {}
    void Trigger(engine::HapticKind kind) override {
        j_.lines.push_back(std::string("haptic ") + engine::HapticKindName(kind));
    }

private:
    EffectJournal& j_;
};

class JournalAudio final : public engine::AudioBackend {
public:
    explicit JournalAudio(EffectJournal& j) : j_(j) {}
    void PlayOneShot(const std::shared_ptr<const engine::AudioClip>& clip, float, float) override {
        // A null clip is written as "sound ?" instead of being dereferenced. The two numbers are
        // dropped, so plays that differ just in those look the same in the journal.
        j_.lines.push_back("sound " + (clip ? clip->name() : std::string("?")));
    }
    // Volume and music calls leave no line, so tests that count lines see one-shot sounds and
    // haptics alone.
    void SetMasterVolume(float) override {}
    void SetEffectsVolume(float) override {}
    void PlayMusic(const std::shared_ptr<const engine::AudioClip>&, float) override {}
    void StopMusic() override {}
    void SetMusicVolume(float) override {}

private:
    EffectJournal& j_;
};

class ScreenFixture : public GameFixture {
protected:
    ScreenFixture() {
        // The backends go in before the managers are created, so an effect played while those
        // start up lands in the journal too.
        engine.Service<engine::Haptics>().SetBackend(std::make_unique<JournalHaptics>(effects));
        engine.Service<engine::AudioSystem>().SetBackend(std::make_unique<JournalAudio>(effects));
        game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        manager = engine::GameObject::Create("ScreenManager")->AddComponent<ScreenManager>();
        manager->canvasScreenGroups.push_back({MakeCanvas("Menus"), {}});
        manager->canvasScreenGroupsGameSate.push_back({MakeCanvas("States"), {}});
    }

    static engine::GameObject* MakeCanvas(const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<engine::ui::Canvas>();
        return go;
    }

    // An inactive screen with its canvas group, as authored.
    template <class T = ScreenBase>
    T* AddMenu(eScreen key, int group = 0) {
        // The group must already be in canvasScreenGroups; the constructor makes group 0, and a
        // test that wants another has to push it first. The screen is switched off before it is
        // listed, so the manager first meets it closed.
        engine::GameObject* go = engine::GameObject::Create(
            "screen", &manager->canvasScreenGroups[group].Canvas->transform());
        go->AddComponent<engine::ui::CanvasGroup>();
        T* screen = go->AddComponentWith<T>([key](T& s) { s.m_Screen = key; });
        go->SetActive(false);
        manager->canvasScreenGroups[group].Screens.push_back(screen);
        return screen;
    }

    template <class T = ScreenBaseGameState>
    T* AddStateScreen(GameStates key) {
        engine::GameObject* go = engine::GameObject::Create(
            "state", &manager->canvasScreenGroupsGameSate[0].Canvas->transform());
        go->AddComponent<engine::ui::CanvasGroup>();
        T* screen = go->AddComponentWith<T>([key](T& s) {
            s.m_Screen = key;
            // Cleared for state screens, whereas AddMenu leaves the default, with which the menus
            // in the tests do pause the game.
            s.m_pauseGame = false;
        });
        go->SetActive(false);
        manager->canvasScreenGroupsGameSate[0].Screens.push_back(screen);
        return screen;
    }

    // Reads the object's own flag, so a screen and its canvas have to be checked separately.
    bool Active(const engine::Component* c) const { return c->gameObject().activeSelf(); }
    engine::GameObject& MenuCanvas() { return *manager->canvasScreenGroups[0].Canvas; }

    EffectJournal effects;
    GameManager* game = nullptr;
    ScreenManager* manager = nullptr;
};
