/*
 * Checks that material property names map to ids and back: ToId makes an id on first use, while
 * Find only looks one up. The functions are static, with no instance to start afresh.
 */
#include "engine/render/property_id.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PropertyIdTest, TheBaseNamesHaveTheirReservedIds) {
    EXPECT_EQ(MaterialProperty::ToId("_BaseColor"), MaterialProperty::BaseColor);
    EXPECT_EQ(MaterialProperty::ToId("_BaseMap"), MaterialProperty::BaseMap);
    EXPECT_EQ(MaterialProperty::Name(MaterialProperty::BaseMap), "_BaseMap");
}

TEST(PropertyIdTest, ANameKeepsItsIdAndNamesAreCaseSensitive) {
    const PropertyId id = MaterialProperty::ToId("_PropertyIdTestA");
    EXPECT_EQ(MaterialProperty::ToId("_PropertyIdTestA"), id);
    EXPECT_EQ(MaterialProperty::Find("_PropertyIdTestA"), id);
    EXPECT_NE(MaterialProperty::ToId("_propertyidtesta"), id);
    EXPECT_EQ(MaterialProperty::Name(id), "_PropertyIdTestA");
}

TEST(PropertyIdTest, UnknownNamesAndIdsFindNothing) {
    // No test in the same program may pass this name to ToId, or Find would return a real id.
    EXPECT_EQ(MaterialProperty::Find("_NeverMadeIntoAnId"), MaterialProperty::None);
    EXPECT_EQ(MaterialProperty::Name(MaterialProperty::None), "");
    EXPECT_EQ(MaterialProperty::Name(1 << 30), "");
}

}  // namespace
}  // namespace engine
