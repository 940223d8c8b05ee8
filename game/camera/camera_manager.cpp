/*
 * Turns each switch request into a table lookup followed by SetCameraTransition, which raises the
 * chosen camera, writes the blend into the brain and rebinds shake and zoom. Game state changes
 * arrive through an event and are ignored while m_IsInFocusMode is set; switches by camera state
 * or by pointer are not. A focus is a FocusRun shared by its delayed callbacks, and its ended flag
 * makes callbacks that come late do nothing. EndFocusRun restores the game and then the view, in
 * that order.
 */
#include "game/camera/camera_manager.h"

#include "engine/core/log.h"
#include "engine/vcam/camera_noise.h"
#include "game/foundation/game_manager.h"
#include "game/tavrin_library/component_extensions.h"

using TavrinLibrary::Core::ComponentExtensions;

engine::Camera* CameraManager::MainCamera() const {
    if (engine::Camera* camera = m_Camera.get()) return camera;
    return engine::Camera::main();
}

// Resolved on each call and not cached, so a main camera that changes is picked up. Callers must
// accept null, which happens without a camera or when its object has no brain.
engine::CameraBrain* CameraManager::CameraBrain() const {
    if (engine::CameraBrain* brain = m_CameraBrain.get()) return brain;
    engine::Camera* camera = MainCamera();
    return camera ? camera->GetComponent<engine::CameraBrain>() : nullptr;
}

const CameraSettings* CameraManager::CameraSetting() const {
    GameConfig* config = GameConfig::Instance();
    return config ? &config->CameraSettings : nullptr;
}

// ---- following the game state

void CameraManager::OnEnable() {
    // The handler captures this, so the token has to be given back in OnDisable before the manager
    // goes away.
    stateToken_ = GameManager::OnGameStateChange.Subscribe(
        [this](GameStates state) { ChangeCameraByGameState(state); });
}

void CameraManager::OnDisable() {
    GameManager::OnGameStateChange.Unsubscribe(stateToken_);
    stateToken_ = {};
}

void CameraManager::Start() {
    // Picks the camera for the state already in force without waiting for a change event. The
    // state is stored even if it has no row; the lookup then ends at the first row.
    m_PreviousGameSate = GameManager::Instance()->GameState();
    ChangeCameraByGameState(m_PreviousGameSate);
}

void CameraManager::Update() {
    if (m_Shake) m_Shake->Update();
}

void CameraManager::ChangeCameraByGameState(GameStates state) {
    // ChangeCamera() without arguments passes through this guard too. The overload taking a camera
    // state does not, and the return to the player at the end of a timed focus relies on that.
    if (m_IsInFocusMode) return;
    const CameraGameConfig* config = GetCameraGameStateConfig(state);
    if (!config) return;
    SetCameraTransition(config->VirtualCamera(), config->TransitionType(), config->Transition(),
                        config->TransitionDuration());
}

void CameraManager::ChangeCamera() {
    ChangeCameraByGameState(GameManager::Instance()->GameState());
}

void CameraManager::ChangeCamera(CameraStates _Camera) {
    const CameraConfig* config = GetCameraConfig(_Camera);
    if (!config) return;
    SetCameraTransition(config->VirtualCamera(), config->TransitionType(), config->Transition(),
                        config->TransitionDuration());
}

void CameraManager::ChangeCamera(CameraStates _Camera, engine::VirtualCamera* camera) {
    const CameraConfig* config = GetCameraConfig(_Camera);
    if (!config) return;
    SetCameraTransition(camera, config->TransitionType(), config->Transition(),
                        config->TransitionDuration());
}

void CameraManager::ChangeCamera(engine::VirtualCamera* camera, eTransition transitionType,
                                 engine::BlendStyle transitionStyle, float transitionDuration) {
    SetCameraTransition(camera, transitionType, transitionStyle, transitionDuration);
}

