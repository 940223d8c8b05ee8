/*
 * Checks that a property table keeps one entry per id, replaced even when the new value is of
 * another kind, and that clearing removes the entries.
 */
#include "engine/render/property_table.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PropertyTableTest, ANameHoldsOneValueOfTheKindLastSet) {
    PropertyTable t;
    const PropertyId id = MaterialProperty::ToId("_TableTest");
    t.SetColor(id, Color::Black());
    // Same id, other kind: the float takes the colour's place, so size stays 1 and FindColor gives
    // null.
    t.SetFloat(id, 2.f);
    EXPECT_EQ(t.size(), 1u);
    EXPECT_EQ(t.FindColor(id), nullptr);
    ASSERT_NE(t.FindFloat(id), nullptr);
    EXPECT_FLOAT_EQ(*t.FindFloat(id), 2.f);
    t.SetFloat(id, 3.f);
    EXPECT_FLOAT_EQ(*t.FindFloat(id), 3.f);
    EXPECT_EQ(t.size(), 1u);
}

TEST(PropertyTableTest, ClearEmptiesTheTable) {
    PropertyTable t;
    t.SetColor(MaterialProperty::BaseColor, Color::White());
    t.SetTexture(MaterialProperty::BaseMap, nullptr);
    EXPECT_TRUE(t.Has(MaterialProperty::BaseMap));
    t.Clear();
    EXPECT_TRUE(t.empty());
    EXPECT_FALSE(t.Has(MaterialProperty::BaseColor));
}

}  // namespace
}  // namespace engine
