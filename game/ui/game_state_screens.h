#pragma once
// The game-state screens: one per state, switched by the game state. They add nothing to
// their base; which state each answers to is its m_Screen.
#include "game/ui/screen_base.h"

class FailScreen : public ScreenBaseGameState {};
class GameScreen : public ScreenBaseGameState {};
class HomeScreen : public ScreenBaseGameState {};
class RewardScreen : public ScreenBaseGameState {};
class WinScreen : public ScreenBaseGameState {};
