/*
 * Checks the state of a newly added light and that negative range and intensity are stored as 0
 * while valid values pass through.
 */
#include "engine/render/light.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

using LightTest = EngineFixture;

TEST_F(LightTest, StartsAsAWhiteDirectionalLightAndRefusesNegativeValues) {
    auto* light = GameObject::Create("sun")->AddComponent<Light>();
    EXPECT_EQ(light->type(), LightType::Directional);
    EXPECT_EQ(light->color(), Color::White());
    EXPECT_FLOAT_EQ(light->intensity(), 1.f);
    light->SetType(LightType::Point);
    light->SetColor(Color{1, 0.5f, 0, 1});
    light->SetRange(-3.f);
    // Intensity was 1 until now, so reading 0 afterwards shows that a negative value is clamped
    // and not merely ignored.
    light->SetIntensity(-1.f);
    EXPECT_EQ(light->type(), LightType::Point);
    EXPECT_EQ(light->color(), (Color{1, 0.5f, 0, 1}));
    EXPECT_FLOAT_EQ(light->range(), 0.f);
    EXPECT_FLOAT_EQ(light->intensity(), 0.f);
    light->SetRange(12.f);
    EXPECT_FLOAT_EQ(light->range(), 12.f);
}

}  // namespace
}  // namespace engine
