// Painting on a page: strokes without gaps that keep inside the lines, exact undo, and readback of what was drawn.

#include <gtest/gtest.h>

#include "engine/paint/MarchingSquares.h"
#include "engine/paint/StampMesh.h"
#include "engine/paint/TexturePainter.h"
#include "engine/render/CommandBuffer.h"

namespace painttest {
namespace painttest {
namespace {

using engine::paint::Brush;
using engine::paint::TexturePainter;

constexpr glm::u8vec4 kPaper{255, 255, 255, 255};
constexpr glm::u8vec4 kRed{220, 30, 40, 255};

std::shared_ptr<engine::gfx::Texture> Page(int w, int h, glm::u8vec4 c = kPaper) {
    std::vector<uint8_t> px(size_t(w * h) * 4);
    for (size_t i = 0; i < px.size(); i += 4) px[i] = c.r, px[i + 1] = c.g, px[i + 2] = c.b, px[i + 3] = c.a;
    return engine::gfx::Texture::FromPixels(w, h, std::move(px));
}

// A 200 x 100 page split by a vertical line three pixels wide at x = 99..101.
std::vector<int> SplitDown(int w = 200, int h = 100) {
    std::vector<int> fillable(size_t(w * h), 1);
    for (int y = 0; y < h; ++y)
        for (int x = 99; x <= 101; ++x) fillable[size_t(y * w + x)] = 0;
    return fillable;
}

Brush Round(float scale, glm::u8vec4 color = kRed) {
    Brush b;
    b.scale = scale;
    b.color = color;
    return b;
}

bool Painted(const TexturePainter& p, int x, int y) { return p.PixelAt(x, y) != kPaper; }

TEST(TexturePainter, AFastStrokeIsSolidAllAlongAndNeverCrossesALine) {
    TexturePainter painter(Page(200, 100));
    painter.SetOutline(SplitDown());
    const Brush brush = Round(0.25f);  // 16 pixels across
    // One frame's jump across most of the page, past the line, and back down.
    painter.BeginStroke({5, 50}, brush);
    painter.StrokeTo({190, 50}, brush);
    painter.StrokeTo({190, 10}, brush);
    painter.EndStroke();
    for (int x = 5; x < 99; ++x) EXPECT_EQ(kRed, painter.PixelAt(x, 50)) << "gap at x " << x;
    for (int y = 0; y < 100; ++y)
        for (int x = 99; x < 200; ++x) ASSERT_FALSE(Painted(painter, x, y)) << "paint crossed to " << x << "," << y;
}

TEST(TexturePainter, AStrokeStartedOnALineTakesTheFirstAreaItEnters) {
    TexturePainter painter(Page(200, 100));
    painter.SetOutline(SplitDown());
    const Brush brush = Round(0.25f);
    painter.BeginStroke({100, 50}, brush);
    EXPECT_FALSE(Painted(painter, 100, 50));
    painter.StrokeTo({150, 50}, brush);
    painter.StrokeTo({20, 50}, brush);  // and back: still kept to the right-hand area
    EXPECT_EQ(kRed, painter.PixelAt(140, 50));
    EXPECT_FALSE(Painted(painter, 60, 50));
}

TEST(TexturePainter, StampsAlongAStrokeAreEvenlySpacedAcrossFrames) {
    // Many tiny moves give the same page as one long one: the walked distance carries over between calls.
    TexturePainter a(Page(120, 40)), b(Page(120, 40));
    Brush brush = Round(0.1f, {0, 0, 255, 128});  // translucent, so a doubled stamp would show
    a.BeginStroke({10, 20}, brush);
    a.StrokeTo({110, 20}, brush);
    b.BeginStroke({10, 20}, brush);
    for (float x = 10.25f; x <= 110; x += 0.25f) b.StrokeTo({x, 20}, brush);
    int differing = 0;
    for (int x = 0; x < 120; ++x)
        for (int y = 0; y < 40; ++y) differing += a.PixelAt(x, y) != b.PixelAt(x, y);
    EXPECT_LT(differing, 40);  // rounding of the last stamp's place only
}

TEST(TexturePainter, FloodFillFillsExactlyTheAreaAndRefusesALine) {
    TexturePainter painter(Page(200, 100));
    painter.SetOutline(SplitDown());
    EXPECT_FALSE(painter.FloodFill({100, 10}, Round(1)));  // on the line
    EXPECT_FALSE(painter.CanUndo());
    ASSERT_TRUE(painter.FloodFill({150, 10}, Round(1)));
    int left = 0, right = 0, line = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            const bool p = Painted(painter, x, y);
            (x < 99 ? left : x > 101 ? right : line) += p;
        }
    EXPECT_EQ(0, left);
    EXPECT_EQ(0, line);
    EXPECT_EQ(98 * 100, right);
}

TEST(TexturePainter, UndoAndRedoRestoreEveryPixelExactly) {
    TexturePainter painter(Page(64, 64));
    const auto blank = painter.Pixels();
    Brush soft = Round(0.5f, {10, 200, 30, 160});
    painter.BeginStroke({5, 5}, soft);
    painter.StrokeTo({60, 40}, soft);
    painter.EndStroke();
    const auto first = painter.Pixels();
    painter.BeginStroke({50, 5}, Round(0.3f));
    painter.StrokeTo({5, 60}, Round(0.3f));
    painter.EndStroke();
    const auto second = painter.Pixels();
    ASSERT_NE(first, second);

    ASSERT_TRUE(painter.Undo());
    EXPECT_EQ(first, painter.Pixels());
    ASSERT_TRUE(painter.Undo());
    EXPECT_EQ(blank, painter.Pixels());
    EXPECT_FALSE(painter.Undo());
    ASSERT_TRUE(painter.Redo());
    ASSERT_TRUE(painter.Redo());
    EXPECT_EQ(second, painter.Pixels());
    // New paint after an undo starts a new history.
    painter.Undo();
    painter.Stamp({30, 30}, Round(0.2f));
    EXPECT_FALSE(painter.Redo());
    ASSERT_TRUE(painter.Undo());
    EXPECT_EQ(first, painter.Pixels());
}

TEST(TexturePainter, TheUndoHistoryKeepsToItsBytesAndStepsAndAlwaysToTheLatest) {
    // Each stroke crosses the whole 32 x 32 page: a step of 4 KiB.
    TexturePainter painter(Page(32, 32));
    std::vector<std::vector<uint8_t>> pages{painter.Pixels()};
    auto scribble = [&](glm::u8vec4 colour) {
        painter.BeginStroke({0, 0}, Round(0.5f, colour));
        painter.StrokeTo({31, 31}, Round(0.5f, colour));
        painter.StrokeTo({0, 31}, Round(0.5f, colour));
        painter.StrokeTo({31, 0}, Round(0.5f, colour));
        painter.EndStroke();
        pages.push_back(painter.Pixels());
    };
    painter.SetMaxUndoBytes(3 * 32 * 32 * 4);
    for (uint8_t c = 0; c < 5; ++c) scribble({uint8_t(40 * c), 100, 200, 255});
    for (int back = 4; back >= 2; --back) {
        ASSERT_TRUE(painter.Undo());
        EXPECT_EQ(pages[size_t(back)], painter.Pixels()) << back;
    }
    EXPECT_FALSE(painter.Undo()) << "three pages of history, no more";
    for (int on = 3; on <= 5; ++on) {
        ASSERT_TRUE(painter.Redo());
        EXPECT_EQ(pages[size_t(on)], painter.Pixels()) << on;
    }
    painter.SetMaxUndoBytes(1);  // too small for any step: the latest still stays
    ASSERT_TRUE(painter.Undo());
    EXPECT_EQ(pages[4], painter.Pixels());
    EXPECT_FALSE(painter.Undo());

    // Without a history the paint stays and nothing is undone, from before or after.
    painter.KeepNoHistory();
    EXPECT_FALSE(painter.CanRedo());
    scribble({250, 10, 10, 255});
    EXPECT_NE(pages[4], painter.Pixels());
    EXPECT_FALSE(painter.CanUndo());
    EXPECT_FALSE(painter.Undo());
    EXPECT_EQ(pages.back(), painter.Pixels());
}

TEST(TexturePainter, PatternsTileInPagePixelsAndMasksScaleThePaint) {
    TexturePainter painter(Page(8, 8));
    // A 2 x 1 pattern: red then blue.
    Brush b = Round(1, {255, 255, 255, 255});
    b.pattern = engine::gfx::Texture::FromPixels(2, 1, {255, 0, 0, 255, 0, 0, 255, 255});
    std::vector<uint8_t> mask(64, 255);
    mask[0] = 0;
    painter.SetMask(mask);
    painter.Fill(b);
    EXPECT_EQ(kPaper, painter.PixelAt(0, 0));
    EXPECT_EQ(glm::u8vec4(0, 0, 255, 255), painter.PixelAt(1, 0));
    EXPECT_EQ(glm::u8vec4(255, 0, 0, 255), painter.PixelAt(2, 5));
}

TEST(TexturePainter, APictureStampKeepsItsOwnColoursTurnedWithTheBrush) {
    // A 10 x 10 tip: red on the left half, blue on the right, clear in the top row.
    std::vector<uint8_t> px(400, 0);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 10; ++x) {
            uint8_t* p = px.data() + size_t(y * 10 + x) * 4;
            p[x < 5 ? 0 : 2] = 255, p[3] = 255;
        }
    Brush b = Round(1, {255, 255, 255, 255});
    b.texture = engine::gfx::Texture::FromPixels(10, 10, std::move(px));
    b.tipColors = true;
    const glm::u8vec4 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    TexturePainter painter(Page(40, 20));
    painter.Stamp({10.5f, 10.5f}, b);
    EXPECT_EQ(red, painter.PixelAt(8, 8));
    EXPECT_EQ(blue, painter.PixelAt(13, 8));
    EXPECT_EQ(kPaper, painter.PixelAt(10, 15));  // the clear row leaves the page as it was
    b.angle = 180;
    painter.Stamp({30.5f, 10.5f}, b);
    EXPECT_EQ(blue, painter.PixelAt(28, 12));
    EXPECT_EQ(red, painter.PixelAt(33, 12));
    // Without the switch the same tip is only a shape in the brush's colour.
    b.tipColors = false;
    b.color = kRed;
    b.angle = 0;
    painter.Stamp({10.5f, 10.5f}, b);
    EXPECT_EQ(kRed, painter.PixelAt(13, 8));
}

TEST(Brush, TheFillScaleReachesEveryCornerFromAnywhere) {
    for (glm::ivec2 area : {glm::ivec2(40, 40), glm::ivec2(300, 20), glm::ivec2(1, 90)}) {
        TexturePainter painter(Page(area.x, area.y));
        Brush b = Round(1);
        b.scale = b.ScaleToCover(area);
        EXPECT_GE(b.Size(), 2 * std::hypot(float(area.x), float(area.y)));
        painter.Stamp({0, 0}, b);  // from one corner
        for (int y = 0; y < area.y; ++y)
            for (int x = 0; x < area.x; ++x) ASSERT_EQ(kRed, painter.PixelAt(x, y)) << area.x << "x" << area.y;
    }
}

TEST(CommandBuffer, ReadbackIsExactlyWhatTheMeshCovers) {
    auto target = std::make_shared<engine::RenderTexture>(20, 10);
    auto quad = std::make_shared<engine::Mesh>();
    // Pixels 5..14 x 2..7 in the unit square; its two triangles share a diagonal.
    quad->AddQuad({{0.25f, 0.8f, 0}, {0.75f, 0.8f, 0}, {0.75f, 0.2f, 0}, {0.25f, 0.2f, 0}},
                  {{0, 1}, {1, 1}, {1, 0}, {0, 0}});
    engine::CommandBuffer buffer("ObjectRenderer");
    buffer.SetRenderTarget(target);
    buffer.ClearRenderTarget({0, 0, 0, 0});
    buffer.SetViewProjection(engine::CommandBuffer::UnitSquare());
    buffer.DrawMesh(quad, glm::mat4(1), {nullptr, glm::vec4(0.5f), engine::RasterBlend::Additive});
    buffer.Execute();
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool inside = x >= 5 && x < 15 && y >= 2 && y < 8;
            // Adding a quarter (0.5 red x 0.5 alpha) once: a pixel on the shared diagonal drawn twice would read 128.
            ASSERT_EQ(inside ? 64 : 0, target->Pixels()[size_t(y * 20 + x)]) << x << "," << y;
        }
    // The texture that shows it follows: white, with the channel as alpha.
    const auto& shown = target->AsTexture()->Pixels();
    EXPECT_EQ(64, shown[size_t((3 * 20 + 6) * 4 + 3)]);
    EXPECT_EQ(0, shown[3]);

