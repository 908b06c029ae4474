#include "engine/render/gfx/Text.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine::gfx {
namespace {

const std::filesystem::path kNotoFolder = "/usr/share/fonts/truetype/noto";
constexpr int kPixelSize = 32;

std::shared_ptr<Font> LoadNoto(const char* file) {
    std::string error;
    auto font = Font::Load(kNotoFolder / file, kPixelSize, &error);
    EXPECT_TRUE(font) << error;
    return font;
}

// Alpha summed over columns [from, to).
long InkIn(const Texture& texture, int from, int to) {
    long ink = 0;
    for (int y = 0; y < texture.Height(); ++y) {
        for (int x = from; x < to; ++x) ink += texture.Pixels()[(static_cast<size_t>(y) * texture.Width() + x) * 4 + 3];
    }
    return ink;
}

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kNotoFolder / "NotoSans-Regular.ttf")) {
            GTEST_SKIP() << "Noto fonts are missing (Debian package fonts-noto-core)";
        }
    }
};

TEST_F(TextTest, RendersEachScript) {
    struct Case {
        const char* font;
        const char* text;
    };
    const Case cases[] = {
        {"NotoSans-Regular.ttf", "Pizza time"},
        {"NotoSans-Regular.ttf", "Время пиццы"},
        {"NotoSansArabic-Regular.ttf", "وقت البيتزا"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto font = LoadNoto(c.font);
        ASSERT_TRUE(font);
        EXPECT_GT(font->LineHeight(), kPixelSize / 2);
        auto texture = RenderText(*font, c.text, {});
        ASSERT_TRUE(texture);
        EXPECT_GT(texture->Width(), 3 * kPixelSize);
        EXPECT_GE(texture->Height(), kPixelSize);
        EXPECT_GT(InkIn(*texture, 0, texture->Width()), 0);
        // Filled with the fill colour, straight alpha.
        const auto& pixels = texture->Pixels();
        for (size_t i = 0; i < pixels.size(); i += 4) {
            if (pixels[i + 3] > 0) {
                ASSERT_EQ(pixels[i], 255);
            }
        }
    }
}

TEST_F(TextTest, RightToLeftTextStartsOnTheRight) {
    auto font = LoadNoto("NotoSansArabic-Regular.ttf");
    ASSERT_TRUE(font);
    // A heavy first word, a wide gap and a thin last letter: read right to left, the ink sits on the right.
    // A leading digit takes the direction of the first letter.
    for (const char* text : {"ششش      ا", "1 ششش      ا"}) {
        SCOPED_TRACE(text);
        auto texture = RenderText(*font, text, {});
        const int half = texture->Width() / 2;
        EXPECT_GT(InkIn(*texture, half, texture->Width()), InkIn(*texture, 0, half));
    }
    // Left-to-right text stays so, even with an Arabic word in it.
    auto latin = LoadNoto("NotoSans-Regular.ttf");
    auto mixed = RenderText(*latin, "WWWW      i ا", {});
    const int half = mixed->Width() / 2;
    EXPECT_GT(InkIn(*mixed, 0, half), InkIn(*mixed, half, mixed->Width()));
}

TEST_F(TextTest, RowsRunBottomUp) {
    auto font = LoadNoto("NotoSans-Regular.ttf");
    // An underscore sits at the bottom of the line, so its ink is in the first rows.
    auto texture = RenderText(*font, "_", {});
    long low = 0, high = 0;
    for (int y = 0; y < texture->Height(); ++y) {
        for (int x = 0; x < texture->Width(); ++x) {
            const uint8_t alpha = texture->Pixels()[(static_cast<size_t>(y) * texture->Width() + x) * 4 + 3];
            (y < texture->Height() / 2 ? low : high) += alpha;
        }
    }
    EXPECT_GT(low, 0);
    EXPECT_EQ(high, 0);
}

TEST_F(TextTest, WrapsOutlinesAndHandlesEmptyText) {
    auto font = LoadNoto("NotoSans-Regular.ttf");
    const char* text = "Wash the tomatoes and cut them";
    auto line = RenderText(*font, text, {});
    TextStyle narrow;
    narrow.wrapWidth = line->Width() / 2;
    auto wrapped = RenderText(*font, text, narrow);
    EXPECT_LE(wrapped->Width(), narrow.wrapWidth);
    EXPECT_GE(wrapped->Height(), 2 * font->LineHeight());
    EXPECT_GE(RenderText(*font, "one\ntwo", {})->Height(), 2 * font->LineHeight());

    TextStyle outlined;
    outlined.fill = {255, 255, 255, 255};
    outlined.outline = {0, 0, 0, 255};
    outlined.outlinePixels = 3;
    auto framed = RenderText(*font, "O", outlined);
    auto plain = RenderText(*font, "O", {});
    EXPECT_EQ(framed->Width(), plain->Width() + 6);
    // The middle row crosses outline, fill, outline and the hole, so it holds dark opaque and white pixels.
    bool dark = false, white = false;
    const int y = framed->Height() / 2;
    for (int x = 0; x < framed->Width(); ++x) {
        const uint8_t* p = &framed->Pixels()[(static_cast<size_t>(y) * framed->Width() + x) * 4];
        dark = dark || (p[3] == 255 && p[0] < 32);
        white = white || (p[3] == 255 && p[0] > 224);
    }
    EXPECT_TRUE(dark);
    EXPECT_TRUE(white);

    auto empty = RenderText(*font, "", {});
    EXPECT_EQ(empty->Width(), 1);
    EXPECT_EQ(empty->Height(), font->LineHeight());
    EXPECT_EQ(InkIn(*empty, 0, 1), 0);
}

TEST_F(TextTest, LoadErrorsSayWhy) {
    std::string error;
    EXPECT_FALSE(Font::Load(kNotoFolder / "Missing.ttf", kPixelSize, &error));
    EXPECT_NE(error.find("Missing.ttf"), std::string::npos) << error;
    EXPECT_FALSE(Font::Load(kNotoFolder / "NotoSans-Regular.ttf", 0, &error));
    EXPECT_NE(error.find("size"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine::gfx