void CameraManager::SetCameraTransition(engine::VirtualCamera* virtualCamera,
                                        eTransition transitionType,
                                        engine::BlendStyle transitionStyle,
                                        float transitionDuration) {
    // An inactive camera is switched on before it is given priority.
    if (virtualCamera && !virtualCamera->gameObject().activeInHierarchy())
        virtualCamera->gameObject().SetActive(true);
    // Must come before the priority is set: the chosen camera is often in the tables itself, and a
    // later reset would put it back to 0.
    ResetCamera();
    if (virtualCamera) {
        virtualCamera->priority = 1;
        // A focus camera may still hold priority 1: the newly chosen one must win the tie.
        virtualCamera->Prioritize();
    }
    // Anything but Custom discards the style and duration passed in. With the initial defaults, a
    // Default row holding Cut and 0 blends with EaseInOut over 1.5.
    if (transitionType != eTransition::Custom) {
        transitionStyle = m_TransitionStyle;
        transitionDuration = m_TransitionDuration;
    }
    if (engine::CameraBrain* brain = CameraBrain()) {
        brain->defaultBlend.style = transitionStyle;
        brain->defaultBlend.time = transitionDuration;
    }
    UpdateCamera(virtualCamera);
}

// Both early returns keep the previous shake and zoom objects, so later calls still act on the
// camera bound before.
void CameraManager::UpdateCamera(engine::VirtualCamera* camera) {
    if (!camera) {
        engine::Log::Warning("Attempted to update null camera.");
        return;
    }
    engine::CameraNoise* noise = camera->GetComponent<engine::CameraNoise>();
    if (!noise) {
        engine::Log::Warning("Camera is missing CameraNoise component." +
                             camera->gameObject().name());
        return;
    }
    const CameraSettings* settings = CameraSetting();
    // Replaces the old shake, even when switching to the same camera again, so a running timer is
    // lost. The new one starts at 0, and with settings present the next Update stills the noise
    // unless ManualShake comes first.
    m_Shake.emplace(settings ? &settings->ShakeSetting : nullptr, noise);
    m_CameraZoom.emplace(settings ? settings->CameraZoomSetting : CameraZoomSetting{}, camera);
    m_CameraZoom->Initialize();
}

void CameraManager::ResetCamera() {
    for (const CameraConfig& config : Cameras)
        if (engine::VirtualCamera* camera = config.VirtualCamera()) camera->priority = 0;
    for (const CameraGameConfig& config : CamerasGameState)
        if (engine::VirtualCamera* camera = config.VirtualCamera()) camera->priority = 0;
}

// ---- lookups

const CameraConfig* CameraManager::GetCameraConfig(CameraStates state) const {
    for (const CameraConfig& config : Cameras)
        if (config.m_CameraState == state) return &config;
    if (Cameras.empty()) {
        engine::Log::Error("CameraManager: the Cameras table has no entries");
        return nullptr;
    }
    // The returned pointer refers into the vector and holds only until the table is changed.
    return &Cameras.front();
}

// Not const because a match is remembered. A state without a row leaves the memory alone: after a
// listed Idle, any number of unlisted states keep resolving to the Idle row.
const CameraGameConfig* CameraManager::GetCameraGameStateConfig(GameStates state) {
    for (const CameraGameConfig& config : CamerasGameState) {
        if (config.m_GameState == state) {
            m_PreviousGameSate = state;
            return &config;
        }
    }
    for (const CameraGameConfig& config : CamerasGameState)
        if (config.m_GameState == m_PreviousGameSate) return &config;
    if (CamerasGameState.empty()) {
        engine::Log::Error("CameraManager: the CamerasGameState table has no entries");
        return nullptr;
    }
    return &CamerasGameState.front();
}

// Strict lookup, unlike GetCameraConfig: a missing state gives null instead of the first row, and
// nothing is logged.
engine::VirtualCamera* CameraManager::GetCameraByState(CameraStates state) const {
    for (const CameraConfig& config : Cameras)
        if (config.m_CameraState == state) return config.VirtualCamera();
    return nullptr;
}

engine::VirtualCamera* CameraManager::GetCameraByGameState(GameStates state) const {
    for (const CameraGameConfig& config : CamerasGameState)
        if (config.m_GameState == state) return config.VirtualCamera();
    return nullptr;
}

engine::VirtualCamera* CameraManager::GetFocusCamera(eCameraFocus focus) const {
    for (const CameraFocus& entry : CamerasFocus)
        if (entry.focusType == focus) return entry.focusCamera.get();
    return nullptr;
}

// ---- focus

