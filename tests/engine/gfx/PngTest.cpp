/*
 * Writes small PNG files into the test folder and checks what comes back through Texture and, for
 * sprites, through Content. Failures are reported as an empty result with a message in the
 * caller's string. Texture::Open takes the size from the file's header and leaves the pixels until
 * they are asked for, so several tests change or delete the file between those two moments. The
 * last test builds a small asset tree and follows sprites from their files through release and
 * reloading.
 */
#include "engine/data/Content.h"
#include "engine/render/Sprite.h"
#include "engine/render/gfx/Png.h"
#include "engine/render/gfx/Texture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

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
    // The half-white pixel returns as 255, 255, 255, 128: colour is stored as given, not
    // multiplied by alpha.
    EXPECT_EQ(loaded->Pixels(), pixels);
    std::filesystem::remove(path);
}

TEST(PngTest, FailuresSayWhy) {
    const auto folder = std::filesystem::path(::testing::TempDir());
    std::string error;
    // A 2 x 2 picture needs 2 * 2 * 4 = 16 bytes, so 12 are refused.
    EXPECT_FALSE(WritePng(folder / "short.png", {2, 2}, std::vector<uint8_t>(12), &error));
    EXPECT_NE(error.find("size"), std::string::npos) << error;
    std::ofstream(folder / "a-file") << "x";  // where a folder should be
    // The four bytes are right for 1 x 1, so it is the path that fails: a plain file stands where
    // its folder should be.
    EXPECT_FALSE(WritePng(folder / "a-file" / "a.png", {1, 1}, std::vector<uint8_t>(4), &error));
    EXPECT_NE(error.find("a.png"), std::string::npos) << error;
    EXPECT_FALSE(Texture::Load(folder / "no-such-picture.png", &error));
    EXPECT_NE(error.find("no-such-picture.png"), std::string::npos) << error;
}

TEST(PngTest, OpenedPictureGivesItsSizeAtOnceAndItsPixelsOnFirstUse) {
    const auto folder = std::filesystem::path(::testing::TempDir());
    const auto path = folder / "gfx_lazy.png";
    // 5 x 2 pixels, 40 bytes. The third pixel is clear yet has a colour, which must survive the
    // file too.
    const std::vector<uint8_t> pixels{10, 20, 30, 255, 40, 50, 60, 128, 70, 80, 90, 0,  1,  2,  3,  4,  5,  6,  7,  8,
                                      9,  10, 11, 12,  13, 14, 15, 16,  17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};
    std::string error;
    ASSERT_TRUE(WritePng(path, {5, 2}, pixels, &error)) << error;
    auto opened = Texture::Open(path, &error);
    ASSERT_TRUE(opened) << error;
    EXPECT_EQ(opened->Width(), 5);
    EXPECT_EQ(opened->Height(), 2);
    EXPECT_FALSE(opened->IsDecoded());
    // A copy decodes for itself alone: the picture holds no pixels after it, and its first use still decodes.
    EXPECT_EQ(opened->CopyOfPixels(), pixels);
    EXPECT_FALSE(opened->IsDecoded());
    EXPECT_EQ(opened->Pixels(), pixels);
    EXPECT_TRUE(opened->IsDecoded());
    EXPECT_EQ(opened->CopyOfPixels(), pixels);
    EXPECT_TRUE(opened->IsDecoded()) << "asked for, the pixels stay";

    // Pixels set before the first use stand; the file is not read over them.
    auto replaced = Texture::Open(path, &error);
    ASSERT_TRUE(replaced) << error;
    const std::vector<uint8_t> white(pixels.size(), 255);
    replaced->SetPixels(white);
    EXPECT_EQ(replaced->Pixels(), white);

    // A file that breaks past its header, or goes away, shows as a clear picture of the size it gave.
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const auto cut = folder / "gfx_cut.png";
    // The signature takes 8 bytes and the header chunk 25, so 40 bytes keep the size readable and
    // cut off seven bytes into the next chunk.
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, 40);
    auto broken = Texture::Open(cut, &error);
    ASSERT_TRUE(broken) << error;
    EXPECT_EQ(broken->Pixels(), std::vector<uint8_t>(pixels.size(), 0));
    // Opened while the file still exists, and asked for pixels after it is deleted: Pixels() then
    // gives 40 zero bytes.
    auto gone = Texture::Open(path, &error);
    ASSERT_TRUE(gone) << error;
    std::filesystem::remove(path);
    EXPECT_EQ(gone->Pixels(), std::vector<uint8_t>(pixels.size(), 0));
    std::filesystem::remove(cut);
}

