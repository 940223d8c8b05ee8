/*
 * Checks the static upgrade event: handlers run first, with a null sender and the upgraded type,
 * and the log line follows whether or not anybody listens. Echo is switched off during a test and
 * back on at its end.
 */
#include "game/progression/power_upgrade_events.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"

namespace {

TEST(PowerUpgradeEvents, RaisesWithNoSenderThenLogs) {
    engine::Log::SetEcho(false);
    engine::LogCapture log;
    std::vector<PowerUpgradeData::PropertyType> seen;
    // Starts as a non-null address, so the null seen later can only have come from the event.
    const void* sender = &seen;
    auto token = PowerUpgradeEvents::OnPropertyUpgraded.Subscribe(
        [&](const void* from, const PowerUpgradeEventArgs& args) {
            sender = from;
            seen.push_back(args.UpgradedPropertyType);
            EXPECT_TRUE(log.Lines().empty());  // the log line comes after the handlers
        });
    PowerUpgradeEvents::TriggerPropertyUpgraded(PowerUpgradeData::PropertyType::Stamina);
    // The event outlives this test, and the handler refers to local variables, so it must be
    // removed before they go.
    PowerUpgradeEvents::OnPropertyUpgraded.Unsubscribe(token);
    EXPECT_EQ(sender, nullptr);
    EXPECT_EQ(seen, std::vector{PowerUpgradeData::PropertyType::Stamina});
    EXPECT_EQ(
        log.Count(engine::LogLevel::Info, "Power Property upgrade event triggered for: Stamina"),
        1);
    engine::Log::SetEcho(true);
}

TEST(PowerUpgradeEvents, LogsEvenWithoutListeners) {
    engine::Log::SetEcho(false);
    engine::LogCapture log;
    PowerUpgradeEvents::TriggerPropertyUpgraded(PowerUpgradeData::PropertyType::PichaxePower);
    EXPECT_EQ(log.Count("Power Property upgrade event triggered for: PichaxePower"), 1);
    engine::Log::SetEcho(true);
}

}  // namespace