void CameraManager::SkipFocus(const Action& onFocusOnTarget, const Action& onFocusFinished) {
    // Runs both callbacks at once so that a caller waiting for them still goes on when no focus
    // can start. The game is not paused and focus mode is not touched.
    if (onFocusOnTarget) onFocusOnTarget();
    if (onFocusFinished) onFocusFinished();
}

void CameraManager::Focus(engine::VirtualCamera* Camera, float focusTime, bool pauseGame,
                          Action onFocusOnTarget, Action onFocusFinished, bool backToPlayer,
                          Action onFocusBackToPlayer, float transitionDuration,
                          engine::BlendStyle transitionStyle) {
    if (!Camera) {
        engine::Log::Warning("Attempted to focus on null camera. Skipping focus operation.");
        SkipFocus(onFocusOnTarget, onFocusFinished);
        return;
    }
    StartFocus(Camera, focusTime, pauseGame, std::move(onFocusOnTarget), std::move(onFocusFinished),
               backToPlayer, std::move(onFocusBackToPlayer), transitionDuration, transitionStyle);
}

void CameraManager::FocusOnTransform(engine::Transform* transform, eCameraFocus focusType,
                                     float focusTime, bool pauseGame, Action onFocusOnTarget,
                                     Action onFocusFinished, bool backToPlayer,
                                     Action onFocusBackToPlayer, float transitionDuration,
                                     engine::BlendStyle transitionStyle) {
    engine::VirtualCamera* camera = GetFocusCamera(focusType);
    if (!camera) {
        engine::Log::Warning("Attempted to focus with null camera for focus type " +
                             eCameraFocusName(focusType) + ". Skipping focus operation.");
        SkipFocus(onFocusOnTarget, onFocusFinished);
        return;
    }
    if (!transform) {
        engine::Log::Warning("Attempted to focus on null transform. Skipping focus operation.");
        SkipFocus(onFocusOnTarget, onFocusFinished);
        return;
    }
    // Set only after both checks, so a rejected request leaves the camera's current target in
    // place.
    camera->SetFollow(transform);
    StartFocus(camera, focusTime, pauseGame, std::move(onFocusOnTarget), std::move(onFocusFinished),
               backToPlayer, std::move(onFocusBackToPlayer), transitionDuration, transitionStyle);
}

void CameraManager::FocusToPlayer(Action onFocus) {
    const CameraConfig* player = GetCameraConfig(CameraStates::Player);
    // The focus time of 0 keeps the run open for EndFocus. With an empty Cameras table the camera
    // is null, so Focus skips and onFocus runs immediately.
    Focus(player ? player->VirtualCamera() : nullptr, 0.f, true, std::move(onFocus), nullptr, false,
          nullptr, 0.f, engine::BlendStyle::Custom);
}

void CameraManager::StartFocus(engine::VirtualCamera* camera, float focusTime, bool pauseGame,
                               Action onFocusOnTarget, Action onFocusFinished, bool backToPlayer,
                               Action onFocusBackToPlayer, float transitionDuration,
                               engine::BlendStyle transitionStyle) {
    // Custom and 0 act as markers for the defaults, so a focus cannot ask for a blend of zero
    // length this way. They are resolved here because the switch below passes Custom transitions
    // through unchanged.
    if (transitionStyle == engine::BlendStyle::Custom) transitionStyle = m_TransitionStyle;
    if (transitionDuration == 0.f) transitionDuration = m_TransitionDuration;

    GameManager* game = GameManager::Instance();
    auto run = std::make_shared<FocusRun>();
    run->camera = camera;
    run->pauseGame = pauseGame;
    // Pause flag and state are recorded before PauseTheGame, so EndFocusRun can restore what was
    // there before the focus.
    run->pausedBefore = GameManager::isGamePause;
    run->rememberedState = game->GameState();
    // Set before pausing, so a state change raised by the pause cannot move the camera.
    m_IsInFocusMode = true;
    if (pauseGame) game->PauseTheGame();

    SetCameraTransition(camera, eTransition::Custom, transitionStyle, transitionDuration);

    // For a blend of 1.5 and a focusTime of 2 the delays are 1.5 for onFocusOnTarget and 3.5 for
    // onFocusFinished; a return to the player ends another 1.5 later, at 5.
    ComponentExtensions::Invoke(
        this,
        [run, onFocusOnTarget] {
            if (!run->ended && onFocusOnTarget) onFocusOnTarget();
        },
        transitionDuration);

    // No end is scheduled, so onFocusFinished and the return arguments are not used for an open
    // run. Only a run stored here can be reached by EndFocus.
    if (focusTime <= 0.f) {
        m_OpenFocus = run;
        return;
    }
    ComponentExtensions::Invoke(
        this,
        [this, run, onFocusFinished, backToPlayer, onFocusBackToPlayer, transitionDuration] {
            if (run->ended) return;
            if (onFocusFinished) onFocusFinished();
            if (!backToPlayer) {
                EndFocusRun(*run, false, nullptr);
                return;
            }
            // Focus mode stays on during the blend back, so game state changes still cannot take
            // the camera until EndFocusRun.
            ChangeCamera(CameraStates::Player);
            ComponentExtensions::Invoke(
                this,
                [this, run, onFocusBackToPlayer] { EndFocusRun(*run, true, onFocusBackToPlayer); },
                transitionDuration);
        },
        transitionDuration + focusTime);
}

