/*
 * Fills a property block by name and reads it back: names that are not set read as clear, 0 or
 * null, and clearing returns the block to that state.
 */
#include "engine/render/material_property_block.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"

namespace engine {
namespace {

TEST(MaterialPropertyBlockTest, HoldsOnlyWhatWasSet) {
    MaterialPropertyBlock block;
    EXPECT_TRUE(block.isEmpty());
    EXPECT_FALSE(block.HasProperty("_BaseColor")) << "a block has no defaults";
    EXPECT_EQ(block.GetColor("_BaseColor"), Color::Clear());

    auto face = Texture::Create(Image(1, 1));
    block.SetColor("_BaseColor", Color{0.5f, 0, 0, 1});
    block.SetTexture("_BaseMap", face);
    block.SetFloat("_Amount", 0.25f);
    // Set by name but read by the predefined id, so both must reach one entry.
    EXPECT_EQ(block.GetColor(MaterialProperty::BaseColor), (Color{0.5f, 0, 0, 1}));
    EXPECT_EQ(block.GetTexture("_BaseMap"), face);
    EXPECT_FLOAT_EQ(block.GetFloat("_Amount"), 0.25f);
    EXPECT_FLOAT_EQ(block.GetFloat("_NotInThisBlock"), 0.f);

    block.Clear();
    EXPECT_TRUE(block.isEmpty());
    EXPECT_EQ(block.GetTexture("_BaseMap"), nullptr);
}

}  // namespace
}  // namespace engine
