/*
 * Checks the agreement between StorageManager and the stored preferences: the key a value is kept
 * under, the default given before a write, and the type that is written. A table of cases drives
 * one loop that reads through the manager, writes through it, and then looks in engine::Prefs
 * directly. After that the data is reset and the defaults are read once more. The other tests
 * cover how a stored number becomes a bool and where the default power level comes from.
 */
#include "game/persistence/storage_manager.h"

#include <functional>
#include <variant>

#include "game/foundation/data_manager.h"
#include "tests/support/game_fixture.h"

namespace {

class StorageManagerTest : public GameFixture {
protected:
    StorageManager& S() { return *StorageManager::Instance(); }
};

// The key strings are what existing player data is stored under, so changing one in StorageManager
// would lose the value saved there; the table makes such a change fail.
struct KeyCase {
    const char* key;
    std::function<std::variant<bool, int, float>(StorageManager&)> read;
    // Comparing two variants compares the held type as well as the value, so an int 0 would not
    // pass for a float 0. The expected value has to be written with the getter's type.
    std::variant<bool, int, float> fresh;
    std::function<void(StorageManager&)> write;  // writes a non-default value
    // Holds the type found in the preferences, which can differ from the getter's: the two bool
    // settings are stored as integers, so theirs is 0 and not false.
    std::variant<bool, int, float> written;
};

TEST_F(StorageManagerTest, EveryKeyItsDefaultAndWhatAWriteStores) {
    const std::vector<KeyCase> cases = {
        {"_HapticsOn", [](auto& s) { return s.HapticsOn(); }, true,
         [](auto& s) { s.SetHapticsOn(false); }, 0},
        {"_SoundOn", [](auto& s) { return s.SoundOn(); }, true,
         [](auto& s) { s.SetSoundOn(false); }, 0},
        {"TargetBlockLevel", [](auto& s) { return s.TargetBlockLevel(); }, 0,
         [](auto& s) { s.SetTargetBlockLevel(12); }, 12},
        {"PowerLevel", [](auto& s) { return s.PowerLevel(); }, 1,
         [](auto& s) { s.SetPowerLevel(7); }, 7},
        {"StaminaLevel", [](auto& s) { return s.StaminaLevel(); }, 1,
         [](auto& s) { s.SetStaminaLevel(3); }, 3},
        {"StaminaRecovery", [](auto& s) { return s.StaminaRecovery(); }, 1,
         [](auto& s) { s.SetStaminaRecovery(4); }, 4},
        {"SuperPickAxePowerLvl", [](auto& s) { return s.SuperPickAxePowerLvl(); }, 1,
         [](auto& s) { s.SetSuperPickAxePowerLvl(2); }, 2},
        {"SuperPickAxePowerProb", [](auto& s) { return s.SuperPickAxePowerProb(); }, 1,
         [](auto& s) { s.SetSuperPickAxePowerProb(5); }, 5},
        {"PlayerLvl", [](auto& s) { return s.PlayerLvl(); }, 1, [](auto& s) { s.SetPlayerLvl(9); },
         9},
        {"XpSliderValue", [](auto& s) { return s.XpSliderValue(); }, 0.f,
         [](auto& s) { s.SetXpSliderValue(0.25f); }, 0.25f},
        {"ChestOpenPercentage", [](auto& s) { return s.ChestOpenPercentage(); }, 0.f,
         [](auto& s) { s.SetChestOpenPercentage(0.5f); }, 0.5f},
        {"ChestValue", [](auto& s) { return s.ChestValue(); }, 0,
         [](auto& s) { s.SetChestValue(3); }, 3},
        {"PlayerSuperPowerMode", [](auto& s) { return s.PlayerSuperPowerMode(); }, 1,
         [](auto& s) { s.SetPlayerSuperPowerMode(2); }, 2},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.read(S()), c.fresh);
        EXPECT_FALSE(engine::Prefs::HasKey(c.key));  // reading never creates a key
        c.write(S());
        ASSERT_TRUE(engine::Prefs::HasKey(c.key));
        // The fallback of -1 equals none of the written values, so a failed lookup cannot pass as
        // a match. The floats used, 0.25 and 0.5, are exact in binary and can be compared
        // directly.
        if (std::holds_alternative<float>(c.written))
            EXPECT_EQ(engine::Prefs::GetFloat(c.key, -1), std::get<float>(c.written));
        else
            EXPECT_EQ(engine::Prefs::GetInt(c.key, -1), std::get<int>(c.written));
    }
    // By now the loop has left a non-default value under each key in the table, so seeing the
    // defaults again shows that the reset cleared them.
    DataManager::ResetData();
    EXPECT_EQ(log.Count("Data Reset Succes"), 1);
    for (const KeyCase& c : cases) EXPECT_EQ(c.read(S()), c.fresh) << c.key;
}

TEST_F(StorageManagerTest, BoolIsTrueOnlyForOne) {
    // C++ would turn 2, -1 and 100 into true; here they read as false, because the stored number
    // is compared with 1.
    for (int stored : {0, 2, -1, 100}) {
        engine::Prefs::SetInt("_SoundOn", stored);
        EXPECT_FALSE(S().SoundOn()) << stored;
    }
    engine::Prefs::SetInt("_SoundOn", 1);
    EXPECT_TRUE(S().SoundOn());
}

TEST_F(StorageManagerTest, PowerLevelDefaultsToTheAuthoredPowerDamageDefault) {
    // Drops a config that an earlier access may have cached, so the lookup finds the one added
    // below. With no power level stored, its 4 is returned in place of the 1 seen in the table.
    GameConfig::ResetInstance();
    engine::Resources::Unload<GameConfig>();
    auto config = std::make_shared<GameConfig>();
    config->CharacterSettings.PowerDamageDefault = 4;
    engine::Resources::Add(config);
    EXPECT_EQ(S().PowerLevel(), 4);
    GameConfig::ResetInstance();
    engine::Resources::Unload<GameConfig>();
}

}  // namespace
