// The tracing engine's figure geometry and the colouring pages' region detection.

#include <gtest/gtest.h>

#include "../engine/EngineFixture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "tracing/Coloring/FilterTexture.h"
#include "tracing/Coloring/ImageProcessor.h"
#include "tracing/Coloring/SplitTexture.h"
#include "tracing/GeometryContainer.h"
#include "tracing/MathHelper.h"
#include "tracing/Register.h"

namespace tracingtest {
namespace tracingtest {
namespace {

using namespace Arclet;
namespace coloring = BexaBase::Core::GameTemplates::Coloring;

// A page from rows of text, top row first: '#' is outline (dark, opaque), '.' paper, ' ' transparent.
std::shared_ptr<engine::gfx::Texture> Page(const std::vector<std::string>& rows) {
    const int h = int(rows.size()), w = int(rows[0].size());
    std::vector<uint8_t> px(size_t(w * h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const char c = rows[size_t(h - 1 - y)][size_t(x)];
            uint8_t* p = px.data() + size_t(y * w + x) * 4;
            const uint8_t v = c == '#' ? 20 : 240;
            p[0] = p[1] = p[2] = v;
            p[3] = c == ' ' ? 0 : 255;
        }
    return engine::gfx::Texture::FromPixels(w, h, std::move(px));
}

TEST(ImageProcessor, FindsTheAreasBetweenOutlinesInScanOrder) {
    // Non-square, with areas touching the border and a lone light pixel walled in.
    const auto page = Page({
        "....#.....",
        "....#.###.",
        "....#.#.#.",
        "....#.###.",
        "....#.....",
    });
    std::vector<coloring::Region> regions;
    coloring::ImageProcessor processor(*page, regions);
    ASSERT_EQ(2u, regions.size());  // the lone pixel is dropped
    EXPECT_EQ(20u, regions[0].size());
    EXPECT_EQ(0, regions[0][0]);  // scan order: the bottom-left area first, from its first pixel
    EXPECT_EQ(5u * 5 - 8 - 1, regions[1].size());
    EXPECT_TRUE(processor.AutoFindAllPixel().empty());  // one pass a page

    coloring::ImageProcessor fresh(*page);
    EXPECT_EQ(1u, fresh.FindContinuousPixels(7, 2).size());  // the lone pixel, asked for
    // A flood on an outline pixel gives that one pixel and takes it, but never spreads across the line.
    EXPECT_EQ((coloring::Region{4}), fresh.FindContinuousPixels(4, 0));
    EXPECT_TRUE(fresh.IsVisited(4));
    EXPECT_FALSE(fresh.IsVisited(3));
    EXPECT_FALSE(fresh.IsVisited(5));
    EXPECT_EQ((coloring::Region{14}), fresh.FindContinuousPixels(4, 1));  // its outline neighbour, alone too
    EXPECT_TRUE(fresh.FindContinuousPixels(10, 0).empty());               // off the page
    // Neighbours stay inside the page, left, right, below, above.
    EXPECT_EQ((std::vector<int>{1, 10}), fresh.GetNeighbors(0));
    EXPECT_EQ((std::vector<int>{48, 39}), fresh.GetNeighbors(49));
    EXPECT_EQ(1u << 31, fresh.GetBitmaskMask(0, 0));
    EXPECT_EQ(1u << 30, fresh.GetBitmaskMask(1, 0));
    EXPECT_EQ(1, fresh.GetBitmaskIndex(2, 3));
}

TEST(SplitTexture, SplitsOpaquePartsOneFloodAStep) {
    const auto page = Page({
        "##  ##",
        "##  ##",
        "      ",
        "###   ",
    });
    auto splitter = std::make_shared<coloring::SplitTexture>(*page, 254);
    auto task = splitter->AutoSplitAsync();
    int steps = 0;
    while (!task->Step()) ++steps;
    EXPECT_FALSE(task->Faulted());
    ASSERT_EQ(3u, task->Result().size());
    EXPECT_EQ(3, steps);  // control goes back after each of the three floods
    EXPECT_EQ(3u, task->Result()[0].size());

    // The threshold is strict: alpha 254 is not opaque enough for 254.
    std::vector<uint8_t> px = {0, 0, 0, 254, 0, 0, 0, 255};
    const auto two = engine::gfx::Texture::FromPixels(2, 1, px);
    coloring::SplitTexture strict(*two, 254);
    EXPECT_FALSE(strict.IsValid(0));
    EXPECT_TRUE(strict.IsValid(1));
}

TEST(FilterTexture, KeepsOnlyPixelsStrictlyNearTheColour) {
    struct Case {
        glm::u8vec4 colour;
        int tolerance;
        glm::u8vec4 pixel;
        bool kept;
    };
    const glm::u8vec4 white(255), black(0, 0, 0, 255);
    for (const Case& c : {Case{white, 200, {56, 56, 56, 56}, true}, Case{white, 200, {55, 255, 255, 255}, false},
                          Case{black, 100, {99, 99, 99, 156}, true}, Case{black, 100, {100, 0, 0, 255}, false},
                          Case{black, 100, {0, 0, 0, 155}, false}}) {
        const auto one = engine::gfx::Texture::FromPixels(1, 1, {c.pixel.r, c.pixel.g, c.pixel.b, c.pixel.a});
        coloring::FilterTexture filter(*one, c.colour, c.tolerance);
        const auto& out = filter.GetTexture()->Pixels();
        const std::vector<uint8_t> want =
            c.kept ? std::vector<uint8_t>{c.pixel.r, c.pixel.g, c.pixel.b, c.pixel.a} : std::vector<uint8_t>(4, 0);
        EXPECT_EQ(want, out);
        filter.Dispose();
        EXPECT_FALSE(filter.GetTexture());
    }
}

TEST(MathHelper, VectorFunctions) {
    EXPECT_EQ(glm::vec3(1, 0, 0), MathHelper::NearestPointOnFiniteLine({1, 0, 0}, {1, 0, 0}, {5, 5, 0}));
    EXPECT_EQ(glm::vec3(3, 0, 0), MathHelper::NearestPointOnFiniteLine({0, 0, 0}, {3, 0, 0}, {9, 1, 0}));
    EXPECT_EQ(glm::vec3(2, 0, 0), MathHelper::NearestPointOnFiniteLine({0, 0, 0}, {3, 0, 0}, {2, 7, 0}));
    EXPECT_EQ(-2, MathHelper::NearestPointOnLine({1, 0, 0}, {5, 0, 0}, {-1, 3, 0}));
    EXPECT_EQ(0, MathHelper::NearestPointOnLine({1, 0, 0}, {1e-6f, 0, 0}, {-1, 3, 0}));
    const auto same = MathHelper::GetPerpendiculars({2, 3}, {2, 3});
    EXPECT_EQ(glm::vec2(2, 3), same[0]);
    EXPECT_EQ(glm::vec2(2, 3), same[1]);
    const auto across = MathHelper::GetPerpendiculars({1, 0}, {0, 0});
    EXPECT_EQ(glm::vec2(1, -1), across[0]);
    EXPECT_EQ(glm::vec2(1, 1), across[1]);
    EXPECT_TRUE(MathHelper::HalfSpace({0, 1}, {0, 0}, {1, 0}));
    EXPECT_FALSE(MathHelper::HalfSpace({0, -1}, {0, 0}, {1, 0}));
    EXPECT_EQ(1e-6f, MathHelper::GetNonZeroValue(0));
    EXPECT_EQ(-1e-6f, MathHelper::GetNonZeroValue(-1e-7f));
    EXPECT_EQ(0.5f, MathHelper::GetNonZeroValue(0.5f));
}

class Figure : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        static bool registered = false;
        if (!registered) Arclet::Register();
        registered = true;
    }
};

TEST_F(Figure, BakesItsPiecesOnTheFirstFrameSkippingThoseWithoutShape) {
    File("Letter.scene.yaml", R"(name: Letter
children:
  - name: Figure
    position: [1, 2, 0]
    scale: [2, 0, 1]
    components:
      GeometryContainer: {Objects: [Figure/Stroke, Figure/Blank, Figure/Hook, Figure/Tiny, Figure/Wide, Figure/Tap]}
    children:
      - {name: Stroke, components: {Line: {Start: [0, 0, 0], End: [1, 1, 0]}}}
      - {name: Blank, components: {Geometry: {}}}
      - {name: Hook, components: {Curve: {Start: [0, 0, 0], StartTangent: [0, 3, 0], EndTangent: [3, 3, 0], End: [3, 0, 0]}}}
      - {name: Tiny, components: {Curve: {Start: [0, 0, 0], StartTangent: [0, 0, 0], EndTangent: [0, 0, 0], End: [0, 0, 0]}}}
      - {name: Wide, components: {Curve: {Start: [0, 0, 0], StartTangent: [0, 30, 0], EndTangent: [30, 30, 0], End: [30, 0, 0]}}}
      - {name: Tap, components: {Dot: {Start: [2, 2, 0], End: [2, 2, 0]}}}
)");
    Content();
    std::string error;
    ASSERT_TRUE(world_->LoadSceneNow("Letter", engine::LoadMode::Single, &error)) << error << log_;
    auto& container = *world_->Find("Letter/Figure")->GetComponent<GeometryContainer>();
    EXPECT_TRUE(container.Segments().empty());
    Frames(1);
    const auto first = container.SegmentsData;
    const auto& baked = *first;
    ASSERT_EQ(5u, baked.size());  // the shapeless piece has no entry
    // Scale 0 on y bakes as 1e-6: finite, distinct and in order.
    EXPECT_EQ(glm::vec3(1, 2, 0), baked[0].Points[0]);
    EXPECT_NEAR(3, baked[0].Points[1].x, 1e-6f);
    EXPECT_GT(baked[0].Points[1].y, 2.f);
    // 0.5 (9 + 9 + 18 + 9) = 22.5 segments, truncated; coinciding points 16; far apart 64.
    EXPECT_EQ(23u, baked[1].Points.size());
    EXPECT_EQ(17u, baked[2].Points.size());
    EXPECT_EQ(65u, baked[3].Points.size());
    EXPECT_EQ(glm::vec3(7, 2, 0), baked[1].Points.back());
    EXPECT_EQ(2u, baked[4].Points.size());
    EXPECT_EQ(baked[4].Points[0], baked[4].Points[1]);
    for (size_t i = 1; i < baked[1].Points.size(); ++i)
        EXPECT_GT(baked[1].Points[i].y, baked[1].Points[i - 1].y - 1e-5f);

    // A rebake replaces the list; the old one is left as it was.
    world_->Find("Letter/Figure")->GetTransform().SetPosition({0, 0, 0});
    container.UpdateSegmentsData = true;
    Frames(1);
    EXPECT_EQ(glm::vec3(1, 2, 0), (*first)[0].Points[0]);
    EXPECT_EQ(glm::vec3(0, 0, 0), container.Segments()[0].Points[0]);
}

}  // namespace
}  // namespace tracingtest
}  // namespace tracingtest
