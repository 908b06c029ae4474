// The UI toolkit: layout maths, image meshes, picking order, fades, masks, scrolling and the controls.

#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/data/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gfx/Text.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/FontAsset.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace enginetest {
namespace uitest {
namespace {

using engine::Object;
using engine::RectBox;
using engine::UIRect;

// Builds small canvases through the fixture, runs frames so that layout settles, then checks
// rects, meshes, draw order, picked objects and event counts. Most positions are in virtual pixels
// with the origin at the lower left, so expected boxes can be worked out by hand. Input goes
// through the same press, move and release calls as a finger would, with a frame after each for
// the pointer stage to act on it. Changes to a rect's fields show in Rect() after the next frame,
// which is why Frames(1) stands between a change and its check.
void ExpectBox(const RectBox& got, const RectBox& want) {
    EXPECT_NEAR(got.min.x, want.min.x, 1e-3f);
    EXPECT_NEAR(got.min.y, want.min.y, 1e-3f);
    EXPECT_NEAR(got.size.x, want.size.x, 1e-3f);
    EXPECT_NEAR(got.size.y, want.size.y, 1e-3f);
}

// True when some triangle of the mesh holds the point strictly inside.
bool MeshCovers(const engine::ImageMesh& mesh, glm::vec2 p) {
    // Three indices make a triangle; the bound also copes with an empty mesh, for which nothing is
    // covered.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec2 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                        c = mesh.positions[mesh.indices[i + 2]];
        // The cross product of the edge u to v with u to p: positive when p lies left of the edge,
        // negative when right, zero on it.
        auto side = [p](glm::vec2 u, glm::vec2 v) { return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x); };
        const float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
        // Equal signs on all three edges mean inside, whichever way the triangle winds. A point on
        // an edge gives a zero and counts as outside, so sample points must keep off the edges.
        if ((d1 > 0 && d2 > 0 && d3 > 0) || (d1 < 0 && d2 < 0 && d3 < 0)) return true;
    }
    return false;
}

/// Counts its clicks.
class ClickCounter : public engine::Component, public engine::PointerClickHandler {
public:
    void OnPointerClick(engine::PointerEvent&) override { ++clicks; }
    int clicks = 0;
};

using Ui = UiFixture;

