#include "gfx_fixture.h"

#include "engine/render/SpriteMask.h"
#include "engine/render/gfx/Png.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cstring>
#include <filesystem>
#include <functional>
#include <stdexcept>

namespace engine::gfx::testing {
namespace {

constexpr glm::u8vec4 kRed{255, 0, 0, 255};

std::shared_ptr<Texture> Solid(glm::u8vec4 color, int width = 1, int height = 1) {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), {color.r, color.g, color.b, color.a});
    return Texture::FromPixels(width, height, std::move(pixels));
}

/// Writes the picture to a file of the test folder and opens it from there, as content pictures are opened; the file
/// must stay while the picture streams from it.
std::shared_ptr<Texture> OpenWritten(const std::filesystem::path& path, glm::ivec2 size,
                                     const std::vector<uint8_t>& rgba) {
    std::string error;
    if (!WritePng(path, size, rgba, &error)) {
        ADD_FAILURE() << error;
        return nullptr;
    }
    auto texture = Texture::Open(path, &error);
    if (!texture) ADD_FAILURE() << error;
    return texture;
}

void ExpectNear(glm::ivec4 actual, glm::ivec4 expected, int tolerance = 2) {
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(actual[c], expected[c], tolerance) << "channel " << c;
}

TEST_F(DrawingTest, ScreenAndTextureRowsCountFromTheBottomLeft) {
    EXPECT_EQ(window_->DrawableSize(), kFrameSize);
    EXPECT_NE(window_->NativeHandle(), nullptr);
    // Bottom row green, top row yellow.
    auto stripes = Texture::FromPixels(1, 2, {0, 255, 0, 255, 255, 255, 0, 255});
    Begin();
    renderer_->DrawQuad(Renderer::White(), Rect({0, 0}, {32, 24}, kRed));
    renderer_->DrawQuad(*stripes, Rect({40, 0}, {64, 48}));
    auto pixels = Finish();
    ExpectNear(At(pixels, 2, 2), {255, 0, 0, 255});
    ExpectNear(At(pixels, 30, 22), {255, 0, 0, 255});
    ExpectNear(At(pixels, 2, 40), {0, 0, 255, 255});
    ExpectNear(At(pixels, 34, 2), {0, 0, 255, 255});
    ExpectNear(At(pixels, 50, 2), {0, 255, 0, 255});
    ExpectNear(At(pixels, 50, 45), {255, 255, 0, 255});
}

TEST_F(DrawingTest, BatchesRunsOfOneTextureBlendAndClip) {
    auto a = Solid({255, 255, 255, 255});
    auto b = Solid({255, 255, 255, 255});
    const std::array<uint16_t, 3> triangle{0, 1, 2};
    const auto corners = Rect({0, 0}, {4, 4});
    struct Case {
        const char* name;
        std::function<void(Renderer&, int)> draw;
        int drawCalls;
    };
    const Case cases[] = {
        {"one texture", [&](Renderer& r, int) { r.DrawQuad(*a, corners); }, 1},
        {"quads and meshes of one texture",
         [&](Renderer& r, int i) {
             if (i % 2)
                 r.DrawTriangles(*a, std::span(corners).first(3), triangle);
             else
                 r.DrawQuad(*a, corners);
         },
         1},
        {"alternating textures", [&](Renderer& r, int i) { r.DrawQuad(i % 2 ? *a : *b, corners); }, 1000},
        {"alternating blends",
         [&](Renderer& r, int i) { r.DrawQuad(*a, corners, i % 2 ? Blend::Additive : Blend::Alpha); }, 1000},
        {"a clip change midway",
         [&](Renderer& r, int i) {
             if (i == 500) r.SetClip(IRect{0, 0, 8, 8});
             r.DrawQuad(*a, corners);
         },
         2},
        {"a repeated clip",
         [&](Renderer& r, int) {
             r.SetClip(IRect{0, 0, 8, 8});
             r.DrawQuad(*a, corners);
         },
         1},
    };
    for (const Case& c : cases) {
        Begin();
        for (int i = 0; i < 1000; ++i) c.draw(*renderer_, i);
        renderer_->EndFrame();
        EXPECT_EQ(renderer_->Stats().drawCalls, c.drawCalls) << c.name;
    }
}

