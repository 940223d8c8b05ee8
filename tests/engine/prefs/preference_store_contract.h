/*
 * Holds one set of typed tests for reading, writing, deleting and saving, to be run on any backend
 * that can make a store and reload it. Tests write through store_, then fetch the store again
 * through Reloaded() and check what it holds. For a backend that opens its file again, this turns
 * a check of memory into a check of what was saved. The tests have to be registered in the list at
 * the end before a test file can instantiate them.
 */
#pragma once
// The behaviour every preference store shares. A test file instantiates it with a backend type:
//   struct Backend {
//       std::unique_ptr<PreferenceStore> Make();
//       // The store that reads must go through: the same one, or the file opened again.
//       std::unique_ptr<PreferenceStore> Reload(std::unique_ptr<PreferenceStore> store);
//   };
//   INSTANTIATE_TYPED_TEST_SUITE_P(Name, PreferenceStoreContract, ::testing::Types<Backend>);
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/preference_store.h"

namespace engine::test {

// The fixture owns both the backend and the current store, and GoogleTest makes a new pair for
// each test, so no key carries over between tests.
template <class Backend>
class PreferenceStoreContract : public ::testing::Test {
protected:
    // Every check that follows a write goes through here, so the reopened variant reads the file.
    PreferenceStore& Reloaded() {
        // Hands the store over and takes back whatever the backend returns. A reference taken
        // before this call may refer to a destroyed store, so the tests take a new one from the
        // return value.
        store_ = backend_.Reload(std::move(store_));
        return *store_;
    }

    Backend backend_;
    // Uses backend_, which must therefore stay declared above it.
    std::unique_ptr<PreferenceStore> store_ = backend_.Make();
};

TYPED_TEST_SUITE_P(PreferenceStoreContract);

// Reading with a default must not write that default. The reads come first and the key is looked
// up afterwards, in the reloaded store.
TYPED_TEST_P(PreferenceStoreContract, AbsentKeysReadAsTheirDefaultsWithoutBeingCreated) {
    PreferenceStore& store = *this->store_;
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    EXPECT_EQ(store.GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("missing", "fallback"), "fallback");
    EXPECT_FALSE(this->Reloaded().HasKey("missing"));
}

TYPED_TEST_P(PreferenceStoreContract, IntsReadBackExactly) {
    // The two limits show a value that was narrowed or lost its sign on the way.
    const std::vector<std::int32_t> values{0, 1, -1, std::numeric_limits<std::int32_t>::min(),
                                           std::numeric_limits<std::int32_t>::max()};
    for (std::size_t i = 0; i < values.size(); ++i) {
        this->store_->SetInt("int" + std::to_string(i), values[i]);
    }
    PreferenceStore& store = this->Reloaded();
    // The default 42 is not among the values, so a key that was lost cannot pass for one that was
    // kept.
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(store.GetInt("int" + std::to_string(i), 42), values[i]) << values[i];
    }
}

TYPED_TEST_P(PreferenceStoreContract, FloatsReadBackBitForBit) {
    // Holds the values a detour through text or a rounding step would change: fractions with no
    // exact binary form, the largest and smallest magnitudes, and the infinities.
    const std::vector<float> values{0.1f,
                                    -0.0f,
                                    1.0f / 3.0f,
                                    FLT_MAX,
                                    -FLT_MAX,
                                    std::numeric_limits<float>::denorm_min(),
                                    std::numeric_limits<float>::infinity(),
                                    -std::numeric_limits<float>::infinity()};
    for (std::size_t i = 0; i < values.size(); ++i) {
        this->store_->SetFloat("float" + std::to_string(i), values[i]);
    }
    // Kept out of the list because NaN is not equal to itself, so the comparison in the loop would
    // fail even for a value kept well.
    this->store_->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PreferenceStore& store = this->Reloaded();
    for (std::size_t i = 0; i < values.size(); ++i) {
        float read = store.GetFloat("float" + std::to_string(i), 42.0f);
        EXPECT_EQ(read, values[i]);
        // -0.0f compares equal to 0.0f, so a lost sign would be missed by the comparison above.
        EXPECT_EQ(std::signbit(read), std::signbit(values[i])) << values[i];
    }
    EXPECT_TRUE(std::isnan(store.GetFloat("nan", 0.0f)));
}

TYPED_TEST_P(PreferenceStoreContract, StringsReadBackExactly) {
    // The length 10 is given because the text has a zero byte in it: five letters, the zero and
    // four more. Without it the string would end after "inner" and the case would test nothing
    // new.
    const std::vector<std::string> values{"", "plain", "caf\xc3\xa9 \xe2\x9c\x93",
                                          std::string("inner\0zero", 10), std::string(5000, 'x')};
    for (std::size_t i = 0; i < values.size(); ++i) {
        this->store_->SetString("text" + std::to_string(i), values[i]);
    }
    PreferenceStore& store = this->Reloaded();
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(store.GetString("text" + std::to_string(i), "default"), values[i]) << i;
    }
}