TEST_F(Ui, AnchorMathsPlacesStretchedCornerAndCentredRects) {
    const RectBox parent{{100, 50}, {400, 200}};
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, position, size;
        RectBox want;
    };
    // The size is the anchors' span plus the size delta, and the pivot lands on the point that
    // lies at the pivot's fraction between the anchors, moved by the position. For the first case:
    // width 400 - 20 = 380, pivot at x 300, so the left edge is 300 - 190 = 110. For the top-right
    // corner: pivot at 500 - 10 = 490, less the width of 50, gives 440.
    const Case cases[] = {
        {"stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {{110, 55}, {380, 190}}},
        {"stretch, shifted", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, -5}, {0, 0}, {{105, 45}, {400, 200}}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 30}, {{440, 210}, {50, 30}}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 30}, {{110, 70}, {50, 30}}},
        {"centre, centred pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 60}, {{250, 120}, {100, 60}}},
        {"centre, pivot at lower left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 60}, {{300, 150}, {100, 60}}},
        {"stretch across, fixed height at top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40}, {{100, 210}, {400, 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectBox(UIRect::Place(parent, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size), c.want);
    }

    // In a live tree the layout writes each transform so that the pivot lands where the maths says.
    Object& canvas = MakeCanvas();
    UIRect& panel = MakeRect("Panel", canvas, {100, 50}, {400, 200});
    Object& childObject = world_->CreateObject("Child", &panel.GetTransform());
    auto& child = childObject.AddComponent<UIRect>();
    // The same numbers as the top-right corner case, now through the tree instead of the bare
    // function.
    child.anchorMin = child.anchorMax = child.pivot = glm::vec2(1);
    child.anchoredPosition = {-10, -10};
    child.sizeDelta = {50, 30};
    Frames(1);
    ExpectBox(panel.Rect(), parent);
    ExpectBox(child.Rect(), {{440, 210}, {50, 30}});
    // The transform stands at the pivot, here the upper right corner: 440 + 50 and 210 + 30.
    EXPECT_NEAR(childObject.GetTransform().Position().x, 490, 1e-3f);
    EXPECT_NEAR(childObject.GetTransform().Position().y, 240, 1e-3f);
    // The canvas is the whole virtual screen.
    auto& full = world_->CreateObject("Full", &canvas.GetTransform()).AddComponent<UIRect>();
    full.anchorMin = glm::vec2(0);
    full.anchorMax = glm::vec2(1);
    full.sizeDelta = glm::vec2(0);
    Frames(1);
    ExpectBox(full.Rect(), {{0, 0}, {float(kScreen.x), 1080}});
}

TEST_F(Ui, AStretchedRectGrowsNoLargerThanItsMaximumAboutItsPivot) {
    Object& canvas = MakeCanvas();
    UIRect& panel = MakeRect("Panel", canvas, {100, 50}, {1000, 200});
    Object& shelfObject = world_->CreateObject("Shelf", &panel.GetTransform());
    auto& shelf = shelfObject.AddComponent<UIRect>();
    shelf.anchorMin = {0, 0};
    shelf.anchorMax = {1, 1};
    // Stretched across 1000 less 100: 900 wide before the cap, from x 150 to 1050 with the centred
    // pivot.
    shelf.sizeDelta = {-100, 0};
    // A zero leaves that axis without a cap.
    shelf.maxSize = {600, 0};
    Frames(1);
    ExpectBox(shelf.Rect(), {{300, 50}, {600, 200}});  // centred in the 900 it would take; height left free
    // With the pivot at the left the uncapped rect starts at x 100, and the cap then takes width
    // from the right alone.
    shelf.pivot = {0, 0.5f};
    Frames(1);
    ExpectBox(shelf.Rect(), {{100, 50}, {600, 200}});  // kept at its left edge
    panel.sizeDelta = {500, 200};
    // The panel's pivot is its centre, so 350 - 250 keeps its left edge at 100 while it narrows.
    panel.anchoredPosition = {350, 150};
    Frames(1);
    ExpectBox(shelf.Rect(), {{100, 50}, {400, 200}});  // a narrower parent still shrinks it
}

TEST_F(Ui, ZeroScaleSurvivesLayoutDrawingAndPicking) {
    Object& canvas = MakeCanvas();
    engine::Image& panel = MakeImage("Panel", canvas, {100, 100}, {400, 400});
    engine::Image& inner = MakeImage("Inner", panel.GetObject(), {100, 100}, {200, 200});
    // A zero scale has no inverse, so any step that divides by it would turn positions into
    // infinities or NaN; the checks below look for that.
    panel.GetTransform().SetLocalScale({0, 1, 1});
    // The second frame lays out from what the first one left behind, where a spoilt value would
    // spread.
    Frames(2);
    EXPECT_EQ(panel.GetTransform().LocalScale(), glm::vec3(0, 1, 1));
    for (glm::vec2 c : inner.GetObject().GetComponent<UIRect>()->Corners()) EXPECT_TRUE(std::isfinite(c.x + c.y));
    // With no width there is nothing to hit, neither the panel nor the child inside it.
    EXPECT_EQ(engine::PointerSystem::Instance().Pick({300, 300}), nullptr);
    // Restored, it covers again: nothing was lost on the way.
    panel.GetTransform().SetLocalScale({1, 1, 1});
    Frames(1);
    // The point lies in both images; the child is on top of its parent and wins.
    EXPECT_EQ(engine::PointerSystem::Instance().Pick({300, 300}), &inner.GetObject());
}

TEST_F(Ui, NineSliceKeepsCornersUnscaled) {
    Object& canvas = MakeCanvas();
    engine::Image& image = MakeImage("Panel", canvas, {0, 0}, {300, 200});
    image.sprite = SolidSprite(48, 48, {255, 255, 255, 255}, 12);
    image.type = engine::ImageType::Sliced;
    const engine::ImageMesh mesh = image.Mesh({{0, 0}, {300, 200}});
    // Nine quads of two triangles each.
    ASSERT_EQ(mesh.indices.size(), 9u * 6u);
    // Each quad's four corners: the corner quads stay 12 x 12 and take a quarter of the texture's side.
    for (size_t q = 0; q < 9; ++q) {
        // Quads run row by row, three to a row, with four vertices each; vertices 0 and 2 are
        // opposite corners.
        const glm::vec2 lo = mesh.positions[q * 4], hi = mesh.positions[q * 4 + 2];
        const glm::vec2 uvLo = mesh.uvs[q * 4], uvHi = mesh.uvs[q * 4 + 2];
        // Columns 0 and 2 and rows 0 and 2 hold the borders; only the middle ones stretch.
        const bool cornerX = q % 3 != 1, cornerY = q / 3 != 1;
        EXPECT_FLOAT_EQ(hi.x - lo.x, cornerX ? 12.f : 300.f - 24.f) << q;
        EXPECT_FLOAT_EQ(hi.y - lo.y, cornerY ? 12.f : 200.f - 24.f) << q;
        // A border of 12 in a 48-pixel texture is 0.25 of it, and the middle is the remaining 0.5.
        EXPECT_FLOAT_EQ(uvHi.x - uvLo.x, cornerX ? 0.25f : 0.5f) << q;
    }
    // Smaller than its borders, the corners shrink evenly instead of overlapping.
    const engine::ImageMesh tiny = image.Mesh({{0, 0}, {12, 60}});
    // Two borders of 12 need 24 but the rect is 12 wide, so unshrunk corners would reach outside
    // it.
    for (size_t i = 0; i < tiny.positions.size(); ++i) {
        EXPECT_GE(tiny.positions[i].x, 0);
        EXPECT_LE(tiny.positions[i].x, 12);
    }
}

TEST_F(Ui, RadialFillCoversOnlyItsQuadrant) {
    Object& canvas = MakeCanvas();
    engine::Image& image = MakeImage("Dial", canvas, {0, 0}, {200, 100});
    image.type = engine::ImageType::Filled;
    image.fillMethod = engine::FillMethod::Radial360;
    image.fillAmount = 0.25f;
    struct Case {
        int origin;
        bool clockwise;
        glm::vec2 quadrant;  // the sign of the covered quadrant's offset from the centre
    };
    // Origin 0 is the bottom, 1 the right and 2 the top. A quarter turn from the top covers the
    // upper right when clockwise and the upper left when not.
    const Case cases[] = {{2, true, {1, 1}}, {1, true, {1, -1}}, {2, false, {-1, 1}}, {0, true, {-1, -1}}};
    const RectBox rect{{-100, -50}, {200, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "origin " << c.origin << (c.clockwise ? " clockwise" : " anticlockwise"));
        image.fillOrigin = c.origin;
        image.clockwise = c.clockwise;
        const engine::ImageMesh mesh = image.Mesh(rect);
        // The samples are odd multiples of 5, so none falls on the centre lines or on the
        // diagonals of the rect or its quadrants, where the strict test in MeshCovers would miss
        // it.
        for (float x = -95; x < 100; x += 10)
            for (float y = -45; y < 50; y += 10) {
                // Both products are positive only when x and y have the quadrant's signs.
                const bool inQuadrant = x * c.quadrant.x > 0 && y * c.quadrant.y > 0;
                EXPECT_EQ(MeshCovers(mesh, {x, y}), inQuadrant) << x << "," << y;
            }
    }
    image.fillAmount = 0;
    // Nothing filled gives no triangles at all, not flat ones.
    EXPECT_TRUE(image.Mesh(rect).indices.empty());
    image.fillAmount = 1;
    // A point one pixel in from the lower left corner shows that a full turn reaches the corners.
    EXPECT_TRUE(MeshCovers(image.Mesh(rect), {-99, -49}));
}

TEST_F(Ui, LayoutGroupsPlaceChildrenInOrderWithSpacing) {
    Object& canvas = MakeCanvas();
    UIRect& row = MakeRect("Row", canvas, {100, 100}, {600, 200});
    auto& h = row.GetObject().AddComponent<engine::HorizontalLayoutGroup>();
    h.spacing = 10;
    h.padding = {20, 0, 30, 0};  // left, right, top, bottom
    h.childAlignment = engine::Alignment::UpperLeft;
    // The zero positions do not matter: the group places the children and keeps their sizes.
    UIRect& a = MakeRect("A", row.GetObject(), {0, 0}, {100, 50});
    UIRect& b = MakeRect("B", row.GetObject(), {0, 0}, {50, 80});
    UIRect& hidden = MakeRect("Hidden", row.GetObject(), {0, 0}, {70, 70});
    UIRect& c = MakeRect("C", row.GetObject(), {0, 0}, {100, 50});
    hidden.GetObject().SetActive(false);
    Frames(1);
    // Left is 100 + 20; the top is 300 - 30 = 270, less the height of 50.
    ExpectBox(a.Rect(), {{120, 220}, {100, 50}});
    // One child and one gap on: 120 + 100 + 10. Tops line up at 270, so the taller child reaches
    // lower.
    ExpectBox(b.Rect(), {{230, 190}, {50, 80}});
    // 230 + 50 + 10 = 290; had the hidden child counted, this would be 80 further right.
    ExpectBox(c.Rect(), {{290, 220}, {100, 50}});  // the inactive child takes no room

    h.childAlignment = engine::Alignment::MiddleCenter;
    Frames(1);
    // 270 wide in 580 of room: starts 155 in; heights centred in the 170 below the top padding.
    ExpectBox(a.Rect(), {{100 + 20 + 155, 100 + 60}, {100, 50}});

    UIRect& column = MakeRect("Column", canvas, {800, 0}, {200, 500});
    auto& v = column.GetObject().AddComponent<engine::VerticalLayoutGroup>();
    v.spacing = 5;
    UIRect& top = MakeRect("Top", column.GetObject(), {0, 0}, {40, 100});
    UIRect& next = MakeRect("Next", column.GetObject(), {0, 0}, {40, 50});
    UIRect& gridParent = MakeRect("Grid", canvas, {1200, 0}, {400, 400});
    auto& grid = gridParent.GetObject().AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {100, 100};
    grid.spacing = {10, 20};
    grid.columns = 2;
    std::vector<UIRect*> cells;
    for (const char* name : {"G0", "G1", "G2"})
        cells.push_back(&MakeRect(name, gridParent.GetObject(), {0, 0}, {80, 80}));
    Frames(1);
    // The first child hangs from the column's top at 500, and the next one starts 5 below it: 400
    // - 5 - 50 = 345.
    ExpectBox(top.Rect(), {{800, 400}, {40, 100}});
    ExpectBox(next.Rect(), {{800, 345}, {40, 50}});
    // Children of 80 sit centred in cells of 100, so each is 10 in from its cell's corner: 1200 +
    // 10 and 400 - 100 + 10.
    ExpectBox(cells[0]->Rect(), {{1210, 310}, {80, 80}});
    ExpectBox(cells[1]->Rect(), {{1320, 310}, {80, 80}});
    // The third child opens the second row, one cell and a vertical gap lower: 310 - 100 - 20 =
    // 190.
    ExpectBox(cells[2]->Rect(), {{1210, 190}, {80, 80}});
}

TEST_F(Ui, UiTakesThePressBeforeAWorldSpriteUnderTheSamePoint) {
    world_->CreateObject("Camera").AddComponent<engine::Camera>();
    Object& prop = world_->CreateObject("Prop");
    auto& sprite = prop.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = SolidSprite(400, 400, {255, 0, 0, 255});
    // The top-most looking settings a world sprite can be given here, to show that layer and order
    // do not lift it over a canvas.
    sprite.layer = engine::DrawLayer::Overlay;
    sprite.order = 1000;
    auto& propClicks = prop.AddComponent<ClickCounter>();

    Object& canvas = MakeCanvas();
    engine::Image& image = MakeImage("Button", canvas, {860, 440}, {200, 200});
    auto& button = image.GetObject().AddComponent<engine::Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    Frames(1);
    const glm::vec2 centre{960, 540};
    // Picked directly first, so that a failure tells picking apart from click handling.
    EXPECT_EQ(engine::PointerSystem::Instance().Pick(centre), &image.GetObject());
    Tap(centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(propClicks.clicks, 0);
    // Beside the button, the world still takes the press.
    Tap({960 - 150, 540});
    EXPECT_EQ(propClicks.clicks, 1);
    // Between canvases, the higher sort order is on top even when made first.
    Object& low = MakeCanvas(-5);
    engine::Image& under = MakeImage("Under", low, {860, 440}, {200, 200});
    Frames(1);
    EXPECT_EQ(engine::PointerSystem::Instance().Pick(centre), &image.GetObject());
    image.raycastTarget = false;
    // No frame is needed: picking reads raycastTarget at the time of the call, and the press falls
    // through to the lower canvas.
    EXPECT_EQ(engine::PointerSystem::Instance().Pick(centre), &under.GetObject());
}

TEST_F(Ui, AWorldGroupLiftedOverCanvasesDrawsBetweenThemInTheWorldsView) {
    world_->CreateObject("Camera").AddComponent<engine::Camera>();
    auto sprite = [&](const char* name, engine::Transform* parent) -> engine::SpriteRenderer& {
        auto& r = world_->CreateObject(name, parent).AddComponent<engine::SpriteRenderer>();
        r.sprite = SolidSprite(100, 100, {255, 0, 0, 255});
        r.layer = engine::DrawLayer::Overlay;
        return r;
    };
    // The hand is drawn under this object, so the group's settings apply to it; the prop has no
    // group and stays a plain world sprite.
    Object& hint = world_->CreateObject("Hint");
    auto& group = hint.AddComponent<engine::SortingGroup>();
    group.layer = engine::DrawLayer::Overlay;
    group.overCanvases = true;
    group.canvasOrder = 45;
    engine::SpriteRenderer& hand = sprite("Hand", &hint.GetTransform());
    sprite("Prop", nullptr);
    // Made from the highest order to the lowest, so the order of creation cannot give the expected
    // list by chance.
    MakeImage("Popup", MakeCanvas(100), {0, 0}, {100, 100});
    MakeImage("Panel", MakeCanvas(45), {0, 0}, {100, 100});
    MakeImage("Stick", MakeCanvas(20), {0, 0}, {100, 100});
    Frames(1);
    // Names from the back to the front, sorted afresh on each call, so a changed field shows
    // without a frame.
    auto order = [] {
        std::vector<std::string> names;
        for (engine::Drawable* d : engine::RenderSystem::Sorted()) names.push_back(d->AsComponent().GetObject().Name());
        return names;
    };
    EXPECT_EQ(order(), (std::vector<std::string>{"Prop", "Stick", "Panel", "Hand", "Popup"}))
        << "above the canvases up to its order, the same order's included, and below the higher ones";
    EXPECT_FALSE(hand.Space().screen) << "still drawn with the camera";
    group.overCanvases = false;
    // Both sprites now share layer and order; the hand was made first and so is drawn first.
    EXPECT_EQ(order(), (std::vector<std::string>{"Hand", "Prop", "Stick", "Panel", "Popup"}))
        << "back in the world, where a tie goes to the earlier enabled";
}

TEST_F(Ui, AGraphicsCanvasFollowsEveryChangeAboveIt) {
    using engine::Canvas;
    Object& outer = MakeCanvas(1);
    Object& middle = world_->CreateObject("Middle", &outer.GetTransform());
    engine::Image& image = MakeImage("Image", middle, {860, 440}, {200, 200});
    Object& world = world_->CreateObject("World");
    Frames(1);
    const glm::vec2 centre{960, 540};
    // Looked up anew each time, since the point is that the answer follows every change.
    const auto on = [&] { return Canvas::Of(image.GetObject()); };
    ASSERT_EQ(on(), outer.GetComponent<Canvas>());
    EXPECT_EQ(image.Space().sortOrder, 1);
    EXPECT_EQ(engine::PointerSystem::Instance().Pick(centre), &image.GetObject());

    // A canvas added nearer, disabled, and taken away again.
    Canvas& near = middle.AddComponent<Canvas>();
    near.sortOrder = 4;
    // Adding and disabling a canvas take effect at once, with no frame between.
    EXPECT_EQ(on(), &near);
    EXPECT_EQ(image.Space().sortOrder, 4);
    near.SetEnabled(false);
    EXPECT_EQ(on(), outer.GetComponent<Canvas>());
    near.SetEnabled(true);
    EXPECT_EQ(on(), &near);
    world_->Destroy(near);
    // A destroyed canvas, unlike a disabled one, is checked after a frame has passed.
    Frames(1);
    EXPECT_EQ(on(), outer.GetComponent<Canvas>());

    // Moved out into the world the image is on no canvas and takes no press; moved back it is and does.
    middle.GetTransform().SetParent(&world.GetTransform());
    // The lookup walks the new parents, and none of them holds a canvas.
    EXPECT_EQ(on(), nullptr);
    EXPECT_FALSE(image.Covers(centre));
    Frames(1);
    EXPECT_EQ(engine::PointerSystem::Instance().Pick(centre), nullptr);
    middle.GetTransform().SetParent(&outer.GetTransform());
    EXPECT_EQ(on(), outer.GetComponent<Canvas>());
    Frames(1);
    EXPECT_EQ(engine::PointerSystem::Instance().Pick(centre), &image.GetObject());

    // A copy is on its own canvas, never on the original's.
    outer.GetComponent<Canvas>()->SetEnabled(false);
    // With its only canvas disabled the image is on none, and the copy below is made in this
    // state.
    EXPECT_EQ(on(), nullptr);
    Object& copy = world_->Instantiate(outer, nullptr, false);
    // The path starts below the copy itself, so the root's name is not part of it.
    Object* copied = copy.Find("Middle/Image");
    ASSERT_NE(copied, nullptr);
    // The copy's canvas is disabled as the original's was.
    EXPECT_EQ(Canvas::Of(*copied), nullptr);
    copy.GetComponent<Canvas>()->SetEnabled(true);
    EXPECT_EQ(Canvas::Of(*copied), copy.GetComponent<Canvas>());
    // Enabling the copy's canvas has not reached back to the original.
    EXPECT_EQ(on(), nullptr);
}

TEST_F(Ui, FadeGroupThatDoesNotBlockPassesThePressBeneath) {
    Object& canvas = MakeCanvas();
    engine::Image& back = MakeImage("Back", canvas, {800, 400}, {300, 300});
    auto& button = back.GetObject().AddComponent<engine::Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    // Made after the back image, so it and its veil lie on top and take the first tap.
    UIRect& overlay = MakeRect("Overlay", canvas, {0, 0}, {1920, 1080});
    auto& fade = overlay.GetObject().AddComponent<engine::FadeGroup>();
    engine::Image& veil = MakeImage("Veil", overlay.GetObject(), {0, 0}, {1920, 1080}, {0, 0, 0, 0.5f});
    auto& veilButton = veil.GetObject().AddComponent<engine::Button>();
    int veilClicks = 0;
    veilButton.onClick.AddListener([&] { ++veilClicks; });
    Frames(1);
    Tap({950, 550});
    EXPECT_EQ(veilClicks, 1);
    EXPECT_EQ(clicks, 0);

    fade.blocksRaycasts = false;
    fade.alpha = 0.5f;
    // The same point as before: now the veil's count stands still and the button below gets the
    // click.
    Tap({950, 550});
    EXPECT_EQ(veilClicks, 1);
    EXPECT_EQ(clicks, 1);
    // The group's alpha multiplies the image's own: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(veil.EffectiveColor().a, 0.25f);

    // A group that is not interactable keeps its buttons from clicking.
    back.GetObject().AddComponent<engine::FadeGroup>().interactable = false;
    Tap({950, 550});
    EXPECT_EQ(clicks, 1);
}

// What a scroll test steers. The pointers are set by Make and borrowed from the world, so they are
// good only while its objects live.
struct ScrollScene {
    engine::ScrollView* view;
    UIRect* content;
    engine::Button* button;
    int clicks = 0;
};

class Scroll : public UiFixture {
protected:
    // A 400 x 300 viewport at (200, 200) over a 400 x 1000 column whose top starts at the viewport's top.
    ScrollScene Make() {
        ScrollScene s;
        Object& canvas = MakeCanvas();
        engine::Image& viewport = MakeImage("Viewport", canvas, {200, 200}, {400, 300});
        viewport.GetObject().AddComponent<engine::Mask>();
        s.view = &viewport.GetObject().AddComponent<engine::ScrollView>();
        // On screen the content runs from y -500 to 500, the viewport from 200 to 500, which
        // leaves 700 pixels to scroll.
        engine::Image& content = MakeImage("Content", viewport.GetObject(), {0, 300 - 1000}, {400, 1000});
        s.content = content.GetObject().GetComponent<UIRect>();
        s.view->content = engine::Handle<UIRect>(s.content);
        // On screen x 300 to 500 and y 300 to 450, fully in view before any scrolling.
        engine::Image& item = MakeImage("Item", content.GetObject(), {100, 800}, {200, 150});
        s.button = &item.GetObject().AddComponent<engine::Button>();
        // Lets the layout place everything, so that the first press meets rects that are in place.
        Frames(1);
        return s;
    }
};

TEST_F(Scroll, InertiaDecaysAndAnElasticEdgeSpringsBack) {
    ScrollScene s = Make();
    std::vector<glm::vec2> reported;
    s.view->onValueChanged.AddListener([&](glm::vec2 v) { reported.push_back(v); });
    // 1 is the top and 0 the bottom.
    EXPECT_NEAR(s.view->NormalizedPosition().y, 1, 1e-4f);  // at the top
    // A quick upward fling: the content keeps moving after the finger lifts, ever slower, then stops.
    Drag({400, 250}, {400, 400}, 5);
    // Taken as the finger lifts, so any further movement comes from inertia alone.
    const float released = s.content->Rect().min.y;
    float speed = s.view->Velocity().y;
    EXPECT_GT(speed, 0);
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        // Equality is allowed, since a speed that has reached zero stays there.
        EXPECT_LE(s.view->Velocity().y, speed);
        speed = s.view->Velocity().y;
    }
    EXPECT_GT(s.content->Rect().min.y, released);
    Frames(600);
    // Exactly zero: the movement ends, it does not merely fade.
    EXPECT_EQ(s.view->Velocity().y, 0);
    EXPECT_FALSE(reported.empty());
    // Scrolled away from the top, so the last report is below 1.
    EXPECT_LT(reported.back().y, 1);

    // Pulled down past the top edge, the content follows less than the finger and springs back once let go.
    s.view->SetNormalizedPosition({0, 1});
    // The finger stays down, so that the overshoot can be read before it springs back.
    Drag({400, 300}, {400, 100}, 4, false);
    const float past = s.view->Overshoot().y;
    EXPECT_LT(past, 0);
    // The finger moved 200 down; a smaller overshoot shows the resistance. It is negative when the
    // content hangs below the top edge.
    EXPECT_GT(past, -200);
    engine::Input::Instance().Release(0, {400, 100});
    Frames(120);
    EXPECT_NEAR(s.view->Overshoot().y, 0, 1e-3f);
    EXPECT_NEAR(s.view->NormalizedPosition().y, 1, 1e-3f);
    // Horizontal is off: nothing moved sideways.
    EXPECT_FLOAT_EQ(s.content->Rect().min.x, 200);
}

TEST_F(Scroll, ClampedContentStopsAtTheEdgesUnderTheFingerAndInertia) {
    ScrollScene s = Make();
    s.view->movementType = engine::ScrollMovement::Clamped;
    // Pulled down past the top, it stays at the top; a fling up stops at the bottom without overshooting.
    Drag({400, 300}, {400, 100}, 4, false);
    // Checked while the finger is still down, where elastic movement would show its overshoot.
    EXPECT_FLOAT_EQ(s.view->Overshoot().y, 0);
    EXPECT_NEAR(s.view->NormalizedPosition().y, 1, 1e-4f);
    engine::Input::Instance().Release(0, {400, 100});
    Frames(2);
    // 260 pixels in three frames, a far faster fling than the elastic test's, to drive the content
    // at the bottom edge.
    Drag({400, 220}, {400, 480}, 3);
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        // Tested after every frame, as a brief overshoot could be gone by the end; the assert
        // stops at the first bad frame.
        ASSERT_FLOAT_EQ(s.view->Overshoot().y, 0) << i;
    }
    EXPECT_GE(s.view->NormalizedPosition().y, 0);
    // Set past its end from code, it lands on the edge.
    s.view->SetNormalizedPosition({0, 0});
    EXPECT_NEAR(s.view->NormalizedPosition().y, 0, 1e-4f);
    EXPECT_FLOAT_EQ(s.view->Overshoot().y, 0);
}

