#pragma once
// The game's global state, its seven announcements, and pause / resume.
// Pausing changes only the state and the flag; the time scale is untouched.
#include <functional>

#include "engine/core/event.h"
#include "game/foundation/game_states.h"
#include "game/foundation/singleton.h"

class GameManager : public Singleton<GameManager> {
public:
    using GameStateEvent = engine::Event<GameStates>;
    using GameEvent = engine::Event<>;

    static inline GameStateEvent OnGameStateChange;
    static inline GameEvent OnLevelLoaded;
    static inline GameEvent OnLevelComplete;
    static inline GameEvent OnLevelFailed;
    static inline GameEvent OnLevelStarted;
    static inline GameEvent OnLevelPaused;
    static inline GameEvent OnLevelResume;

    static inline bool isGamePause = false;

    // Editor-authored: the state entered on creation and by ReloadGame.
    GameStates initGameState = GameStates::Idle;
    GameStates onPauseGameState = GameStates::Idle;

    GameStates GameState() const { return m_GameState; }
    void SetGameState(GameStates value);

    void StartLevel();
    void LevelCompleted();
    void LevelFailed();
    void LoadLevel();
    void PauseTheGame();
    void ResumeTheGame();
    void ReloadGame();

    void OnAwakeEvent() override;

private:
    GameStates m_GameState = GameStates::Idle;
};
