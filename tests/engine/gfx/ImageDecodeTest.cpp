// Downloaded pictures: decoded whatever their kind, refused when their header asks for too much, and resized.

#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/gfx/ImageDecode.h"
#include "engine/render/gfx/Png.h"

namespace engine::gfx {
namespace {

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

/// A picture of `w` x `h`: red on the left half, blue on the right, rows bottom-up.
std::vector<uint8_t> Halves(int w, int h) {
    std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
            p[0] = x < w / 2 ? 255 : 0, p[1] = 0, p[2] = x < w / 2 ? 0 : 255, p[3] = 255;
        }
    return rgba;
}

/// The same picture as a 24-bit BMP file, rows bottom-up as BMP keeps them.
std::vector<uint8_t> Bmp(int w, int h) {
    const auto rgba = Halves(w, h);
    const int row = (w * 3 + 3) / 4 * 4;
    std::vector<uint8_t> out(54 + size_t(row) * size_t(h), 0);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) out[at + size_t(i)] = uint8_t(v >> (8 * i));
    };
    out[0] = 'B', out[1] = 'M';
    put32(2, uint32_t(out.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, uint32_t(w));
    put32(22, uint32_t(h));
    out[26] = 1, out[28] = 24;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
            uint8_t* q = &out[54 + size_t(y) * size_t(row) + size_t(x) * 3];
            q[0] = p[2], q[1] = p[1], q[2] = p[0];
        }
    return out;
}

TEST(ImageDecode, EveryKindDecodesToItsSizeAndColours) {
    const auto png = EncodePng({40, 20}, Halves(40, 20), nullptr);
    ASSERT_TRUE(png);
    for (const auto& [kind, bytes] :
         std::vector<std::pair<std::string, std::vector<uint8_t>>>{{"png", Bytes(*png)}, {"bmp", Bmp(40, 20)}}) {
        SCOPED_TRACE(kind);
        const auto size = ImageHeaderSize(bytes);
        ASSERT_TRUE(size);
        EXPECT_EQ(std::pair(40, 20), *size);
        std::string error;
        const auto image = DecodeImage(bytes, 2048, &error);
        ASSERT_TRUE(image) << error;
        ASSERT_EQ(40, image->width);
        ASSERT_EQ(20, image->height);
        const uint8_t* left = &image->rgba[(5 * 40 + 5) * 4];
        const uint8_t* right = &image->rgba[(5 * 40 + 35) * 4];
        EXPECT_GT(left[0], 200);
        EXPECT_LT(left[2], 60);
        EXPECT_GT(right[2], 200);
        EXPECT_LT(right[0], 60);
    }
}

TEST(ImageDecode, HostileHeadersAreRefusedBeforeDecoding) {
    // A PNG header claiming 100000 x 100000, a GIF of 65535 x 2, random text, a cut header, nothing.
    std::string huge =
        std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + std::string("\0\x01\x86\xa0\0\x01\x86\xa0", 8);
    std::string gif = std::string("GIF89a\xff\xff\x02\x00", 10);
    for (const auto& [bytes, claimed] : std::vector<std::pair<std::string, bool>>{
             {huge, true}, {gif, true}, {"hello, not a picture", false}, {"\x89PNG\r\n", false}, {"", false}}) {
        SCOPED_TRACE(bytes.size());
        const auto data = Bytes(bytes);
        EXPECT_EQ(claimed, ImageHeaderSize(data).has_value());
        std::string error;
        EXPECT_FALSE(DecodeImage(data, 2048, &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(ImageDecode, ResizeAveragesWhenShrinkingAndKeepsEdgesWhenGrowing) {
    const Image halves{8, 4, Halves(8, 4)};
    const Image small = ResizeImage(halves, 2, 1);
    ASSERT_EQ(size_t(2 * 1 * 4), small.rgba.size());
    EXPECT_NEAR(255, small.rgba[0], 40);      // left is still red
    EXPECT_NEAR(255, small.rgba[4 + 2], 40);  // right still blue
    const Image big = ResizeImage(halves, 64, 32);
    EXPECT_EQ(255, big.rgba[0]);  // the far corners keep their colours exactly
    EXPECT_EQ(255, big.rgba[(63) * 4 + 2]);
    // Half-clear pixels next to clear ones keep their colour rather than darkening.
    Image edge{2, 1, {255, 255, 255, 255, 0, 0, 0, 0}};
    const Image soft = ResizeImage(edge, 1, 1);
    EXPECT_EQ(255, soft.rgba[0]);
    EXPECT_NEAR(128, soft.rgba[3], 2);
    EXPECT_THROW(ResizeImage(halves, 0, 5), std::invalid_argument);
}

}  // namespace
}  // namespace engine::gfx