TEST_F(Scroll, ADragThatStartsOnAButtonScrollsAndDoesNotClick) {
    ScrollScene s = Make();
    int clicks = 0;
    s.button->onClick.AddListener([&] { ++clicks; });
    const float before = s.content->Rect().min.y;
    Drag({400, 320}, {400, 420}, 4);  // starts on the item, which sits at the top of the viewport
    // The press began on the button, but once it turned into a drag the lift is no click.
    EXPECT_EQ(clicks, 0);
    // Most of the finger's 100 pixels must arrive; the exact share is left open.
    EXPECT_GT(s.content->Rect().min.y, before + 60);
    // A tap is still a click.
    Frames(300);
    // Back at the top, the item spans y 300 to 450 again and the tap below hits its middle.
    s.view->SetNormalizedPosition({0, 1});
    Frames(1);
    Tap({400, 375});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scroll, AMaskedChildOutsideTheViewportIsNotPicked) {
    ScrollScene s = Make();
    // The content runs 700 pixels below the viewport: its lower part is out of view and out of reach.
    EXPECT_EQ(engine::PointerSystem::Instance().Pick({400, 150}), nullptr);
    // Below the item's bottom at 300, so the content itself is hit.
    EXPECT_EQ(engine::PointerSystem::Instance().Pick({400, 250}), &s.content->GetObject());
    // Scrolled into view, the item is picked where it now shows; nested masks intersect.
    Object& inner = world_->CreateObject("InnerMask", &s.content->GetObject().GetTransform());
    auto& innerRect = inner.AddComponent<UIRect>();
    innerRect.anchorMin = innerRect.anchorMax = glm::vec2(0);
    // Measured from the content's lower left at y -500, a middle at 950 and a height of 100 give
    // 400 to 500 on screen.
    innerRect.anchoredPosition = {200, 950};
    innerRect.sizeDelta = {400, 100};
    inner.AddComponent<engine::RectMask>();
    s.button->GetTransform().SetParent(&inner.GetTransform(), false);
    Frames(1);
    const auto clip = engine::Mask::ClipOf(s.button->GetObject());
    // An object under no mask may have no clip, so this is asserted before it is read.
    ASSERT_TRUE(clip);
    // x and y are the clip's lower left corner, z and w its width and height.
    EXPECT_NEAR(clip->y, 400, 1e-3f);  // the inner mask's bottom
    EXPECT_NEAR(clip->w, 100, 1e-3f);  // up to the viewport's top, which is lower than the inner mask's
}