    engine::CommandBuffer empty;
    empty.DrawMesh(quad, glm::mat4(1), {});
    EXPECT_THROW(empty.Execute(), std::logic_error);
}

TEST(StampMesh, StampsOnePerSpacingAndSplitsLongDraws) {
    struct Case {
        glm::vec2 a, b;
        float spacing;
        size_t stamps;
    };
    for (const Case& c : {Case{{0, 0}, {100, 0}, 2, 50}, Case{{5, 5}, {5, 5}, 1, 1}, Case{{0, 0}, {0.5f, 0}, 1, 1},
                          Case{{0, 0}, {20000, 0}, 1, 20000}}) {
        engine::paint::StampMesh stamps({8, 8}, {1024, 512});
        stamps.AddLine(c.a, c.b, c.spacing);
        ASSERT_EQ(c.stamps, stamps.Stamps());
        size_t total = 0;
        for (const auto& mesh : stamps.Take()) {
            EXPECT_LE(mesh->vertices.size() / 4, engine::paint::StampMesh::kMaxStamps);
            mesh->Validate();
            total += mesh->vertices.size() / 4;
        }
        EXPECT_EQ(c.stamps, total);
    }
}

TEST(MarchingSquares, AKnownGridGivesItsCasesWithCrossingsWhereSet) {
    // 3 x 3 samples one unit apart, all solid but the top-right one: four cells, one of them case 7 (a, b, c).
    engine::paint::MarchingSquares grid(3, 3, 1);
    grid.SetSolid(2, 2, false);
    grid.XCrossing(1, 2) = 2.2f;  // the top edge of the corner cell, moved off its middle
    engine::Mesh mesh;
    grid.Build(mesh);
    mesh.Validate();
    EXPECT_EQ(3u * 2 * 3 + 3 * 3, mesh.indices.size());  // three full cells of two triangles, one of three
    float area = 0;
    bool crossing = false;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const glm::vec2 a(mesh.vertices[mesh.indices[i]]), b(mesh.vertices[mesh.indices[i + 1]]),
            c(mesh.vertices[mesh.indices[i + 2]]);
        const float signedArea = 0.5f * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
        EXPECT_LT(signedArea, 0) << "clockwise as the camera sees it";
        area -= signedArea;
    }
    for (const auto& v : mesh.vertices) crossing |= v == glm::vec3(2.2f, 2.5f, 0);
    EXPECT_TRUE(crossing);
    // Three unit cells, and the corner cell less the triangle cut off between (2.2, 2.5) and (2.5, 2).
    EXPECT_NEAR(3 + 1 - 0.5f * 0.3f * 0.5f, area, 1e-4f);
    // Unique vertices: 8 solid centres and the two crossings.
    EXPECT_EQ(10u, mesh.vertices.size());

    // Two opposite corners (case 9) make two triangles that share no vertex.
    engine::paint::MarchingSquares diagonal(2, 2, 1);
    diagonal.SetSolid(1, 0, false);
    diagonal.SetSolid(0, 1, false);
    diagonal.Build(mesh);
    ASSERT_EQ(6u, mesh.indices.size());
    for (int i = 0; i < 3; ++i)
        for (int j = 3; j < 6; ++j) EXPECT_NE(mesh.indices[size_t(i)], mesh.indices[size_t(j)]);
}

}  // namespace
}  // namespace painttest
}  // namespace painttest
