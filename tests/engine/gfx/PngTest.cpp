#include "engine/render/gfx/Png.h"
#include "engine/render/gfx/Texture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine::gfx {
namespace {

TEST(PngTest, RoundTripsRowsBottomUpWithAlpha) {
    const auto path = std::filesystem::path(::testing::TempDir()) / "gfx_round_trip.png";
    // 3 x 2: a bottom row of red, green, blue and a top row of clear, half white, black.
    const std::vector<uint8_t> pixels{255, 0, 0, 255, 0,   255, 0,   255, 0, 0, 255, 255,
                                      0,   0, 0, 0,   255, 255, 255, 128, 0, 0, 0,   255};
    std::string error;
    ASSERT_TRUE(WritePng(path, {3, 2}, pixels, &error)) << error;
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
    auto loaded = Texture::Load(path, &error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(loaded->Width(), 3);
    EXPECT_EQ(loaded->Height(), 2);
    EXPECT_EQ(loaded->Pixels(), pixels);
    std::filesystem::remove(path);
}

TEST(PngTest, FailuresSayWhy) {
    const auto folder = std::filesystem::path(::testing::TempDir());
    std::string error;
    EXPECT_FALSE(WritePng(folder / "short.png", {2, 2}, std::vector<uint8_t>(12), &error));
    EXPECT_NE(error.find("size"), std::string::npos) << error;
    EXPECT_FALSE(WritePng(folder / "no-such-folder" / "a.png", {1, 1}, std::vector<uint8_t>(4), &error));
    EXPECT_NE(error.find("a.png"), std::string::npos) << error;
    EXPECT_FALSE(Texture::Load(folder / "no-such-picture.png", &error));
    EXPECT_NE(error.find("no-such-picture.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine::gfx