TEST(PngTest, OpeningRefusesWhatIsNotAPicture) {
    const auto folder = std::filesystem::path(::testing::TempDir());
    const auto text = folder / "gfx_text.png";
    std::ofstream(text) << "not a picture at all, only words";
    const auto header = folder / "gfx_header.png";
    std::ofstream(header, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n", 8);
    const auto huge = folder / "gfx_huge.png";
    // Signature, chunk length, chunk name, then a width of 0x7f000000 and a height of 1. The
    // length of 24 is passed because the text holds zero bytes, at the first of which a plain C
    // string would end.
    std::ofstream(huge, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\x7f\0\0\0\0\0\0\x01", 24);
    for (const auto& path : {folder / "no-such-picture.png", text, header, huge, folder}) {
        SCOPED_TRACE(path.string());
        // Fresh for each path, so a message found below cannot be left over from the one before.
        std::string error;
        EXPECT_FALSE(Texture::Open(path, &error));
        EXPECT_NE(error.find(path.filename().string()), std::string::npos) << error;
    }
    std::filesystem::remove(text);
    std::filesystem::remove(header);
    std::filesystem::remove(huge);
}

TEST(SpriteFiles, TheFoldersSpriteDataGivesPivotBorderAndMipmaps) {
    const auto assets = std::filesystem::path(::testing::TempDir()) / "gfx_sprite_meta";
    std::filesystem::create_directories(assets / "content" / "room" / "art");
    std::filesystem::create_directories(assets / "sprites" / "room");
    // The settings lie under content/room/art and the pictures under sprites/room; both meet in
    // the key "room/<name>". No entry names "plain", so it shows the defaults: mipmaps on and a
    // centred pivot.
    std::ofstream(assets / "content" / "room" / "art" / "sprites.yaml")
        << "backdrop: {mipmaps: false}\npanel: {pivot: [0, 1], border: [4, 3, 2, 1]}\n";
    std::string error;
    for (const char* name : {"backdrop", "panel", "plain"})
        ASSERT_TRUE(WritePng(assets / "sprites" / "room" / (std::string(name) + ".png"), {2, 2},
                             std::vector<uint8_t>(16, 255), &error))
            << error;
    Content content(assets / "content");
    // Takes the folder above content, since the pictures lie beside content and not in it.
    AddSpriteKind(content, assets.string());
    auto backdrop = content.Find<Sprite>("room/backdrop");
    const auto panel = content.Find<Sprite>("room/panel"), plain = content.Find<Sprite>("room/plain");
    ASSERT_TRUE(backdrop && panel && plain);
    EXPECT_FALSE(backdrop->texture->HasMipmaps());
    EXPECT_TRUE(panel->texture->HasMipmaps());
    EXPECT_EQ(panel->pivot, glm::vec2(0, 1));
    EXPECT_EQ(panel->border, glm::vec4(4, 3, 2, 1));
    EXPECT_TRUE(plain->texture->HasMipmaps());
    EXPECT_EQ(plain->pivot, glm::vec2(0.5f));

    // Content lets go of what nobody holds any more, and loads it again when asked; what is held stays the same.
    const Sprite* heldBefore = panel.get();
    // A weak pointer sees whether the sprite was freed without keeping it alive itself.
    const std::weak_ptr<Sprite> gone = backdrop;
    backdrop.reset();
    // Panel and plain are still held here, so backdrop is the one sprite to go.
    EXPECT_EQ(content.ReleaseUnused(typeid(Sprite)), 1u);
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(content.Find<Sprite>("room/panel").get(), heldBefore);
    const auto again = content.Find<Sprite>("room/backdrop");
    ASSERT_TRUE(again);
    // The reloaded sprite has its settings from the folder's data again, not the default of
    // mipmaps on.
    EXPECT_FALSE(again->texture->HasMipmaps());
    std::filesystem::remove_all(assets);
}

}  // namespace
}  // namespace engine::gfx
