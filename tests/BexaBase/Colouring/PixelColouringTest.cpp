// Free pixel colouring on the default 10 x 10 grid: cells under the finger, clamping, undo and redo of strokes.

#include "../GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/Colouring/PixelColorByNumber.h"
#include "BexaBase/GameTemplates/Colouring/PixelColoring.h"
#include "BexaBase/GameTemplates/Colouring/PixelGridCreator.h"
#include "BexaBase/GameTemplates/Colouring/Register.h"

namespace colouringtest {
namespace {

using namespace BexaBase::GameTemplates::PixelColoring;
// Tests colouring by cell, freely and by number, on a canvas of 533 by 533 pixels: 10 cells of 53
// and a closing line of 3. The fixtures build the canvas and turn canvas pixels into world points
// to press; results are read at the middle of a cell. PixelColouring drives strokes and their
// history, and PixelByNumber borrows its coordinates for a game that accepts just the right colour
// in each cell.
constexpr glm::u8vec4 kWhite{255, 255, 255, 255};
constexpr glm::u8vec4 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

class PixelColouring : public kittest::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        BexaBase::Core::GameTemplates::Coloring::Register();
        engine::Object& canvas = world_->CreateObject("Canvas");
        // The grid creator and the painter need their renderers and brush sprite before they
        // start, so the canvas is woken last.
        canvas.SetActive(false);
        auto& renderer = canvas.AddComponent<engine::SpriteRenderer>();
        canvas.GetTransform().SetLocalScale({0.5f, 0.5f, 1});  // 533 pixels fit the 2D camera's view
        engine::Object& lines = world_->CreateObject("Grid", &canvas.GetTransform());
        auto& gridRenderer = lines.AddComponent<engine::SpriteRenderer>();
        // Draws the lines above the painted canvas.
        gridRenderer.order = 1;
        auto& creator = canvas.AddComponent<PixelGridCreator>();
        creator._canvasSpriteRenderer = engine::Handle<engine::SpriteRenderer>(&renderer);
        creator._gridSpriteRenderer = engine::Handle<engine::SpriteRenderer>(&gridRenderer);
        paint_ = &canvas.AddComponent<PixelColoring>();
        auto tip = std::make_shared<engine::Sprite>();
        tip->texture = engine::gfx::Texture::FromPixels(8, 8, std::vector<uint8_t>(8 * 8 * 4, 255));
        paint_->_brushSprite = tip;
        canvas.SetActive(true);
        Frames(2);
        // Stops a test here if no board was made, since Cell would otherwise go through a null
        // pointer.
        ASSERT_NE(nullptr, paint_->Board());
    }
    // The world point of a canvas pixel (533 x 533 at half scale, centred on the origin).
    static glm::vec3 At(float x, float y) { return {(x - 266.5f) / 200.f, (y - 266.5f) / 200.f, 0}; }
    // A cell's middle is 28 + 53 times its index, so cell 9 is read at pixel 505.
    glm::u8vec4 Cell(int cx, int cy) { return paint_->Board()->Painter()->PixelAt(28 + 53 * cx, 28 + 53 * cy); }
    // Needs at least one pixel, which is where the finger goes down; the others are reached in
    // three steps each. The colour is set before the press, so the whole stroke has it.
    void Stroke(glm::vec4 colour, std::vector<glm::vec2> pixels) {
        paint_->SetColor(colour);
        Press(At(pixels[0].x, pixels[0].y));
        for (size_t i = 1; i < pixels.size(); ++i) MoveTo(At(pixels[i].x, pixels[i].y), 3);
        Release();
    }
    PixelColoring* paint_ = nullptr;
};

TEST_F(PixelColouring, PaintsTheCellUnderTheFingerAndClampsOutsideTouches) {
    EXPECT_EQ(53, PixelGridCreator::AdjustedPixelSize);
    EXPECT_EQ(28, PixelGridCreator::AdjustedPixelOffset);
    EXPECT_EQ(glm::ivec2(1, 0), PixelColoring::CellAt({60, 10}, {533, 533}));
    EXPECT_EQ(glm::ivec2(9, 0), PixelColoring::CellAt({900, -40}, {533, 533}));
    Stroke({1, 0, 0, 1}, {{60, 10}});
    EXPECT_EQ(kRed, Cell(1, 0));
    EXPECT_EQ(kWhite, Cell(0, 0));
    EXPECT_EQ(kWhite, Cell(2, 0));
}

