/*
 * Checks how a SerializedDictionary moves between its two parallel lists, keyData and valueData,
 * and the entries used for lookup. The tests fill one side, call OnAfterDeserialize or
 * OnBeforeSerialize by hand, and compare the other side.
 */
#include "game/foundation/serialized_dictionary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

enum class K { A, B, C };

TEST(SerializedDictionaryTest, LaterDuplicatesWinAndStoringAgainGivesDistinctPairs) {
    SerializedDictionary<K, int> d;
    // K::A comes twice, with 1 and then 3. The later value replaces the earlier one but A keeps
    // its first place, so storing again writes A, B with 3, 2.
    d.keyData = {K::A, K::B, K::A};
    d.valueData = {1, 2, 3};
    d.OnAfterDeserialize();
    EXPECT_EQ(d.size(), 2u);
    EXPECT_EQ(*d.Find(K::A), 3);
    EXPECT_EQ(*d.Find(K::B), 2);
    d.OnBeforeSerialize();
    EXPECT_EQ(d.keyData, (std::vector<K>{K::A, K::B}));
    EXPECT_EQ(d.valueData, (std::vector<int>{3, 2}));
}

TEST(SerializedDictionaryTest, UnevenListsKeepOnlyWholePairs) {
    SerializedDictionary<K, std::string> shortValues;
    shortValues.keyData = {K::A, K::B, K::C};
    // With one value for three keys, B and C have no partner and are dropped rather than given a
    // default value.
    shortValues.valueData = {"a"};
    shortValues.OnAfterDeserialize();
    EXPECT_EQ(shortValues.size(), 1u);
    EXPECT_FALSE(shortValues.ContainsKey(K::B));

    SerializedDictionary<K, std::string> extraValues;
    extraValues.keyData = {K::C};
    extraValues.valueData = {"c", "x", "y"};
    extraValues.OnAfterDeserialize();
    EXPECT_EQ(extraValues.size(), 1u);
    EXPECT_EQ(*extraValues.Find(K::C), "c");
}

TEST(SerializedDictionaryTest, RoundTripAndEmpty) {
    SerializedDictionary<std::string, int> d;
    d.OnBeforeSerialize();
    EXPECT_TRUE(d.keyData.empty());
    EXPECT_TRUE(d.valueData.empty());
    d.OnAfterDeserialize();
    EXPECT_TRUE(d.empty());

    d["z"] = 1;
    d["a"] = 2;
    d.Add("m", 3);
    EXPECT_FALSE(d.Add("a", 9));
    d.OnBeforeSerialize();
    SerializedDictionary<std::string, int> copy;
    copy.keyData = d.keyData;
    copy.valueData = d.valueData;
    copy.OnAfterDeserialize();
    ASSERT_EQ(copy.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(copy.At(i), d.At(i));  // same order too
    // The entries stand in insertion order z, a, m. Taking out a shifts m from index 2 to index 1,
    // and lookup by key has to follow that shift.
    EXPECT_TRUE(copy.Remove("a"));
    EXPECT_EQ(copy.At(1).first, "m");
    EXPECT_EQ(*copy.Find("m"), 3);
}

}  // namespace
