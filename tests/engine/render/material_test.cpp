/*
 * Treats a material as a store of typed values keyed by name and checks its defaults, lookups,
 * copies and change counter. Reading an absent name, or one that holds another type, gives a
 * neutral value instead of failing. The revision grows with each kind of change, so a holder can
 * detect one by comparing numbers.
 */
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"

namespace engine {
namespace {

TEST(MaterialTest, StartsWithAWhiteBaseColourAndNoBaseMap) {
    for (ShaderKind kind : {ShaderKind::Lit, ShaderKind::Unlit, ShaderKind::UI}) {
        Material m(kind);
        EXPECT_TRUE(m.HasProperty("_BaseColor")) << ShaderKindName(kind);
        EXPECT_TRUE(m.HasProperty("_BaseMap")) << ShaderKindName(kind);
        EXPECT_EQ(m.GetColor("_BaseColor"), Color::White());
        EXPECT_EQ(m.GetTexture("_BaseMap"), nullptr);
        EXPECT_EQ(m.shader(), kind);
    }
}

TEST(MaterialTest, PropertiesAreKeptByName) {
    Material m;
    auto face = Texture::Create(Image(1, 1), "face");
    m.SetColor("_BaseColor", Color{0.1f, 0.2f, 0.3f, 0.4f});
    m.SetFloat("_Smoothness", 0.7f);
    m.SetTexture("_BaseMap", face);
    EXPECT_EQ(m.GetColor("_BaseColor"), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(m.baseColor(), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_FLOAT_EQ(m.GetFloat("_Smoothness"), 0.7f);
    EXPECT_EQ(m.GetTexture("_BaseMap"), face);
    EXPECT_EQ(m.baseMap(), face);
    EXPECT_TRUE(m.HasProperty("_Smoothness"));
    // Ids and names reach the same property.
    EXPECT_FLOAT_EQ(m.GetFloat(MaterialProperty::ToId("_Smoothness")), 0.7f);
}

TEST(MaterialTest, AbsentOrMismatchedPropertiesReadAsNothing) {
    Material m;
    EXPECT_FALSE(m.HasProperty("_Missing"));
    EXPECT_EQ(m.GetColor("_Missing"), Color::Clear());
    EXPECT_FLOAT_EQ(m.GetFloat("_Missing"), 0.f);
    EXPECT_EQ(m.GetTexture("_Missing"), nullptr);
    EXPECT_FLOAT_EQ(m.GetFloat("_BaseColor"), 0.f) << "a colour is not a float";
    // Comes after the lookups of the same name above, so it would find an id if one of them had
    // registered it.
    EXPECT_EQ(MaterialProperty::Find("_Missing"), MaterialProperty::None)
        << "queries must not add names";
}

TEST(MaterialTest, EveryChangeBumpsTheRevision) {
    Material m;
    auto last = m.revision();
    // Takes the current revision as the new baseline on each call, so every expectation covers
    // just the setter before it. A step of more than one is accepted.
    auto changed = [&] {
        const bool moved = m.revision() > last;
        last = m.revision();
        return moved;
    };
    m.SetColor("_BaseColor", Color::Black());
    EXPECT_TRUE(changed());
    m.SetFloat("_X", 1.f);
    EXPECT_TRUE(changed());
    // The base map is null already, so the bump is expected for the call itself, not for a
    // different value.
    m.SetTexture("_BaseMap", nullptr);
    EXPECT_TRUE(changed());
    m.SetEnableInstancing(true);
    EXPECT_TRUE(changed());
    EXPECT_TRUE(m.enableInstancing());
}

TEST(MaterialTest, ACopyHasItsOwnIdAndChangesApart) {
    Material original(ShaderKind::Unlit, "orig");
    original.SetColor("_BaseColor", Color{1, 0, 0, 1});
    Material copy(original);
    EXPECT_NE(copy.id(), original.id());
    EXPECT_EQ(copy.shader(), ShaderKind::Unlit);
    EXPECT_EQ(copy.baseColor(), (Color{1, 0, 0, 1}));
    copy.SetColor("_BaseColor", Color{0, 1, 0, 1});
    EXPECT_EQ(original.baseColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(copy.baseColor(), (Color{0, 1, 0, 1}));
}

TEST(MaterialTest, ReplacingTheBaseColourWithAnotherKindFallsBackToWhite) {
    Material m;
    m.SetColor("_BaseColor", Color::Black());
    // A name holds one value, so the float replaces the colour. baseColor() then finds no colour
    // and gives white, whereas GetColor gives clear for an absent name.
    m.SetFloat("_BaseColor", 3.f);
    EXPECT_EQ(m.baseColor(), Color::White());
}

}  // namespace
}  // namespace engine
