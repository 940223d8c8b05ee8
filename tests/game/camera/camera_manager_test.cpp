/*
 * Drives CameraManager frame by frame and checks which virtual camera it puts in front, with which
 * blend, and when its callbacks run. Game state changes reach the manager through GameManager; the
 * manager raises the chosen camera's priority to 1, lowers the earlier one to 0 and writes a blend
 * into the CameraBrain, which takes up the new camera on the next frame. Focuses override that
 * choice for a time and may pause the game. The fixture builds the game and cameras first, since
 * the manager's tables point at them, and many tests then use Started to get past the first frame.
 */
#include "game/camera/camera_manager.h"

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/vcam/camera_noise.h"
#include "engine/vcam/framing_body.h"
#include "engine/vcam/impulse_manager.h"
#include "game/foundation/game_manager.h"
#include "tests/support/game_fixture.h"

using engine::BlendStyle;
using engine::VirtualCamera;

namespace {

constexpr float kStep = 0.125f;  // exact in binary: 1.5 s is 12 frames

// Holds one game, one real camera with its brain, and five virtual cameras. The callbacks given to
// focuses append names to calls, so a test can check their order as well as their number.
class CameraManagerTest : public GameFixture {
protected:
    CameraManagerTest() {
        game = engine::GameObject::Create("game")->AddComponent<GameManager>();
        engine::GameObject* main = engine::GameObject::Create("main camera");
        camera = main->AddComponent<engine::Camera>();
        brain = main->AddComponent<engine::CameraBrain>();
        idleCam = Vcam("idle");
        playCam = Vcam("play");
        playerCam = Vcam("player");
        customCam = Vcam("custom");
        closeCam = Vcam("close");
    }

    // Noise is added by default because the manager's shake works on the camera's CameraNoise;
    // passing false makes a camera that the manager warns about.
    VirtualCamera* Vcam(const char* name, bool withNoise = true) {
        engine::GameObject* go = engine::GameObject::Create(name);
        auto* vcam = go->AddComponent<VirtualCamera>();
        if (withNoise) go->AddComponent<engine::CameraNoise>();
        return vcam;
    }

    // The manager with its tables; `more` changes them before it wakes.
    CameraManager* Manager(std::function<void(CameraManager&)> more = nullptr) {
        // The tables are filled in the setup callback, before the component wakes, so the manager
        // starts with them complete. The caller's changes run last and can replace any entry.
        return engine::GameObject::Create("cameras")->AddComponentWith<CameraManager>(
            [&](CameraManager& m) {
                m.m_Camera = camera;
                // Paused and Reward have no entry, which the fallback tests rely on. Idle is a
                // Default transition, so its Cut and 0 are not used, while Playing brings its own
                // 0.5 s linear blend.
                m.CamerasGameState = {
                    {GameStates::Idle, idleCam, eTransition::Default, BlendStyle::Cut, 0.f},
                    {GameStates::Playing, playCam, eTransition::Custom, BlendStyle::Linear, 0.5f},
                };
                m.Cameras = {
                    {CameraStates::Player, playerCam, eTransition::Default, BlendStyle::Cut, 0.f},
                    {CameraStates::Custom, customCam, eTransition::Custom, BlendStyle::EaseIn,
                     0.25f},
                };
                // Close is the one focus type with a camera; Far and Normal have none.
                m.CamerasFocus = {{eCameraFocus::Close, closeCam}};
                if (more) more(m);
            });
    }
    // The one frame lets the manager apply the camera of the current game state, Idle, so tests
    // begin with that camera in front.
    CameraManager* Started(std::function<void(CameraManager&)> more = nullptr) {
        CameraManager* m = Manager(std::move(more));
        Frame(kStep);
        return m;
    }

    GameManager* game;
    engine::Camera* camera;
    engine::CameraBrain* brain;
    VirtualCamera* idleCam;
    VirtualCamera* playCam;
    VirtualCamera* playerCam;
    VirtualCamera* customCam;
    VirtualCamera* closeCam;
    std::vector<std::string> calls;
};

TEST_F(CameraManagerTest, BeforeTheFirstFrameItShowsTheCameraOfTheCurrentGameState) {
    CameraManager* m = Manager();
    EXPECT_EQ(idleCam->priority, 0);
    Frame(kStep);
    EXPECT_EQ(idleCam->priority, 1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), idleCam);
    EXPECT_EQ(m->PreviousGameState(), GameStates::Idle);

