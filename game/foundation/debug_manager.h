#pragma once
// A development hook: an empty scene singleton.
#include "game/foundation/singleton.h"

class DebugManager : public SceneSingleton<DebugManager> {};
