#pragma once
// Asks the device for vibrations of the platform's named kinds while the stored haptics switch
// is on. No plain-vibration fallback and no controller rumble.
#include "engine/haptics/haptic_kind.h"
#include "game/foundation/singleton.h"

class HapticManager : public Singleton<HapticManager> {
public:
    static void Haptic(engine::HapticKind i_Haptic);
};