TEST_F(Ui, TogglesInAGroupAndASliderFollowTheFinger) {
    Object& canvas = MakeCanvas();
    auto& group = canvas.AddComponent<engine::ToggleGroup>();
    std::vector<engine::Toggle*> toggles;
    std::vector<Object*> checks;
    for (int i = 0; i < 3; ++i) {
        engine::Image& box = MakeImage("Toggle", canvas, {100.f + 200.f * float(i), 100}, {150, 150});
        auto& t = box.GetObject().AddComponent<engine::Toggle>();
        checks.push_back(&MakeImage("Check", box.GetObject(), {25, 25}, {100, 100}).GetObject());
        t.graphic = engine::Handle<Object>(checks.back());
        t.group = engine::Handle<engine::ToggleGroup>(&group);
        // The second toggle starts on, set straight in the field; its check mark follows once a
        // frame has run.
        t.isOn = i == 1;
        toggles.push_back(&t);
    }
    std::vector<bool> changes;
    toggles[0]->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    Frames(1);
    EXPECT_FALSE(checks[0]->ActiveSelf());
    EXPECT_TRUE(checks[1]->ActiveSelf());
    // The middle of the first box. Turning it on also turns off the one that was on and hides its
    // check.
    Tap({175, 175});
    EXPECT_TRUE(toggles[0]->isOn);
    EXPECT_FALSE(toggles[1]->isOn);
    EXPECT_FALSE(checks[1]->ActiveSelf());
    Tap({175, 175});  // the one on stays on: the group keeps one
    EXPECT_TRUE(toggles[0]->isOn);
    // One report in all: the second tap changed nothing and so reported nothing.
    EXPECT_EQ(changes, std::vector<bool>{true});

    engine::Image& track = MakeImage("Slider", canvas, {1000, 500}, {500, 40});
    auto& slider = track.GetObject().AddComponent<engine::Slider>();
    UIRect& fill = MakeRect("Fill", track.GetObject(), {0, 0}, {0, 0});
    // Anchored to the left edge over the full height with no width; the slider gives it its
    // length.
    fill.anchorMin = glm::vec2(0);
    fill.anchorMax = glm::vec2(0, 1);
    slider.fillRect = engine::Handle<UIRect>(&fill);
    slider.minValue = 0;
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> values;
    slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });
    Frames(1);
    // The track is 500 wide for a range of 10, so 50 pixels are one step: 1100 gives 2 and 1400
    // gives 8.
    Drag({1100, 520}, {1400, 520}, 3);
    EXPECT_EQ(slider.value, 8);
    // The press itself sets the value, before any move.
    EXPECT_EQ(values.front(), 2);
    Frames(1);
    // 0.8 of the track's 500, once the layout has run again.
    EXPECT_NEAR(fill.Rect().size.x, 400, 1e-3f);
    slider.SetValue(25);
    // Clamped to maxValue.
    EXPECT_EQ(slider.value, 10);
    slider.SetValue(std::nanf(""));
    // NaN fails every comparison and would pass through a plain clamp; it ends as the minimum
    // instead.
    EXPECT_EQ(slider.value, 0);
}

