/*
 * These tests call the static haptic entry point with no manager object in the scene, then read
 * back what the recording backend captured. A stored switch decides whether a call gets through;
 * tests that write nothing to it still expect output.
 */
#include "game/services/haptic_manager.h"

#include "engine/haptics/haptics.h"
#include "engine/prefs/prefs.h"
#include "game/persistence/storage_manager.h"
#include "tests/support/game_fixture.h"

namespace {

using engine::HapticKind;

class HapticManagerTest : public GameFixture {
protected:
    engine::RecordingHapticsBackend& Recorded() {
        // The cast is unchecked, so it holds only while the fixture's engine runs on the recording
        // backend.
        return static_cast<engine::RecordingHapticsBackend&>(
            engine.Service<engine::Haptics>().backend());
    }
};

TEST_F(HapticManagerTest, KindsReachTheDeviceInOrderWhileHapticsAreOn) {
    HapticManager::Haptic(HapticKind::LightImpact);
    HapticManager::Haptic(HapticKind::Selection);
    HapticManager::Haptic(HapticKind::RigidImpact);
    HapticManager::Haptic(HapticKind::MediumImpact);
    EXPECT_EQ(Recorded().Kinds(),
              (std::vector<HapticKind>{HapticKind::LightImpact, HapticKind::Selection,
                                       HapticKind::RigidImpact, HapticKind::MediumImpact}));
}

TEST_F(HapticManagerTest, OffMeansNothingForEveryKindAndOnlyAStoredOneIsOn) {
    for (int stored : {0, 2, -1}) {
        engine::Prefs::SetInt(StorageManager::kHapticsOn, stored);
        // The loop includes None itself and depends on it being numbered last; a kind added after
        // it would go untested here.
        for (int kind = 0; kind <= static_cast<int>(HapticKind::None); ++kind)
            HapticManager::Haptic(static_cast<HapticKind>(kind));
        // Records pile up across the stored values, so one leaked call also fails the later
        // passes.
        EXPECT_TRUE(Recorded().records().empty()) << "stored " << stored;
    }
    engine::Prefs::SetInt(StorageManager::kHapticsOn, 1);
    HapticManager::Haptic(HapticKind::Success);
    EXPECT_EQ(Recorded().Count(HapticKind::Success), 1);
}

TEST_F(HapticManagerTest, NeedsNoManagerObject) {
    HapticManager::Haptic(HapticKind::Warning);
    EXPECT_TRUE(HapticManager::IsInstanceNull());
    EXPECT_EQ(engine.scene().objectCount(), 0u);
    EXPECT_EQ(Recorded().Count(HapticKind::Warning), 1);
}

}  // namespace
