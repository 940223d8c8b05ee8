/*
 * Checks the path from Haptics::Play to the backend that triggers the device. Under the fixture
 * that backend is a recorder, which notes each kind with its frame number. Values that are not a
 * playable kind are dropped before the backend, and replacing the backend redirects later calls.
 */
#include "engine/haptics/haptics.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

class HapticsTest : public EngineFixture {
protected:
    Haptics& haptics() { return engine.Service<Haptics>(); }
    RecordingHapticsBackend& recorder() {
        // Casting to a reference throws std::bad_cast if another backend is installed, so call
        // this only while the recorder is in place.
        return dynamic_cast<RecordingHapticsBackend&>(haptics().backend());
    }
};

TEST_F(HapticsTest, RecordsEachKindInOrderWithItsFrame) {
    Frame();
    haptics().Play(HapticKind::LightImpact);
    haptics().Play(HapticKind::Selection);
    Frame();
    haptics().Play(HapticKind::RigidImpact);
    EXPECT_EQ(recorder().Kinds(),
              (std::vector<HapticKind>{HapticKind::LightImpact, HapticKind::Selection,
                                       HapticKind::RigidImpact}));
    EXPECT_EQ(recorder().records()[0].frame, recorder().records()[1].frame);
    EXPECT_EQ(recorder().records()[2].frame, recorder().records()[0].frame + 1);
    EXPECT_EQ(recorder().Count(HapticKind::Selection), 1);
    EXPECT_EQ(recorder().Count(HapticKind::MediumImpact), 0);
}

TEST_F(HapticsTest, NoneAndUnknownValuesReachNoBackend) {
    haptics().Play(HapticKind::None);
    // 42 and -1 lie beyond either end of the enum, so both bounds are tried.
    haptics().Play(static_cast<HapticKind>(42));
    haptics().Play(static_cast<HapticKind>(-1));
    EXPECT_TRUE(recorder().records().empty());
}

TEST_F(HapticsTest, AnotherBackendReceivesTheKinds) {
    struct Device final : HapticsBackend {
        void Trigger(HapticKind kind) override { got->push_back(kind); }
        // The list lives in the test because the device itself is handed over to Haptics below and
        // may be gone when the results are read.
        std::vector<HapticKind>* got;
    };
    std::vector<HapticKind> got;
    auto device = std::make_unique<Device>();
    device->got = &got;
    haptics().SetBackend(std::move(device));
    haptics().Play(HapticKind::MediumImpact);
    EXPECT_EQ(got, (std::vector<HapticKind>{HapticKind::MediumImpact}));
    // Null brings a recorder back instead of leaving none, and the kind played on the device does
    // not show up in it.
    haptics().SetBackend(nullptr);
    haptics().Play(HapticKind::Success);
    EXPECT_EQ(recorder().Kinds(), (std::vector<HapticKind>{HapticKind::Success}));
}

}  // namespace
}  // namespace engine
