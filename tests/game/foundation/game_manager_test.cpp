/*
 * Checks the state changes of GameManager and the order in which it raises its events. The fixture
 * subscribes to the events before any manager exists and writes each one as a string into a single
 * list, so a test can compare a whole sequence, start-up included. Tests clear the list once the
 * setup is done and then look only at the calls that matter.
 */
#include "game/foundation/game_manager.h"

#include <string>
#include <vector>

#include "tests/support/game_fixture.h"

namespace {

class GameManagerTest : public GameFixture {
protected:
    GameManagerTest() {
        Listen(GameManager::OnLevelPaused, "Paused");
        Listen(GameManager::OnLevelResume, "Resume");
        Listen(GameManager::OnLevelStarted, "Started");
        Listen(GameManager::OnLevelLoaded, "Loaded");
        Listen(GameManager::OnLevelComplete, "Complete");
        Listen(GameManager::OnLevelFailed, "Failed");
        // The state event carries a value, so it is written with the state's name, as in
        // State(Paused), and stands apart from the plain Paused event.
        subs.Add(GameManager::OnGameStateChange, [this](GameStates s) {
            events.push_back("State(" + std::string(GameStatesName(s)) + ")");
        });
    }
    void Listen(GameManager::GameEvent& e, std::string name) {
        // The name is captured by value because the callback runs long after this call has
        // returned.
        subs.Add(e, [this, name] { events.push_back(name); });
    }
    GameManager* Make(GameStates initial = GameStates::Idle) {
        // The start state is set while the component is being added, in time for the events of its
        // start-up.
        return engine::GameObject::Create("GM")->AddComponentWith<GameManager>(
            [=](GameManager& g) { g.initGameState = initial; });
    }

    std::vector<std::string> events;
    // Declared after events and so destroyed before it: the list that the callbacks write to
    // outlives the subscriptions.
    engine::Subscriptions subs;
};

using Events = std::vector<std::string>;

TEST_F(GameManagerTest, StartUpInIdleRaisesIdleOnceAndLogsNoState) {
    Make();
    EXPECT_EQ(events, (Events{"State(Idle)"}));
    EXPECT_EQ(log.CountContaining("GameState:"), 0);
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
}

TEST_F(GameManagerTest, StartUpInOtherStateRaisesTwiceAndLogs) {
    Make(GameStates::Playing);
    // Idle gives one event and no log line; another start state gives two events but a single log
    // line, so listeners must accept the same state twice.
    EXPECT_EQ(events, (Events{"State(Playing)", "State(Playing)"}));
    EXPECT_EQ(log.Count("GameState:Playing"), 1);
}

TEST_F(GameManagerTest, WritingTheSameStateDoesNothing) {
    GameManager* gm = Make();
    events.clear();
    gm->SetGameState(GameStates::Idle);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(log.CountContaining("GameState:"), 0);
}

TEST_F(GameManagerTest, PauseThenResumeOrderOfEvents) {
    GameManager* gm = Make();
    gm->StartLevel();
    events.clear();
    gm->PauseTheGame();
    EXPECT_TRUE(GameManager::isGamePause);
    gm->ResumeTheGame();
    EXPECT_FALSE(GameManager::isGamePause);
    // The state changes before the matching event, so a listener to Paused or Resume already finds
    // the new state.
    EXPECT_EQ(events, (Events{"State(Paused)", "Paused", "State(Playing)", "Resume"}));
    EXPECT_EQ(gm->GameState(), GameStates::Playing);
}

TEST_F(GameManagerTest, PausesDoNotNest) {
    GameManager* gm = Make();
    gm->StartLevel();
    events.clear();
    gm->PauseTheGame();
    gm->PauseTheGame();
    // The second pause stores Paused as the state to return to, so this resume leads back to
    // Paused and not to Playing, while the flag is cleared.
    gm->ResumeTheGame();
    EXPECT_EQ(gm->GameState(), GameStates::Paused);
    EXPECT_FALSE(GameManager::isGamePause);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Paused"), 2);
}

TEST_F(GameManagerTest, ResumeWithoutPauseRestoresIdle) {
    GameManager* gm = Make();
    // Only a pause stores a state to return to. Without one, resuming gives Idle, even from
    // GameOver.
    gm->SetGameState(GameStates::GameOver);
    gm->ResumeTheGame();
    EXPECT_EQ(gm->GameState(), GameStates::Idle);
}

TEST_F(GameManagerTest, LevelOperations) {
    GameManager* gm = Make(GameStates::Idle);
    events.clear();
    gm->LoadLevel();
    // Loading announces itself but leaves the state alone, unlike completing or failing a level.
    EXPECT_EQ(events, (Events{"Loaded"}));
    EXPECT_EQ(gm->GameState(), GameStates::Idle);
    gm->LevelCompleted();
    EXPECT_EQ(gm->GameState(), GameStates::GameComplete);
    EXPECT_EQ(log.Count("LevelComplete"), 1);
    gm->LevelFailed();
    EXPECT_EQ(gm->GameState(), GameStates::GameOver);
    events.clear();
    gm->ReloadGame();
    EXPECT_EQ(events, (Events{"State(Idle)"}));
}

}  // namespace
