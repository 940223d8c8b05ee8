/*
 * Runs PixelMapper's texture loading on a bare block object, once without side and bottom pictures
 * and once without a top picture, and reads the outcome from its public fields and the error log.
 */
#include "game/blocks/pixel_mapper.h"

#include "engine/core/game_object.h"
#include "tests/support/game_fixture.h"

namespace {

using PixelMapperTest = GameFixture;

std::shared_ptr<engine::Texture> Plain(engine::Rgba8 colour) {
    return engine::Texture::Create(engine::Image(2, 2, colour), "plain");
}

// A block type's pictures that could not be read arrive as no texture at all.
TEST_F(PixelMapperTest, AMissingSideOrBottomPictureIsReplacedByTheTop) {
    auto* mapper = engine::GameObject::Create("Block")->AddComponent<PixelMapper>();
    mapper->topTexture = Plain({200, 10, 10, 255});
    mapper->PreloadTextures();
    EXPECT_TRUE(mapper->pixelsLoaded);
    EXPECT_EQ(mapper->sideTexture, mapper->topTexture);
    EXPECT_EQ(mapper->bottomTexture, mapper->topTexture);
    // Sharing the texture pointer is not enough: the side's pixel list must match the top's too.
    EXPECT_EQ(mapper->sidePixels, mapper->topPixels);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Top texture is not assigned"), 0);
}

TEST_F(PixelMapperTest, AMissingTopPictureIsLoggedAndNothingIsColoured) {
    auto* mapper = engine::GameObject::Create("Block")->AddComponent<PixelMapper>();
    mapper->sideTexture = Plain({10, 200, 10, 255});
    mapper->PreloadTextures();
    EXPECT_FALSE(mapper->pixelsLoaded);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Top texture is not assigned"), 1);
    // Colouring after a failed load reports an error of its own, separate from the missing top
    // picture already logged by the load.
    mapper->ApplyPixelColors();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Texture data not loaded properly"), 1);
}

}  // namespace