// Each row: which kind is written last, then what every kind of read must give.
TYPED_TEST_P(PreferenceStoreContract, AKeyHoldsOnlyTheKindOfItsLatestWrite) {
    enum class Kind { Int, Float, String };
    // Each kind comes last in at least one row. The key is not deleted between rows, so each row
    // also starts on what the row before it left.
    const Kind orders[][3] = {
        {Kind::Int, Kind::Float, Kind::String},
        {Kind::String, Kind::Int, Kind::Float},
        {Kind::Float, Kind::String, Kind::Int},
        {Kind::Int, Kind::String, Kind::Float},
    };
    for (const auto& order : orders) {
        for (Kind kind : order) {
            if (kind == Kind::Int) this->store_->SetInt("shared", 5);
            if (kind == Kind::Float) this->store_->SetFloat("shared", 2.5f);
            if (kind == Kind::String) this->store_->SetString("shared", "text");
        }
        PreferenceStore& store = this->Reloaded();
        Kind last = order[2];
        EXPECT_TRUE(store.HasKey("shared"));
        // A read of another kind must give its default and not a converted value: after Int,
        // Float, String, the int read gives -1 and the string read gives "text".
        EXPECT_EQ(store.GetInt("shared", -1), last == Kind::Int ? 5 : -1);
        EXPECT_EQ(store.GetFloat("shared", -1.0f), last == Kind::Float ? 2.5f : -1.0f);
        EXPECT_EQ(store.GetString("shared", "none"), last == Kind::String ? "text" : "none");
    }
}

TYPED_TEST_P(PreferenceStoreContract, OverwritingKeepsTheLatestValue) {
    this->store_->SetInt("level", 1);
    this->store_->SetInt("level", 2);
    // The second value is shorter than the first, so any leftover of the longer one would show.
    this->store_->SetString("name", "a long first value");
    this->store_->SetString("name", "b");
    PreferenceStore& store = this->Reloaded();
    EXPECT_EQ(store.GetInt("level", 0), 2);
    EXPECT_EQ(store.GetString("name", ""), "b");
}

TYPED_TEST_P(PreferenceStoreContract, DeleteKeyRemovesOnlyThatKey) {
    this->store_->SetInt("gone", 1);
    this->store_->SetInt("kept", 2);
    this->store_->DeleteKey("gone");
    // Deleting a key that was never set must do nothing, and must not disturb the others.
    this->store_->DeleteKey("never there");
    PreferenceStore& store = this->Reloaded();
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.GetInt("gone", 9), 9);
    EXPECT_EQ(store.GetInt("kept", 0), 2);
}

TYPED_TEST_P(PreferenceStoreContract, DeleteAllEmptiesTheStoreAndWritesWorkAfter) {
    this->store_->SetInt("a", 1);
    this->store_->SetFloat("b", 2.0f);
    this->store_->SetString("c", "3");
    this->store_->DeleteAll();
    // Written after the clearing and before the reload, so a clearing that took effect late would
    // remove this key too.
    this->store_->SetInt("after", 4);
    PreferenceStore& store = this->Reloaded();
    for (const char* key : {"a", "b", "c"}) EXPECT_FALSE(store.HasKey(key)) << key;
    EXPECT_EQ(store.GetInt("after", 0), 4);
}

TYPED_TEST_P(PreferenceStoreContract, KeysAreKeptByteForByte) {
    // Pairs such as "Key", "key" and "key " catch folded case and trimmed spaces. The quotes, the
    // semicolon and the SQL text catch a key that is pasted into a statement and not bound as a
    // value.
    const std::vector<std::string> keys{
        "Key",
        "key",
        "key ",
        "",
        "x'); DROP TABLE prefs; --",
        "it's",
        "\"quoted\"",
        "a;b",
        "%_*",
        "?1",
        "caf\xc3\xa9",
        std::string("nul\0key", 7),
    };
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Each key gets its own number, "Key" 100 and "key" 101, so two keys treated as one would
        // show as a wrong value.
        this->store_->SetInt(keys[i], static_cast<std::int32_t>(i + 100));
    }
    PreferenceStore& store = this->Reloaded();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(store.GetInt(keys[i], -1), static_cast<std::int32_t>(i + 100)) << keys[i];
    }
    // The last key is "nul", a zero byte and "key", seven bytes long. A store that stopped at the
    // zero byte would have saved it as "nul".
    EXPECT_FALSE(store.HasKey("nul"));
}

TYPED_TEST_P(PreferenceStoreContract, SaveKeepsEverything) {
    this->store_->SetInt("saved", 3);
    EXPECT_TRUE(this->store_->Save());
    EXPECT_EQ(this->Reloaded().GetInt("saved", 0), 3);
}

// A new test must be named here as well as defined above. GoogleTest stops with an error when one
// is left out.
REGISTER_TYPED_TEST_SUITE_P(PreferenceStoreContract,
                            AbsentKeysReadAsTheirDefaultsWithoutBeingCreated, IntsReadBackExactly,
                            FloatsReadBackBitForBit, StringsReadBackExactly,
                            AKeyHoldsOnlyTheKindOfItsLatestWrite, OverwritingKeepsTheLatestValue,
                            DeleteKeyRemovesOnlyThatKey, DeleteAllEmptiesTheStoreAndWritesWorkAfter,
                            KeysAreKeptByteForByte, SaveKeepsEverything);

}  // namespace engine::test
