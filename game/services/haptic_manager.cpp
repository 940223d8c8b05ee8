/*
 * Passes a vibration to the engine's haptics service only if the stored switch, read with a
 * default of on, allows it.
 */
#include "game/services/haptic_manager.h"

#include "engine/core/engine.h"
#include "engine/haptics/haptics.h"
#include "game/persistence/storage_manager.h"

void HapticManager::Haptic(engine::HapticKind i_Haptic) {
    if (!StoredBool::Get(StorageManager::kHapticsOn, true)) return;
    engine::Engine::Current().Service<engine::Haptics>().Play(i_Haptic);
}