    game->SetGameState(GameStates::Playing);
    EXPECT_EQ(playCam->priority, 1);
    EXPECT_EQ(idleCam->priority, 0);
    EXPECT_EQ(brain->defaultBlend.style, BlendStyle::Linear);
    EXPECT_FLOAT_EQ(brain->defaultBlend.time, 0.5f);
    // Priorities and the blend change at once with the game state, but the brain picks its active
    // camera when a frame runs.
    Frame(kStep);
    EXPECT_EQ(brain->ActiveVirtualCamera(), playCam);
    EXPECT_TRUE(brain->IsBlending());
    // The shake has to move along with the camera, or later shakes would act on a camera that is
    // out of view.
    EXPECT_EQ(m->CurrentShake()->Noise(), playCam->GetComponent<engine::CameraNoise>());
}

TEST_F(CameraManagerTest, AStateWithoutItsOwnCameraKeepsTheLastMatchedOne) {
    CameraManager* m = Started();
    game->SetGameState(GameStates::Playing);
    // Paused has no entry, so neither the camera nor the remembered state moves on from Playing.
    game->SetGameState(GameStates::Paused);
    EXPECT_EQ(playCam->priority, 1);
    EXPECT_EQ(m->PreviousGameState(), GameStates::Playing);
    // The two lookups differ for a state without an entry: the config falls back to the last
    // matched state, while the lookup by game state returns null.
    EXPECT_EQ(m->GetCameraGameStateConfig(GameStates::Reward)->VirtualCamera(), playCam);
    EXPECT_EQ(m->GetCameraByGameState(GameStates::Reward), nullptr);
}

TEST_F(CameraManagerTest, WithNoEntryForTheStateOrThePreviousOneTheFirstEntryServes) {
    CameraManager* m = Started([&](CameraManager& c) {
        c.CamerasGameState = {
            {GameStates::Playing, playCam, eTransition::Default, BlendStyle::Cut, 0.f}};
    });
    EXPECT_EQ(playCam->priority, 1);  // Idle has no entry, nor had any state before
    EXPECT_EQ(m->PreviousGameState(), GameStates::Idle);
    // 7 matches no entry in the Cameras table, so its first entry, the player camera, is returned.
    EXPECT_EQ(m->GetCameraConfig(static_cast<CameraStates>(7))->VirtualCamera(), playerCam);
}

// One row of the blend table: type, style and time go into the Playing entry, and the expected
// pair is what the brain must hold after the state change.
struct BlendCase {
    const char* name;
    eTransition type;
    BlendStyle style;
    float time;
    BlendStyle expectedStyle;
    float expectedTime;
};

class CameraManagerBlendTest : public CameraManagerTest,
                               public ::testing::WithParamInterface<BlendCase> {};

TEST_P(CameraManagerBlendTest, OnlyCustomTransitionsUseTheirOwnBlend) {
    const BlendCase& c = GetParam();
    Started([&](CameraManager& m) {
        // Entry 1 is the Playing row of the fixture's table; Idle at entry 0 stays, so the start
        // is the same in each case.
        m.CamerasGameState[1] = {GameStates::Playing, playCam, c.type, c.style, c.time};
    });
    game->SetGameState(GameStates::Playing);
    EXPECT_EQ(brain->defaultBlend.style, c.expectedStyle);
    EXPECT_FLOAT_EQ(brain->defaultBlend.time, c.expectedTime);
    Frame(kStep);
    // A cut or a zero time switches cameras at once, so no blend may be in progress after the
    // frame.
    const bool blends = c.expectedStyle != BlendStyle::Cut && c.expectedTime > 0.f;
    EXPECT_EQ(brain->IsBlending(), blends);
    if (blends) {
        EXPECT_EQ(brain->activeBlend().style, c.expectedStyle);
    }
}