TEST_F(Ui, AJoystickComesToTheThumbAndGivesItsPushUpToFullAndNothingOnceLetGo) {
    Object& canvas = MakeCanvas();
    // Fully transparent, yet it still catches the press.
    engine::Image& area = MakeImage("Stick Area", canvas, {0, 0}, {800, 800}, glm::vec4(0));
    auto& stick = area.GetObject().AddComponent<engine::Joystick>();
    auto centred = [&](const char* name, Object& parent, float size) -> UIRect& {
        UIRect& r = *MakeImage(name, parent, {0, 0}, {size, size}).GetObject().GetComponent<engine::UIRect>();
        // Anchored to the parent's middle, so anchoredPosition is the offset from there, and zero
        // means centred.
        r.anchorMin = r.anchorMax = glm::vec2(0.5f);
        r.anchoredPosition = glm::vec2(0);
        return r;
    };
    UIRect& base = centred("Base", area.GetObject(), 300);
    UIRect& knob = centred("Knob", base.GetObject(), 120);
    stick.background = engine::Handle<UIRect>(&base);
    stick.handle = engine::Handle<UIRect>(&knob);
    int presses = 0;
    stick.onPress.AddListener([&presses] { ++presses; });
    Frames(1);
    EXPECT_EQ(&stick, engine::Joystick::Instance());
    EXPECT_FALSE(stick.IsHeld());

    Drag({100, 300}, {400, 300}, 4, false);
    EXPECT_EQ(1, presses)
        << "once as the thumb lands, not as it moves";  // lands near the edge: the base stays whole inside the area
    EXPECT_TRUE(stick.IsHeld());
    // The thumb lands at x 100, but a base of radius 150 must stay inside the area, so its middle
    // goes to 150. The area's middle is 400.
    EXPECT_EQ(glm::vec2(150 - 400, 300 - 400), base.anchoredPosition);
    // The thumb is 400 - 150 = 250 from the middle, beyond the radius of 150, so the push is cut
    // to 1.
    EXPECT_FLOAT_EQ(1, stick.Horizontal()) << "pushed past the rim, it gives its full length";
    EXPECT_FLOAT_EQ(0, stick.Vertical());
    EXPECT_EQ(glm::vec2(150, 0), knob.anchoredPosition) << "the knob stops at the rim";
    engine::Input::Instance().Move(0, {150 + 75, 300 + 75});
    Frames(1);
    // 75 of 150 on each axis, a length of about 0.71, which is under 1 and so is not cut.
    EXPECT_NEAR(0.5f, stick.Horizontal(), 1e-4f);
    EXPECT_NEAR(0.5f, stick.Vertical(), 1e-4f);
    engine::Input::Instance().Move(0, {150 + 6, 300});
    Frames(1);
    // 6 of 150 is a push of 0.04.
    EXPECT_EQ(glm::vec2(0), stick.Direction()) << "a wobble in the dead zone is no push";

    engine::Input::Instance().Release(0, {156, 300});
    Frames(1);
    EXPECT_FALSE(stick.IsHeld());
    EXPECT_EQ(glm::vec2(0), stick.Direction());
    EXPECT_EQ(glm::vec2(0), knob.anchoredPosition);
    EXPECT_EQ(glm::vec2(0), base.anchoredPosition) << "back where it stood";
    area.GetObject().SetActive(false);
    // Instance() gives up a stick that is no longer active, so callers must expect null.
    EXPECT_EQ(nullptr, engine::Joystick::Instance());
}