TEST_F(DrawingTest, FullBatchFlushesAndKeepsDrawing) {
    // More quads than 16-bit indices reach in one call; the last one must still land where it belongs.
    constexpr int kQuads = 20000;
    Begin();
    for (int i = 0; i < kQuads - 1; ++i) renderer_->DrawQuad(Renderer::White(), Rect({0, 0}, {8, 8}, kRed));
    renderer_->DrawQuad(Renderer::White(), Rect({56, 40}, {64, 48}, {0, 255, 0, 255}));
    auto pixels = Finish();
    EXPECT_EQ(renderer_->Stats().drawCalls, 2);
    EXPECT_EQ(renderer_->Stats().quads, kQuads);
    EXPECT_EQ(renderer_->Stats().triangles, 2 * kQuads);
    ExpectNear(At(pixels, 4, 4), {255, 0, 0, 255});
    ExpectNear(At(pixels, 60, 44), {0, 255, 0, 255});
    ExpectNear(At(pixels, 30, 30), {0, 0, 255, 255});
}

TEST_F(DrawingTest, BlendsOnPremultipliedColour) {
    struct Case {
        const char* name;
        glm::vec4 clear;
        glm::u8vec4 texel;
        glm::u8vec4 tint;
        Blend blend;
        glm::ivec3 expected;
    };
    const Case cases[] = {
        {"half white vertex over black",
         kBlack,
         {255, 255, 255, 255},
         {255, 255, 255, 128},
         Blend::Alpha,
         {128, 128, 128}},
        {"half white texel over black",
         kBlack,
         {255, 255, 255, 128},
         {255, 255, 255, 255},
         Blend::Alpha,
         {128, 128, 128}},
        {"clear texel leaves the ground",
         {0.25f, 0.5f, 1.0f, 1.0f},
         {255, 0, 0, 0},
         {255, 255, 255, 255},
         Blend::Alpha,
         {64, 128, 255}},
        {"tint times texel", kBlack, {255, 128, 255, 255}, {255, 255, 0, 255}, Blend::Alpha, {255, 128, 0}},
        {"additive half white",
         {0.25f, 0.25f, 0.25f, 1.0f},
         {255, 255, 255, 255},
         {255, 255, 255, 128},
         Blend::Additive,
         {192, 192, 192}},
        {"multiply grey on white",
         {1.0f, 1.0f, 1.0f, 1.0f},
         {128, 128, 128, 255},
         {255, 255, 255, 255},
         Blend::Multiply,
         {128, 128, 128}},
        {"multiply clear leaves the ground",
         {1.0f, 0.5f, 0.0f, 1.0f},
         {0, 0, 0, 0},
         {255, 255, 255, 255},
         Blend::Multiply,
         {255, 128, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto texture = Solid(c.texel);
        Begin(c.clear);
        renderer_->DrawQuad(*texture, Rect({0, 0}, kFrameSize, c.tint), c.blend);
        auto pixels = Finish();
        ExpectNear(At(pixels, 32, 24), {c.expected, 255});
    }
}

TEST_F(DrawingTest, ClipScissorsUntilCleared) {
    Begin();
    renderer_->SetClip(IRect{10, 10, 20, 20});
    renderer_->DrawQuad(Renderer::White(), Rect({0, 0}, kFrameSize, kRed));
    renderer_->SetClip(IRect{0, 0, -5, 10});  // an inverted clip shows nothing rather than failing
    renderer_->DrawQuad(Renderer::White(), Rect({0, 0}, kFrameSize, kRed));
    renderer_->SetClip(std::nullopt);
    renderer_->DrawQuad(Renderer::White(), Rect({60, 0}, {64, 4}, {0, 255, 0, 255}));
    auto pixels = Finish();
    ExpectNear(At(pixels, 15, 15), {255, 0, 0, 255});
    ExpectNear(At(pixels, 29, 29), {255, 0, 0, 255});
    ExpectNear(At(pixels, 9, 15), {0, 0, 255, 255});
    ExpectNear(At(pixels, 15, 30), {0, 0, 255, 255});
    ExpectNear(At(pixels, 2, 2), {0, 0, 255, 255});
    ExpectNear(At(pixels, 62, 2), {0, 255, 0, 255});
}

TEST_F(DrawingTest, AMaskShapeShowsDrawsOnlyInsideOrOutsideItUntilCleared) {
    // The shape's left half is solid, its right half nearly clear: under the cut-off, it is no part of the shape.
    auto shape = Texture::FromPixels(2, 1, {255, 255, 255, 255, 255, 255, 255, 20});
    Begin();
    renderer_->SetStencil(Stencil::Write, 0.2f);
    renderer_->DrawQuad(*shape, Rect({0, 0}, kFrameSize));
    renderer_->SetStencil(Stencil::Inside);
    renderer_->DrawQuad(Renderer::White(), Rect({0, 0}, kFrameSize, kRed));
    renderer_->SetStencil(Stencil::Outside);
    renderer_->DrawQuad(Renderer::White(), Rect({0, 24}, kFrameSize, {0, 255, 0, 255}));
    renderer_->ClearStencil();
    renderer_->SetStencil(Stencil::Inside);
    renderer_->DrawQuad(Renderer::White(), Rect({0, 0}, {64, 10}, {255, 255, 255, 255}));  // no shape: hidden
    renderer_->SetStencil(Stencil::Off);
    renderer_->DrawQuad(Renderer::White(), Rect({60, 0}, {64, 4}, {255, 255, 0, 255}));
    auto pixels = Finish();
    ExpectNear(At(pixels, 10, 15), {255, 0, 0, 255});  // inside: red, and writing the shape drew nothing
    ExpectNear(At(pixels, 50, 15), {0, 0, 255, 255});
    ExpectNear(At(pixels, 50, 40), {0, 255, 0, 255});  // outside: green
    ExpectNear(At(pixels, 10, 40), {255, 0, 0, 255});
    ExpectNear(At(pixels, 10, 5), {255, 0, 0, 255});
    ExpectNear(At(pixels, 62, 2), {255, 255, 0, 255});

    // A mask with a custom range acts on the orders after its back and up to its front.
    engine::SpriteMask mask;
    EXPECT_TRUE(mask.Affects(engine::DrawLayer::UI, 99));
    mask.isCustomRangeActive = true;
    mask.frontSortingOrder = 5;
    mask.backSortingOrder = 4;
    for (auto [layer, order, affected] :
         {std::tuple(engine::DrawLayer::Default, 5, true), std::tuple(engine::DrawLayer::Default, 4, false),
          std::tuple(engine::DrawLayer::Default, 6, false), std::tuple(engine::DrawLayer::Foreground, 5, false)})
        EXPECT_EQ(affected, mask.Affects(layer, order)) << order;
}

TEST_F(DrawingTest, ViewProjectionMapsWorldToScreen) {
    Begin();
    // A camera two units each way around the origin: the unit square at (1, 1) fills the top-right quarter.
    renderer_->SetViewProjection(glm::ortho(-2.0f, 2.0f, -2.0f, 2.0f, -10.0f, 10.0f));
    renderer_->DrawQuad(Renderer::White(), Rect({0, 0}, {2, 2}, kRed));
    auto pixels = Finish();
    ExpectNear(At(pixels, 48, 36), {255, 0, 0, 255});
    ExpectNear(At(pixels, 16, 12), {0, 0, 255, 255});
}

TEST_F(DrawingTest, MeshesDrawAndBadIndicesThrow) {
    const std::array<Vertex, 3> corner{Vertex{{0, 0, 0}, {0, 0}, kRed}, Vertex{{64, 0, 0}, {1, 0}, kRed},
                                       Vertex{{0, 48, 0}, {0, 1}, kRed}};
    const std::array<uint16_t, 3> good{0, 1, 2}, past{0, 1, 3};
    const std::array<uint16_t, 2> partial{0, 1};
    Begin();
    EXPECT_THROW(renderer_->DrawTriangles(Renderer::White(), corner, past), std::out_of_range);
    EXPECT_THROW(renderer_->DrawTriangles(Renderer::White(), corner, partial), std::invalid_argument);
    renderer_->DrawTriangles(Renderer::White(), corner, good);
    auto pixels = Finish();
    EXPECT_EQ(renderer_->Stats().triangles, 1);
    EXPECT_EQ(renderer_->Stats().quads, 0);
    ExpectNear(At(pixels, 4, 4), {255, 0, 0, 255});
    ExpectNear(At(pixels, 60, 44), {0, 0, 255, 255});
}

TEST_F(DrawingTest, TexturesSurviveChangesDeathAndANewContext) {
    auto texture = Solid({0, 255, 0, 255});
    auto dying = Solid({255, 255, 0, 255});
    Begin();
    renderer_->DrawQuad(*texture, Rect({0, 0}, {32, 48}));
    texture->SetPixels({255, 0, 255, 255});  // draws already queued keep the old pixels
    renderer_->DrawQuad(*texture, Rect({32, 0}, {48, 48}));
    renderer_->DrawQuad(*dying, Rect({48, 0}, {64, 48}));
    dying.reset();  // before the flush that draws it
    auto pixels = Finish();
    ExpectNear(At(pixels, 10, 10), {0, 255, 0, 255});
    ExpectNear(At(pixels, 40, 10), {255, 0, 255, 255});
    ExpectNear(At(pixels, 56, 10), {255, 255, 0, 255});
    EXPECT_THROW(texture->SetPixels({1, 2, 3}), std::invalid_argument);
    EXPECT_THROW(Texture::FromPixels(2, 2, {0, 0, 0, 0}), std::invalid_argument);

    EXPECT_EQ(renderer_->TakeGlErrors(), "");
    OpenWindow();  // the old context and its names are gone; the texture uploads again
    Begin();
    renderer_->DrawQuad(*texture, Rect({0, 0}, kFrameSize));
    pixels = Finish();
    ExpectNear(At(pixels, 10, 10), {255, 0, 255, 255});
}

TEST_F(DrawingTest, PicturesFromFilesLetGoOfTheirPixelsAndUploadsAndComeBack) {
    // 4 x 2: the left half solid red, the right half clear.
    const auto path = std::filesystem::path(::testing::TempDir()) / "gfx_release.png";
    std::vector<uint8_t> rgba;
    for (int i = 0; i < 8; ++i) rgba.insert(rgba.end(), {255, 0, 0, uint8_t(i % 4 < 2 ? 255 : 0)});
    std::string error;
    ASSERT_TRUE(WritePng(path, {4, 2}, rgba, &error)) << error;
    auto drawn = Texture::Open(path, &error), unused = Texture::Open(path, &error), read = Texture::Open(path, &error);
    ASSERT_TRUE(drawn && unused && read) << error;
    EXPECT_EQ(read->Pixels(), rgba);  // asked for: the pixels stay from now on

    auto draw = [&](const Texture& t) {
        Begin();
        renderer_->DrawQuad(t, Rect({0, 0}, kFrameSize));
        return Finish();
    };
    Texture::BeginUsePeriod();
    draw(*drawn);
    draw(*read);
    EXPECT_FALSE(drawn->IsDecoded()) << "GL holds the picture: no copy of its own";
    EXPECT_TRUE(read->IsDecoded());
    // Touches still tell the solid half from the clear one, on both.
    for (const Texture* t : {drawn.get(), read.get()}) {
        EXPECT_EQ(t->AlphaAt(0, 0), 255);
        EXPECT_EQ(t->AlphaAt(3, 1), 0);
        EXPECT_EQ(t->AlphaAt(9, -3), 0) << "clamped";
    }
    EXPECT_EQ(unused->AlphaAt(1, 1), 255);  // never drawn: decoded for the touch, then let go of
    EXPECT_FALSE(unused->IsDecoded());

    // A new period in which only `drawn` is drawn: the others are let go of, except pixels that were asked for.
    const uint64_t period = Texture::BeginUsePeriod();
    draw(*drawn);
    EXPECT_EQ(Texture::ReleaseUnusedSince(period), 0u) << "`unused` holds only its touch mask, which stays";
    EXPECT_TRUE(read->IsDecoded());
    EXPECT_EQ(Texture::ReleaseUnusedSince(Texture::BeginUsePeriod()), 4u * 2 * 4 * 4 / 3)
        << "then `drawn`: its upload with mipmaps";
    EXPECT_EQ(drawn->AlphaAt(0, 0), 255) << "touches still land, from the mask that stayed";
    // Let go of, it comes back from its file when drawn again, clamped at its edges as before.
    auto pixels = draw(*drawn);
    ExpectNear(At(pixels, 1, 2), {255, 0, 0, 255});
    ExpectNear(At(pixels, kFrameSize.x - 1, 2), {0, 0, 255, 255});  // the clear colour through the clear half
    EXPECT_EQ(renderer_->TakeGlErrors(), "");
    std::filesystem::remove(path);
}

TEST_F(DrawingTest, APictureGoesUpFromItsFileAsFromItsPixels) {
    // Tall enough to go up in three strips, the last one short; every row and column tells itself apart.
    constexpr int kWidth = 1024, kHeight = 600;
    std::vector<uint8_t> rgba;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            rgba.insert(rgba.end(), {uint8_t(y), uint8_t(y >> 8 << 6 | x >> 6), uint8_t(x), uint8_t(x % 7 ? 255 : 90)});
    const auto path = std::filesystem::path(::testing::TempDir()) / "gfx_strips.png";
    auto streamed = OpenWritten(path, {kWidth, kHeight}, rgba);
    ASSERT_TRUE(streamed);
    auto held = Texture::FromPixels(kWidth, kHeight, rgba);
    auto draw = [&](const Texture& t, glm::vec2 from, glm::vec2 to) {
        auto quad = Rect({0, 0}, kFrameSize);
        for (auto& corner : quad) corner.uv = glm::mix(from, to, corner.uv);
        Begin();
        renderer_->DrawQuad(t, quad);
        return Finish();
    };
    // The whole picture, then a corner of each strip drawn large, pixel for pixel alike.
    EXPECT_EQ(draw(*streamed, {0, 0}, {1, 1}), draw(*held, {0, 0}, {1, 1}));
    for (float v : {0.0f, 0.45f, 0.9f})
        EXPECT_EQ(draw(*streamed, {0, v}, {0.05f, v + 0.1f}), draw(*held, {0, v}, {0.05f, v + 0.1f})) << v;
    EXPECT_FALSE(streamed->IsDecoded());
    EXPECT_EQ(streamed->AlphaAt(7, 300), 255) << "the 2x2 block holds a solid pixel";
    EXPECT_EQ(streamed->AlphaAt(0, 599), 255);
    std::filesystem::remove(path);
}

TEST_F(DrawingTest, SmallerLevelsAverageThePictureFromItsFileItsPixelsAndAChangedPart) {
    // Stripes four pixels wide drawn at an eighth of their size: every pixel drawn is the even grey of the smaller
    // levels, where the picture itself would give black or white, and missing levels black.
    constexpr int kSide = 256;
    std::vector<uint8_t> stripes;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const uint8_t v = x / 4 % 2 ? 255 : 0;
            stripes.insert(stripes.end(), {v, v, v, 255});
        }
    const auto path = std::filesystem::path(::testing::TempDir()) / "gfx_mips.png";
    auto streamed = OpenWritten(path, {kSide, kSide}, stripes);
    ASSERT_TRUE(streamed);
    auto held = Texture::FromPixels(kSide, kSide, stripes);
    auto draw = [&](const Texture& t, float side) {
        Begin();
        renderer_->DrawQuad(t, Rect({0, 0}, {side, side}));
        return Finish();
    };
    for (const Texture* t : {streamed.get(), held.get()}) {
        const auto frame = draw(*t, 32);
        for (int y = 1; y < 32; y += 5)
            for (int x = 1; x < 32; x += 3) ExpectNear(At(frame, x, y), {128, 128, 128, 255}, 3);
    }
    // The left half painted white: that half of the smaller levels follows, the rest stays.
    uint8_t* pixels = held->EditPixels();
    for (int y = 0; y < kSide; ++y) std::memset(pixels + size_t(y) * kSide * 4, 255, kSide / 2 * 4);
    held->MarkChanged(0, 0, kSide / 2, kSide);
    const auto painted = draw(*held, 32);
    ExpectNear(At(painted, 4, 16), {255, 255, 255, 255});
    ExpectNear(At(painted, 28, 16), {128, 128, 128, 255}, 3);
    // Odd and single-pixel sides still make every level down to one pixel: an incomplete chain would draw black.
    for (glm::ivec2 size : {glm::ivec2{3, 1}, glm::ivec2{1, 5}, glm::ivec2{7, 6}}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        const auto frame = draw(*Solid(kRed, size.x, size.y), 2);
        ExpectNear(At(frame, 1, 1), glm::ivec4(kRed));
    }
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace engine::gfx::testing
