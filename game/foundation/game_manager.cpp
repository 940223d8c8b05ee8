/*
 * Holds the current state and announces changes through static events. The level and pause methods
 * set the state first and raise their own event after, so its listeners come second to those of
 * the state change; LoadLevel raises its event alone.
 */
#include "game/foundation/game_manager.h"

#include "engine/core/time.h"

std::string_view GameStatesName(GameStates state) {
    switch (state) {
        case GameStates::Idle:
            return "Idle";
        case GameStates::Playing:
            return "Playing";
        case GameStates::Paused:
            return "Paused";
        case GameStates::GameOver:
            return "GameOver";
        case GameStates::GameComplete:
            return "GameComplete";
        case GameStates::Reward:
            return "Reward";
    }
    return "Unknown";
}

void GameManager::SetGameState(GameStates value) {
    // Setting the present state again is silent: no event, no log.
    if (value == m_GameState) return;
    m_GameState = value;
    OnGameStateChange.Raise(value);
    engine::Log::Info("GameState:" + std::string(GameStatesName(value)));
}

void GameManager::StartLevel() {
    SetGameState(GameStates::Playing);
    OnLevelStarted.Raise();
}

void GameManager::LevelCompleted() {
    SetGameState(GameStates::GameComplete);
    engine::Log::Info("LevelComplete");
    OnLevelComplete.Raise();
}

void GameManager::LevelFailed() {
    SetGameState(GameStates::GameOver);
    OnLevelFailed.Raise();
}

void GameManager::LoadLevel() {
    OnLevelLoaded.Raise();
}

void GameManager::PauseTheGame() {
    isGamePause = true;
    // Saved before the next line overwrites it, as ResumeTheGame goes back to this state.
    onPauseGameState = m_GameState;
    SetGameState(GameStates::Paused);
    OnLevelPaused.Raise();
}

void GameManager::ResumeTheGame() {
    isGamePause = false;
    SetGameState(onPauseGameState);
    OnLevelResume.Raise();
}

void GameManager::ReloadGame() {
    SetGameState(initGameState);
}

void GameManager::OnAwakeEvent() {
    engine::Time::SetTargetFrameRate(60);
    SetGameState(initGameState);
    // If initGameState equals the state already held, Idle at first, SetGameState raises nothing,
    // so this line makes the announcement. A different initial state is announced twice.
    OnGameStateChange.Raise(m_GameState);
}