// The first row expects EaseInOut and 1.5 s, the manager's own defaults, in place of the entry's
// values. The last row shows that a custom cut is kept and not taken for a missing blend.
INSTANTIATE_TEST_SUITE_P(
    Transitions, CameraManagerBlendTest,
    ::testing::Values(BlendCase{"DefaultIgnoresItsStyle", eTransition::Default, BlendStyle::Linear,
                                0.7f, BlendStyle::EaseInOut, 1.5f},
                      BlendCase{"CustomUsesItsOwn", eTransition::Custom, BlendStyle::Linear, 0.7f,
                                BlendStyle::Linear, 0.7f},
                      BlendCase{"CustomCut", eTransition::Custom, BlendStyle::Cut, 0.f,
                                BlendStyle::Cut, 0.f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraManagerTest, TheDefaultBlendIsWrittenIntoTheBrainOnlyWhenItChanges) {
    CameraManager* m = Started();
    // Marker values that the manager would not write itself: if they survive the two setters
    // below, the brain was left alone.
    brain->defaultBlend = {BlendStyle::HardIn, 9.f, {}};
    m->SetTransitionDuration(1.5f);
    m->SetTransitionStyle(BlendStyle::EaseInOut);
    EXPECT_FLOAT_EQ(brain->defaultBlend.time, 9.f);
    EXPECT_EQ(brain->defaultBlend.style, BlendStyle::HardIn);

    // A changed value goes to the brain immediately, without waiting for a camera change.
    m->SetTransitionDuration(2.5f);
    EXPECT_FLOAT_EQ(brain->defaultBlend.time, 2.5f);
    m->SetTransitionStyle(BlendStyle::EaseOut);
    EXPECT_EQ(brain->defaultBlend.style, BlendStyle::EaseOut);

    m->ChangeCamera(CameraStates::Player);  // a Default transition now takes the new values
    EXPECT_EQ(brain->defaultBlend.style, BlendStyle::EaseOut);
    EXPECT_FLOAT_EQ(brain->defaultBlend.time, 2.5f);
}

TEST_F(CameraManagerTest, ChangeCameraByCameraStateAndWithAnotherCamera) {
    CameraManager* m = Started();
    // The Custom entry has its own blend, so EaseIn and 0.25 s reach the brain instead of the
    // defaults.
    m->ChangeCamera(CameraStates::Custom);
    EXPECT_EQ(customCam->priority, 1);
    EXPECT_EQ(brain->defaultBlend.style, BlendStyle::EaseIn);
    EXPECT_FLOAT_EQ(brain->defaultBlend.time, 0.25f);

    VirtualCamera* loose = Vcam("loose");
    // The camera starts inactive to show that ChangeCamera also switches on the object of the
    // camera it is given.
    loose->gameObject().SetActive(false);
    m->ChangeCamera(CameraStates::Custom, loose);
    EXPECT_TRUE(loose->gameObject().activeSelf());
    EXPECT_EQ(loose->priority, 1);
    EXPECT_EQ(customCam->priority, 0);
    // The camera passed in serves for this one change; the table entry still names customCam.
    EXPECT_EQ(m->GetCameraByState(CameraStates::Custom), customCam);
}

TEST_F(CameraManagerTest, AFocusWithoutPauseEndsAfterBlendPlusFocusTime) {
    CameraManager* m = Started();
    game->SetGameState(GameStates::Playing);
    // No blend time or style is passed, so the focus uses the defaults: 12 frames to reach the
    // target at 1.5 s, then 16 frames of focus, ending at 3.5 s.
    m->Focus(
        closeCam, 2.f, false, [&] { calls.push_back("target"); },
        [&] { calls.push_back("finished"); }, false, [&] { calls.push_back("back"); });
    EXPECT_TRUE(m->IsInFocusMode());
    EXPECT_EQ(closeCam->priority, 1);
    EXPECT_EQ(brain->defaultBlend.style, BlendStyle::EaseInOut);  // 0 and Custom: defaults
    EXPECT_FLOAT_EQ(brain->defaultBlend.time, 1.5f);

    game->SetGameState(GameStates::Idle);  // ignored during the focus
    EXPECT_EQ(idleCam->priority, 0);
    EXPECT_EQ(closeCam->priority, 1);

    // One frame short of the blend's end, to show that the target callback does not come early.
    Frames(11, kStep);
    EXPECT_TRUE(calls.empty());
    Frame(kStep);  // 1.5 s: the blend is over
    EXPECT_EQ(calls, std::vector<std::string>{"target"});
    Frames(15, kStep);
    EXPECT_TRUE(m->IsInFocusMode());
    Frame(kStep);  // 3.5 s
    EXPECT_EQ(calls, (std::vector<std::string>{"target", "finished"}));
    EXPECT_FALSE(m->IsInFocusMode());
    EXPECT_EQ(closeCam->priority, 0);
    EXPECT_EQ(idleCam->priority, 1);  // the view goes back to the game state's camera

    // After the focus, game state changes move the camera again.
    game->SetGameState(GameStates::Playing);
    EXPECT_EQ(playCam->priority, 1);
    Frames(40, kStep);
    // The back callback belongs to the return to the player, which was not asked for here, so it
    // must not come even much later.
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(CameraManagerTest, APausingFocusReturnsToThePlayerThenResumes) {
    CameraManager* m = Started();
    game->SetGameState(GameStates::Playing);
    // Both start with values the test does not expect, so a back callback that never runs cannot
    // pass by accident.
    bool modeAtBack = true;
    int focusPriorityAtBack = -1;
    m->Focus(
        closeCam, 1.f, true, [&] { calls.push_back("target"); },
        [&] { calls.push_back("finished"); }, true,
        [&] {
            calls.push_back("back");
            modeAtBack = m->IsInFocusMode();
            focusPriorityAtBack = closeCam->priority;
        },
        0.5f, BlendStyle::Linear);
    EXPECT_TRUE(GameManager::isGamePause);
    EXPECT_EQ(game->GameState(), GameStates::Paused);
    EXPECT_EQ(closeCam->priority, 1);  // the pause did not move the camera
    EXPECT_EQ(brain->defaultBlend.style, BlendStyle::Linear);

    // The focus runs on although the game is paused, so its timers must not depend on game time.
    // Four frames of blend and eight of focus make the twelve.
    Frames(12, kStep);  // 0.5 s blend + 1 s focus
    EXPECT_EQ(calls, (std::vector<std::string>{"target", "finished"}));
    EXPECT_EQ(playerCam->priority, 1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), playerCam);  // wins the tie with the focus camera
    EXPECT_TRUE(m->IsInFocusMode());
    EXPECT_TRUE(GameManager::isGamePause);

    // The return to the player takes the focus blend's 0.5 s again. The back callback then runs
    // after focus mode has been cleared but before the focus camera's priority is lowered, and
    // callers can see that order.
    Frames(4, kStep);  // one more blend
    EXPECT_EQ(calls.back(), "back");
    EXPECT_FALSE(modeAtBack);
    EXPECT_EQ(focusPriorityAtBack, 1);
    EXPECT_EQ(closeCam->priority, 0);
    EXPECT_FALSE(GameManager::isGamePause);
    EXPECT_EQ(game->GameState(), GameStates::Playing);
    EXPECT_FALSE(m->IsInFocusMode());
    EXPECT_EQ(playerCam->priority, 1);
    EXPECT_EQ(playCam->priority, 0);  // the resume came while still in focus mode
}

// The focus asks for a pause that is already in force. It may lift only a pause it made itself, or
// ending it would resume a game the player had paused.
TEST_F(CameraManagerTest, AFocusStartedWhilePausedLeavesThePauseAlone) {
    CameraManager* m = Started();
    game->SetGameState(GameStates::Playing);
    game->PauseTheGame();
    m->Focus(closeCam, 0.5f, true, nullptr, nullptr, false, nullptr, 0.5f);
    // Half a second of blend and half a second of focus are eight frames.
    Frames(8, kStep);
    EXPECT_FALSE(m->IsInFocusMode());
    EXPECT_TRUE(GameManager::isGamePause);
    EXPECT_EQ(game->GameState(), GameStates::Paused);
}

// A focus that cannot start still has to call its target and finished actions, in that order,
// because callers may wait for them to go on. It must not enter focus mode or pause the game.
TEST_F(CameraManagerTest, SkippedFocusesWarnAndCallBothActionsAtOnce) {
    CameraManager* m = Started();
    auto target = [&] { calls.push_back("target"); };
    auto finished = [&] { calls.push_back("finished"); };
    m->Focus(nullptr, 1.f, true, target, finished, true, nullptr);
    // Far has no camera in the table, so this one fails although its transform is valid.
    m->FocusOnTransform(&playCam->transform(), eCameraFocus::Far, 1.f, true, target, finished, true,
                        nullptr);
    // Here the camera exists and the transform is missing.
    m->FocusOnTransform(nullptr, eCameraFocus::Close, 1.f, true, target, finished, true, nullptr);
    // Three skipped focuses with two calls each, with no frame run in between.
    EXPECT_EQ(calls, (std::vector<std::string>{"target", "finished", "target", "finished", "target",
                                               "finished"}));
    EXPECT_TRUE(log.Has("Attempted to focus on null camera. Skipping focus operation."));
    EXPECT_TRUE(log.Has(
        "Attempted to focus with null camera for focus type Far. Skipping focus operation."));
    EXPECT_TRUE(log.Has("Attempted to focus on null transform. Skipping focus operation."));
    EXPECT_FALSE(m->IsInFocusMode());
    EXPECT_FALSE(GameManager::isGamePause);
}

TEST_F(CameraManagerTest, FocusOnTransformFollowsTheTargetWithTheFocusCamera) {
    CameraManager* m = Started();
    engine::Transform* block = &engine::GameObject::Create("block")->transform();
    // The focus camera is looked up by type and given the block to follow before it comes to the
    // front.
    m->FocusOnTransform(block, eCameraFocus::Close, 1.f, false, nullptr, nullptr, false, nullptr);
    EXPECT_EQ(closeCam->Follow(), block);
    EXPECT_EQ(closeCam->priority, 1);
    EXPECT_EQ(m->GetFocusCamera(eCameraFocus::Close), closeCam);
    EXPECT_EQ(m->GetFocusCamera(eCameraFocus::Normal), nullptr);
}

TEST_F(CameraManagerTest, FocusToPlayerPausesUntilEnded) {
    CameraManager* m = Started();
    game->SetGameState(GameStates::Playing);
    m->FocusToPlayer([&] { calls.push_back("on player"); });
    EXPECT_EQ(playerCam->priority, 1);
    // 100 frames are 12.5 s, far longer than any blend here: the callback comes once and the focus
    // does not end by itself.
    Frames(100, kStep);
    EXPECT_EQ(calls, std::vector<std::string>{"on player"});
    EXPECT_TRUE(m->IsInFocusMode());
    EXPECT_TRUE(GameManager::isGamePause);

    // The result tells whether there was a focus to end, so the second call below returns false.
    // Ending also lifts the pause and brings back the camera of the game state.
    EXPECT_TRUE(m->EndFocus());
    EXPECT_FALSE(m->IsInFocusMode());
    EXPECT_FALSE(GameManager::isGamePause);
    EXPECT_EQ(game->GameState(), GameStates::Playing);
    EXPECT_EQ(playerCam->priority, 0);
    EXPECT_EQ(playCam->priority, 1);
    EXPECT_FALSE(m->EndFocus());
}

// Covers two problem cameras: a null one, which is only warned about, and one without noise, which
// is still shown.
TEST_F(CameraManagerTest, UpdateCameraWarnsAndKeepsShakeAndZoomOnThePreviousCamera) {
    CameraManager* m = Started();
    engine::CameraNoise* idleNoise = idleCam->GetComponent<engine::CameraNoise>();
    m->UpdateCamera(nullptr);
    EXPECT_TRUE(log.Has("Attempted to update null camera."));

    VirtualCamera* bare = Vcam("bare", false);
    m->ChangeCamera(bare, eTransition::Default, BlendStyle::Cut, 0.f);
    EXPECT_TRUE(log.Has("Camera is missing CameraNoise component.bare"));
    EXPECT_EQ(bare->priority, 1);
    // The bare camera is in front, yet shake and zoom stay bound to the idle camera, the last one
    // that had noise.
    EXPECT_EQ(m->CurrentShake()->Noise(), idleNoise);
    EXPECT_EQ(m->CurrentZoom()->VirtualCameraSelected(), idleCam);
}

// Without an emitter the vector form of Shake adds no impulse; once impulseSource is set, the same
// call adds one to the impulse service.
TEST_F(CameraManagerTest, ImpulseShakesGoThroughTheEmitterWhenThereIsOne) {
    CameraManager* m = Started();
    auto& impulses = engine.Service<engine::ImpulseManager>();
    m->Shake(glm::vec3(0.02f, 0.02f, 0.f));
    EXPECT_EQ(impulses.activeCount(), 0u);

    m->impulseSource = engine::GameObject::Create("shaker")->AddComponent<engine::ImpulseSource>();
    m->Shake(glm::vec3(0.02f, 0.02f, 0.f));
    EXPECT_EQ(impulses.activeCount(), 1u);
}

TEST_F(CameraManagerTest, NoiseShakeActsOnTheCurrentCameraAndStopsWhenItsTimeIsUp) {
    CameraManager* m = Started();
    game->SetGameState(GameStates::Playing);
    engine::CameraNoise* noise = playCam->GetComponent<engine::CameraNoise>();
    // The arguments are duration, amplitude and frequency.
    m->Shake(0.3f, 0.5f, 2.f);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.5f);
    EXPECT_FLOAT_EQ(noise->frequencyGain, 2.f);
    // Three frames are 0.375 s, already past the 0.3 s asked for, but the gains still hold; they
    // drop to zero on the fourth frame.
    Frames(3, kStep);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.5f);
    Frame(kStep);
    EXPECT_EQ(noise->amplitudeGain, 0.f);
    EXPECT_EQ(noise->frequencyGain, 0.f);
}