TEST_F(PixelColouring, AGridOfTilesHasLinesInItsColourThatRoundEachCellsCorners) {
    auto& grid = world_->CreateObject("Tiles");
    auto& renderer = grid.AddComponent<engine::SpriteRenderer>();
    grid.SetActive(false);
    auto& creator = grid.AddComponent<PixelGridCreator>();
    creator._gridSpriteRenderer = engine::Handle<engine::SpriteRenderer>(&renderer);
    creator._resolution = {2, 2};
    creator._lineColor = {0.96f, 0.87f, 0.71f, 1};
    creator._cornerRadius = 10;
    grid.SetActive(true);
    const auto& px = renderer.sprite->texture->Pixels();
    // The closing line of 3 pixels plus two cells of 53 make 109.
    const int w = renderer.sprite->texture->Width();  // 3 + 2 * 53
    const auto at = [&](int x, int y) {
        const uint8_t* p = px.data() + (size_t(y) * size_t(w) + size_t(x)) * 4;
        return glm::u8vec4(p[0], p[1], p[2], p[3]);
    };
    // The line colour in bytes: 0.96, 0.87 and 0.71 times 255 round to 245, 222 and 181.
    const glm::u8vec4 line(245, 222, 181, 255);
    EXPECT_EQ(line, at(1, 30)) << "a line";
    EXPECT_EQ(line, at(3, 3)) << "a cell's very corner is rounded off";
    // The second cell is clear from pixel 56 to 105, so this is its last pixel in both directions.
    EXPECT_EQ(line, at(105, 105)) << "so is the far corner of the next cell";
    EXPECT_EQ(0, at(28, 28).a) << "the cell's middle stays clear for its paint";
    EXPECT_EQ(0, at(3, 28).a) << "its side is straight between the corners";
    // Six pixels in from the corner both ways, which is about 5 from the centre of the curve and
    // so within its radius of 10; the corner pixel (3, 3) is about 13 away.
    EXPECT_EQ(0, at(9, 9).a) << "inside the curve";
}

TEST_F(PixelColouring, UndoAndRedoWholeStrokesAndANewStrokeDropsTheRedoTail) {
    paint_->Undo();  // nothing to undo at the start
    // The history begins at 1, the blank canvas, and an undo stops there.
    EXPECT_EQ(1, paint_->HistoryIndex());
    // Three steps over 110 pixels are about 37 each, less than a cell, so the middle cell is not
    // jumped over.
    Stroke({1, 0, 0, 1}, {{30, 30}, {140, 30}});  // cells (0,0) to (2,0)
    Stroke({0, 0, 1, 1}, {{30, 30}});
    // 300 / 53 gives row 5, a cell the other strokes do not touch, so it shows by itself whether
    // this stroke is in effect.
    Stroke({0, 0, 1, 1}, {{30, 300}});
    paint_->Undo();
    paint_->Undo();
    EXPECT_EQ(kRed, Cell(0, 0));  // back to the colour of the stroke before
    EXPECT_EQ(kWhite, Cell(0, 5));
    paint_->Redo();
    EXPECT_EQ(kBlue, Cell(0, 0));
    Stroke({1, 0, 0, 1}, {{300, 300}});
    // Three strokes brought the index to 4, two undos to 2, the redo to 3 and the new stroke to 4.
    EXPECT_EQ(4, paint_->HistoryIndex());
    paint_->Redo();  // the undone stroke is gone
    EXPECT_EQ(kWhite, Cell(0, 5));
    paint_->Undo();
    paint_->Undo();
    paint_->Undo();
    EXPECT_EQ(kWhite, Cell(1, 0));  // no earlier stroke coloured it: white again
    EXPECT_EQ(1, paint_->HistoryIndex());
}

}  // namespace
}  // namespace colouringtest