void CameraManager::EndFocusRun(FocusRun& run, bool returnedToPlayer,
                                const Action& onFocusBackToPlayer) {
    // Makes ending idempotent; the last delayed callback calls in without checking the flag
    // itself.
    if (run.ended) return;
    run.ended = true;
    // A game that was already paused before the focus stays paused. Otherwise the remembered state
    // is set after resuming, so it has the last word over any state the resume sets.
    if (run.pauseGame && !run.pausedBefore) {
        // Still in focus mode: the state changes below do not move the camera.
        GameManager* game = GameManager::Instance();
        game->ResumeTheGame();
        game->SetGameState(run.rememberedState);
    }
    // Has to be cleared before ChangeCameraByGameState below, which would otherwise return without
    // switching.
    m_IsInFocusMode = false;
    if (returnedToPlayer && onFocusBackToPlayer) onFocusBackToPlayer();
    if (engine::VirtualCamera* camera = run.camera.get()) camera->priority = 0;
    // Not back to the player: with every camera at 0 the view would rest on whichever camera
    // the brain happens to prefer, so it goes back to the game state's camera.
    if (!returnedToPlayer) ChangeCameraByGameState(GameManager::Instance()->GameState());
}

bool CameraManager::EndFocus() {
    // Moving the pointer out empties m_OpenFocus first, so a second call finds nothing and returns
    // false.
    std::shared_ptr<FocusRun> run = std::move(m_OpenFocus);
    if (!run || run->ended) return false;
    EndFocusRun(*run, false, nullptr);
    return true;
}

// ---- default blend

void CameraManager::SetTransitionStyle(engine::BlendStyle style) {
    if (style == m_TransitionStyle) return;
    // Stored even when there is no brain; the next switch that is not Custom reads it from here.
    m_TransitionStyle = style;
    if (engine::CameraBrain* brain = CameraBrain()) brain->defaultBlend.style = style;
}

void CameraManager::SetTransitionDuration(float seconds) {
    if (seconds == m_TransitionDuration) return;
    m_TransitionDuration = seconds;
    if (engine::CameraBrain* brain = CameraBrain()) brain->defaultBlend.time = seconds;
}

// ---- zoom and shake

void CameraManager::SetZoomOutValue(float value) {
    if (value == m_ZoomValue) return;
    // Remembered even while no zoom is bound. ManualZoomCamera does not update it, so after
    // SetZoomOutValue(5) and ManualZoomCamera(8), another SetZoomOutValue(5) changes nothing.
    m_ZoomValue = value;
    if (m_CameraZoom) m_CameraZoom->ManualZoom(value);
}

void CameraManager::ManualZoomCamera(float i_Distance) {
    if (m_CameraZoom) m_CameraZoom->ManualZoom(i_Distance);
}

void CameraManager::Shake(const glm::vec3& _ForceShake) {
    // Goes through the impulse source and does not touch m_Shake or its timer.
    if (engine::ImpulseSource* source = impulseSource.get()) source->GenerateImpulse(_ForceShake);
}

void CameraManager::Shake(float i_ShakeDuration, float i_Amplitude, float i_Frequency) {
    if (m_Shake) m_Shake->ManualShake(i_ShakeDuration, i_Amplitude, i_Frequency);
}
