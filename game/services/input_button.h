#pragma once
// The full-screen, invisible button under the HUD that turns taps into the
// input manager's clicks; HUD controls above it take their own taps.
class InputManager;

InputManager* BuildInputButton();