TEST_F(CameraManagerTest, ZoomOutValueZoomsOnlyWhenItChangesAndStaysOnItsCamera) {
    engine::Transform* target = &engine::GameObject::Create("player")->transform();
    // The zoom test needs a follow target and a FramingBody on the play camera, as the zoom is
    // read from the body's cameraDistance.
    playCam->SetFollow(target);
    auto* framing = playCam->gameObject().AddComponent<engine::FramingBody>();
    framing->cameraDistance = 10.f;
    CameraManager* m = Started();
    game->SetGameState(GameStates::Playing);

    m->SetZoomOutValue(2.f);
    EXPECT_FLOAT_EQ(framing->cameraDistance, 12.f);
    // The distance is put back by hand, so a second zoom by the same value would show up as 12
    // again.
    framing->cameraDistance = 10.f;
    m->SetZoomOutValue(2.f);
    EXPECT_FLOAT_EQ(framing->cameraDistance, 10.f);

    // A manual zoom adds to the current distance, 10 + 1 = 11, and leaves the stored zoom-out
    // value at 2.
    m->ManualZoomCamera(1.f);
    EXPECT_FLOAT_EQ(framing->cameraDistance, 11.f);
    EXPECT_FLOAT_EQ(m->ZoomOutValue(), 2.f);

    game->SetGameState(GameStates::Idle);
    EXPECT_FLOAT_EQ(framing->cameraDistance, 11.f);  // the old camera keeps its zoom
    EXPECT_EQ(m->CurrentZoom()->VirtualCameraSelected(), idleCam);
}

// Both tables are empty, so there is not even a first entry to fall back on.
TEST_F(CameraManagerTest, EmptyTablesAreReportedAndNothingBreaks) {
    CameraManager* m = Started([](CameraManager& c) {
        c.CamerasGameState.clear();
        c.Cameras.clear();
    });
    EXPECT_TRUE(log.Has("CameraManager: the CamerasGameState table has no entries"));
    m->ChangeCamera(CameraStates::Player);
    EXPECT_TRUE(log.Has("CameraManager: the Cameras table has no entries"));
    // With no player camera the focus is skipped: its action runs at once and focus mode stays
    // off, so nothing is left waiting.
    m->FocusToPlayer([&] { calls.push_back("on player"); });
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_FALSE(m->IsInFocusMode());
    // A few more frames show that updating without any chosen camera works.
    Frames(3, kStep);
}

}  // namespace