namespace colouringtest {
namespace {

// A 10 x 10 picture: red at cells (0,0) and (0,1), blue at (9,0); the rest transparent.
class PixelByNumber : public PixelColouring {
protected:
    void SetUp() override {
        // Calls the base of the base on purpose: the free-colouring canvas is not built, so paint_
        // stays null here and Stroke and Cell cannot be used.
        KitFixture::SetUp();
        BexaBase::Core::GameTemplates::Coloring::Register();
        std::vector<uint8_t> px(533 * 533 * 4, 0);
        auto cell = [&](int cx, int cy, glm::u8vec4 c) {
            // One pixel in the middle of a cell is enough to give the cell its colour; the rest of
            // the picture stays transparent.
            uint8_t* p = px.data() + (size_t(28 + 53 * cy) * 533 + size_t(28 + 53 * cx)) * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        };
        cell(0, 0, kRed), cell(0, 1, kRed), cell(9, 0, kBlue);
        auto picture = std::make_shared<engine::Sprite>();
        picture->texture = engine::gfx::Texture::FromPixels(533, 533, std::move(px));

        engine::Object& canvas = world_->CreateObject("Canvas");
        canvas.SetActive(false);
        canvas.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
        auto& renderer = canvas.AddComponent<engine::SpriteRenderer>();
        auto& creator = canvas.AddComponent<PixelGridCreator>();
        creator._canvasSpriteRenderer = engine::Handle<engine::SpriteRenderer>(&renderer);
        game_ = &canvas.AddComponent<PixelColorByNumber>();
        game_->_resultSprite = picture;
        // Alpha is no part of the key: a half-transparent red is the same colour.
        game_->_colorNumbers = {{{1, 0, 0, 0.5f}, "1"}, {{0, 0, 1, 1}, "2"}};
        // Counts the calls instead of setting a flag, so that a second ending would be noticed.
        game_->OnGameComplete.AddListener([this] { ++completed_; });
        canvas.SetActive(true);
        Frames(2);
        ASSERT_TRUE(game_->Ready());
    }
    void Touch(float x, float y) {
        Press(At(x, y));
        Release();
    }
    glm::u8vec4 Pixel(int cx, int cy) {
        return game_->GetObject().GetComponent<PaintBoard>()->Painter()->PixelAt(28 + 53 * cx, 28 + 53 * cy);
    }
    PixelColorByNumber* game_ = nullptr;
    int completed_ = 0;
};

TEST_F(PixelByNumber, OnlyTheNumberedColourFillsACellAndTheGameEndsOnce) {
    EXPECT_EQ("FF0000", PixelColorByNumber::ColorKey({1, 0, 0, 0.2f}));
    EXPECT_EQ(2u, game_->Remaining({1, 0, 0, 1}));
    EXPECT_EQ(0, game_->Cell(1, 0));  // no colour there: no canvas either
    // 500 / 53 gives column 9. The count for blue stays at 1 because the touch is refused.
    Touch(500, 28);                   // blue's cell with red selected
    EXPECT_EQ(1u, game_->Remaining({0, 0, 1, 1}));
    EXPECT_EQ(kWhite, Pixel(9, 0));
    // The line past the last column lies outside the grid, not in the next row's first cell.
    Touch(531, 28);
    EXPECT_EQ(2u, game_->Remaining({1, 0, 0, 1}));
    EXPECT_EQ(kWhite, Pixel(0, 1));
    Touch(28, 28);
    // 81 is the middle of row 1, the second and last red cell.
    Touch(28, 81);
    EXPECT_EQ(0u, game_->Remaining({1, 0, 0, 1}));
    EXPECT_EQ(255, Pixel(0, 1).r);
    Touch(500, 28);  // red is done, so blue became the selection
    EXPECT_EQ(kBlue, Pixel(9, 0));
    EXPECT_EQ(1, completed_);
    // Both cells are already filled; touching them again must not end the game a second time.
    Touch(28, 28);
    Touch(500, 28);
    EXPECT_EQ(1, completed_);
}

}  // namespace
}  // namespace colouringtest