TEST_F(Ui, ContentBuildsACanvasWithFontsAndBaseFields) {
    const std::filesystem::path noto = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
    if (!std::filesystem::exists(noto)) GTEST_SKIP() << "Noto fonts are missing (Debian package fonts-noto-core)";
    std::filesystem::create_directories(folder_ / "fonts");
    // The file name without its ending is the name the scene uses: fonts/Round.
    std::filesystem::copy_file(noto, folder_ / "fonts" / "Round.ttf");
    File("m/Menu.scene.yaml", R"(
name: Menu
components: {Canvas: {sortOrder: 3}}
children:
  - name: Row
    components:
      UIRect: {anchorMin: [0, 0], anchorMax: [1, 0], pivot: [0.5, 0], sizeDelta: [0, 200]}
      HorizontalLayoutGroup: {spacing: 12, padding: [10, 0, 0, 0], childAlignment: MiddleLeft}
    children:
      - name: Dial
        components:
          UIRect: {sizeDelta: [150, 150]}
          Image: {type: Filled, fillMethod: Radial360, fillAmount: 0.5, color: [1, 0, 0, 1], raycastTarget: false}
      - name: Label
        components:
          UIRect: {sizeDelta: [300, 100]}
          Engine.Text: {text: Hello, font: fonts/Round, fontSize: 40, alignment: MiddleLeft}
)");
    // Has to come before the scene loads, as the label names a font that is looked up among the
    // content.
    engine::AddFontKind(Content(), folder_.string());
    ASSERT_TRUE(world_->LoadSceneNow("Menu", engine::LoadMode::Single));
    Frames(1);
    Object* dial = world_->Find("Menu/Row/Dial");
    ASSERT_TRUE(dial);
    auto* image = dial->GetComponent<engine::Image>();
    EXPECT_EQ(image->type, engine::ImageType::Filled);
    EXPECT_FALSE(image->raycastTarget);
    EXPECT_EQ(image->color, glm::vec4(1, 0, 0, 1));
    // Left padding of 10, and 150 centred in the row's height of 200 leaves 25 below.
    ExpectBox(dial->GetComponent<UIRect>()->Rect(), {{10, 25}, {150, 150}});
    auto* label = world_->Find("Menu/Row/Label")->GetComponent<engine::Text>();
    // 10 + 150 + 12 = 172 across, and (200 - 100) / 2 = 50 up.
    ExpectBox(label->GetObject().GetComponent<UIRect>()->Rect(), {{172, 50}, {300, 100}});
    ASSERT_TRUE(label->font);
    const engine::gfx::Texture* rendered = label->Rendered();
    ASSERT_NE(rendered, nullptr);
    // The drawn text is no wider than the label's rect.
    EXPECT_LE(rendered->Width(), 300);
    // Names stay inside the fonts folder.
    std::string error;
    // Refused although the path, once resolved, would lead to a font that exists.
    EXPECT_FALSE(Content().Find<engine::FontAsset>("fonts/../fonts/Round", &error));
    EXPECT_FALSE(Content().Find<engine::FontAsset>("fonts/Missing", &error));
    EXPECT_NE(error.find("Missing"), std::string::npos);
}

