/*
 * Checks the static Prefs calls against the store that is installed behind them, using memory
 * stores. The installed store is shared by the whole process, so each test installs its own and
 * puts the earlier one back. The tests cover forwarding in both directions, the defaults, nested
 * scopes and use with no store installed.
 */
#include "engine/prefs/prefs.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/prefs/memory_preference_store.h"

namespace engine {
namespace {

TEST(PrefsTest, EveryCallGoesToTheInstalledStore) {
    auto owned = std::make_unique<MemoryPreferenceStore>();
    // Taken before ownership moves into the scope. It stays usable because the scope keeps the
    // store installed until the test ends.
    MemoryPreferenceStore& store = *owned;
    ScopedPreferenceStore scope(std::move(owned));

    Prefs::SetInt("ChestValue", 3);
    Prefs::SetFloat("ChestOpenPercentage", 0.75f);
    Prefs::SetString("name", "text");
    EXPECT_EQ(store.GetInt("ChestValue", 0), 3);
    EXPECT_EQ(store.GetFloat("ChestOpenPercentage", 0.0f), 0.75f);
    EXPECT_EQ(store.GetString("name", ""), "text");

    // Writes straight to the store, so the reads below must fetch the value from it and not from a
    // copy kept by Prefs.
    store.SetInt("written by the store", 8);
    EXPECT_EQ(Prefs::GetInt("written by the store"), 8);
    EXPECT_TRUE(Prefs::HasKey("name"));
    EXPECT_EQ(Prefs::GetFloat("ChestOpenPercentage"), 0.75f);
    EXPECT_EQ(Prefs::GetString("name"), "text");
    Prefs::DeleteKey("name");
    EXPECT_FALSE(store.HasKey("name"));
    EXPECT_TRUE(Prefs::Save());
    Prefs::DeleteAll();
    EXPECT_EQ(store.Size(), 0u);
}

TEST(PrefsTest, DefaultsApplyWhenTheCallerGivesNone) {
    ScopedPreferenceStore scope;
    EXPECT_EQ(Prefs::GetInt("absent"), 0);
    EXPECT_EQ(Prefs::GetFloat("absent"), 0.0f);
    EXPECT_EQ(Prefs::GetString("absent"), "");
    EXPECT_EQ(Prefs::GetInt("absent", 1), 1);
}

TEST(PrefsTest, InstallHandsBackTheStoreItReplaces) {
    ScopedPreferenceStore outer;
    // Compared by address, so a different store with equal contents would not pass.
    PreferenceStore* outerStore = &Prefs::Store();
    {
        ScopedPreferenceStore inner;
        Prefs::SetInt("inner only", 1);
        EXPECT_NE(&Prefs::Store(), outerStore);
    }
    EXPECT_EQ(&Prefs::Store(), outerStore);
    EXPECT_FALSE(Prefs::HasKey("inner only"));

    auto replacement = std::make_unique<MemoryPreferenceStore>();
    PreferenceStore* replacementStore = replacement.get();
    std::unique_ptr<PreferenceStore> previous = Prefs::Install(std::move(replacement));
    EXPECT_EQ(previous.get(), outerStore);
    EXPECT_EQ(&Prefs::Store(), replacementStore);
    // Puts the outer store back before its scope ends, so the installs are undone in reverse
    // order.
    Prefs::Install(std::move(previous));
}

TEST(PrefsTest, UseWithoutAStoreWarnsOnceAndKeepsValuesInMemory) {
    // Leaves no store installed and keeps the old one alive until the end of the test.
    std::unique_ptr<PreferenceStore> saved = Prefs::Install(nullptr);
    Log::SetEcho(false);
    LogCapture log;
    Prefs::SetInt("early", 5);
    EXPECT_EQ(Prefs::GetInt("early"), 5);
    // There were two uses, a write and a read, but one warning. The value read back shows that
    // both reached the same store.
    EXPECT_EQ(log.CountContaining("no preference store was installed"), 1);
    // The echo outlives this test, so it is switched on again for the next ones.
    Log::SetEcho(true);
    Prefs::Install(std::move(saved));
}

}  // namespace
}  // namespace engine