// Faces cost a few hundred KiB each: one that no scene asks for any more is closed, and opens again when wanted.
TEST(FontFaces, AnIdleFaceClosesOneSceneChangeAfterItsLastUse) {
    engine::FontAsset font(std::filesystem::path(GILVO_ASSETS_DIR) / "fonts/Fredoka-Bold.ttf");
    // Held to the end of the test, so its address cannot be given to the face opened later and the
    // comparison of the two means something.
    auto small = font.At(20);
    ASSERT_TRUE(small);
    const auto large = font.At(40);
    ASSERT_EQ(2u, font.OpenFaces());
    // A face is closed when it has not been asked for since the previous call; both were, so both
    // stay.
    engine::FontAsset::ReleaseIdleFaces();  // the scene that drew both has only just gone
    EXPECT_EQ(2u, font.OpenFaces());
    EXPECT_EQ(large, font.At(40));  // the next scene draws the large text only
    // Only size 40 was asked for since the last call, so size 20 is dropped from the asset.
    engine::FontAsset::ReleaseIdleFaces();
    EXPECT_EQ(1u, font.OpenFaces());
    EXPECT_EQ(large, font.At(40));
    // A text drawn before keeps what it holds; asked for again, the size opens anew.
    EXPECT_TRUE(engine::gfx::RenderText(*small, "Pizza", {}));
    // Opens a new face, since the asset let go of the old one even though the test still holds it.
    auto again = font.At(20);
    ASSERT_TRUE(again);
    EXPECT_NE(small, again);
    EXPECT_EQ(2u, font.OpenFaces());
}

}  // namespace
}  // namespace uitest
}  // namespace enginetest
