// Safe-area panels fitting cut-outs and insets, and the span layout group's columns, on a live world.

#include <gmock/gmock.h>

#include "../engine/EngineFixture.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIRect.h"
#include "utilities/DirectionalSafeArea.h"
#include "utilities/ExtendedSafeArea.h"
#include "utilities/HorizontalSpanLayoutGroup.h"
#include "utilities/SafeArea.h"
#include "utilities/SafeHeightArea.h"
#include "utilities/SafeWidthArea.h"
#include "utilities/Utilities.h"

namespace {

using engine::UIRect;
using ::testing::HasSubstr;
using ::testing::Not;
using utilities::SafeArea;
using utilities::SafeAreaRect;

// The size that TearDown restores. Tests that set no window of their own rely on it, down to the
// w=1280, h=720 in the expected log line.
constexpr glm::ivec2 kDefaultWindow{1280, 720};

/// A canvas scene whose panels carry the safe-area components; the window and safe area are set per test.
class SafeAreas : public enginetest::EngineFixture {
protected:
    // The utilities' component types are registered after the base set-up and before any scene is
    // loaded, since the scenes name them in their YAML.
    void SetUp() override {
        EngineFixture::SetUp();
        utilities::Register();
    }
    // The safe area and window size are static state that would otherwise carry over into the next
    // test, so both are put back before the world is torn down.
    void TearDown() override {
        SafeArea::Reset();
        engine::Screen::SetWindowSize(kDefaultWindow);
        EngineFixture::TearDown();
    }

    /// Loads a scene of a canvas with the given panels (YAML list items) as children.
    void Load(const std::string& panels) {
        File("s/Hud.scene.yaml", "name: Hud\ncomponents: {Canvas: {}}\nchildren:\n" + panels);
        Content();
        std::string error;
        ASSERT_TRUE(world_->LoadSceneNow("Hud", engine::LoadMode::Single, &error)) << error;
    }
    UIRect& Rect(const std::string& name) {
        auto* object = world_->Find("Hud/" + name);
        EXPECT_TRUE(object) << name;
        return *object->GetComponent<UIRect>();
    }
};

// Height, Width and OnlyY start with anchors well inside the parent, such as 0.2 to 0.8 on x, so a
// fitted axis can be told from one that must keep its values.
constexpr const char* kPanels = R"(
  - name: Height
    components: {UIRect: {anchorMin: [0.2, 0.3], anchorMax: [0.8, 0.6]}, SafeHeightArea: {}}
  - name: Width
    components: {UIRect: {anchorMin: [0.2, 0.3], anchorMax: [0.8, 0.6]}, SafeWidthArea: {}}
  - name: Both
    components: {UIRect: {}, ExtendedSafeArea: {}}
  - name: OnlyY
    components: {UIRect: {anchorMin: [0.2, 0.3], anchorMax: [0.8, 0.6]}, ExtendedSafeArea: {safeAreaType: Height}}
  - name: Top
    components: {UIRect: {sizeDelta: [300, 200]}, DirectionalSafeArea: {type: Top}}
  - name: Bottom
    components: {UIRect: {sizeDelta: [300, 200]}, DirectionalSafeArea: {type: Bottom}}
)";

// When the safe area is the whole window, a fitted axis goes to exactly 0 and 1 and the other axis
// keeps its authored anchors. The directional panels have no inset to add and stay at 300 by 200.
TEST_F(SafeAreas, AFullScreenSafeAreaSpansEachFittedAxisAndGrowsNothing) {
    Load(kPanels);
    EXPECT_EQ(glm::vec2(0.2f, 0), Rect("Height").anchorMin);
    EXPECT_EQ(glm::vec2(0.8f, 1), Rect("Height").anchorMax);
    EXPECT_EQ(glm::vec2(0, 0.3f), Rect("Width").anchorMin);
    EXPECT_EQ(glm::vec2(1, 0.6f), Rect("Width").anchorMax);
    EXPECT_EQ(glm::vec2(0), Rect("Both").anchorMin);
    EXPECT_EQ(glm::vec2(1), Rect("Both").anchorMax);
    EXPECT_EQ(glm::vec2(0.2f, 0), Rect("OnlyY").anchorMin);
    EXPECT_EQ(glm::vec2(0.8f, 1), Rect("OnlyY").anchorMax);
    EXPECT_EQ(glm::vec2(300, 200), Rect("Top").sizeDelta);
    EXPECT_THAT(log_, HasSubstr("log New safe area applied to Height: x=0, y=0, w=1280, h=720 on full extents "
                                "w=1280, h=720\n"));
    EXPECT_THAT(log_, Not(HasSubstr("applied to Top"))) << "a directional panel applies silently";
}

// The safe area starts at x = 132 and ends at 132 + 2268 = 2400, so only the left has an inset.
// Matching the width gives 2400 / 1920 = 1.25 window pixels per canvas unit, and 132 / 1.25 =
// 105.6 units are added to the panel's width.
TEST_F(SafeAreas, ALeftCutOutGrowsALeftPanelByTheInsetInCanvasUnits) {
    engine::Screen::SetWindowSize({2400, 1080});
    SafeArea::Set({132, 0, 2268, 1080});
    Load(R"(
  - name: Left
    components:
      UIRect: {sizeDelta: [300, 200]}
      DirectionalSafeArea: {type: Left, referenceResolution: [1920, 1080], matchWidthOrHeight: 0}
  - name: Right
    components: {UIRect: {sizeDelta: [300, 200]}, DirectionalSafeArea: {type: Right}}
)");
    const auto& left = *world_->Find("Hud/Left")->GetComponent<utilities::DirectionalSafeArea>();
    EXPECT_FLOAT_EQ(1.25f, left.Offset());
    EXPECT_FLOAT_EQ(300 + 105.6f, Rect("Left").sizeDelta.x);
    EXPECT_FLOAT_EQ(200, Rect("Left").sizeDelta.y) << "the other axis keeps its size";
    EXPECT_EQ(glm::vec2(300, 200), Rect("Right").sizeDelta) << "no inset on the right";
}

TEST_F(SafeAreas, InsetsAtTopAndBottomFitEachPanelAndAChangeIsAppliedOnTheNextFrame) {
    // The default scaler is the virtual screen: 720 window pixels are 1080 canvas units.
    SafeArea::Set({0, 40, 1280, 600});
    Load(kPanels);
    // The safe area runs from y = 40 to 640, which leaves 80 pixels at the top and 40 at the
    // bottom. At 1.5 units per pixel, Top grows to 320 and Bottom to 260. The anchors need no such
    // scale, being plain fractions of the window height.
    EXPECT_FLOAT_EQ(200 + 80 * 1.5f, Rect("Top").sizeDelta.y);
    EXPECT_FLOAT_EQ(200 + 40 * 1.5f, Rect("Bottom").sizeDelta.y);
    EXPECT_EQ(300, Rect("Top").sizeDelta.x);
    EXPECT_FLOAT_EQ(40.f / 720, Rect("Height").anchorMin.y);
    EXPECT_FLOAT_EQ(640.f / 720, Rect("Height").anchorMax.y);

    // With the insets gone, one frame returns Top to 200 high. Growth is added to the remembered
    // original size, so repeated changes do not pile up.
    SafeArea::Reset();  // turned the other way up, say
    Frames(1);
    EXPECT_EQ(glm::vec2(300, 200), Rect("Top").sizeDelta) << "grown from the size at creation, not again";
    EXPECT_EQ(glm::vec2(0.8f, 1), Rect("Height").anchorMax);
}

// Both panels report once a frame, so three frames give six entries. The value is the bottom inset
// in window pixels, 40, not the 60 canvas units a directional panel would grow by.
TEST_F(SafeAreas, TheBottomMarginIsReportedEveryFrameButAppliedOnlyOnChange) {
    SafeArea::Set({0, 40, 1280, 600});
    Load(kPanels);
    std::vector<float> margins;
    auto record = [&margins](float m) { margins.push_back(m); };
    world_->Find("Hud/Height")->GetComponent<utilities::SafeHeightArea>()->OnBottomMarginChanged = record;
    world_->Find("Hud/Width")->GetComponent<utilities::SafeWidthArea>()->OnBottomMarginChanged = record;
    // Loading has already applied the safe area and logged it. Clearing the log afterwards leaves
    // only what the three unchanged frames add.
    log_.clear();
    Frames(3);
    EXPECT_EQ(std::vector<float>(6, 40), margins);
    EXPECT_THAT(log_, Not(HasSubstr("New safe area applied")));
}

// The missing rectangle is reported with the component's registered name and its object's path,
// and the component then stays idle through the following frames.
TEST_F(SafeAreas, APanelWithoutARectLogsAnErrorAndDoesNothing) {
    Load("  - {name: Bare, components: {ExtendedSafeArea: {}}}\n");
    Frames(2);
    EXPECT_THAT(log_, HasSubstr("error Utilities.ExtendedSafeArea on Hud/Bare: its rectangle component (UIRect) is "
                                "missing"));
    EXPECT_THAT(log_, Not(HasSubstr("New safe area applied")));
}

// In the first case the second item ends at 40 + 10 + 40 = 90, and a third would end at 140, past
// 100. It opens a column at x = 40 + 10 = 50, so its centre is at 70 and the total width 90. In
// the second case the third item would end at 60, past 50, and the new column starts at 80, after
// the widest item.
TEST_F(SafeAreas, TheSpanGroupStartsANewColumnWhenTheNextChildWouldCrossTheBottom) {
    struct Case {
        const char* what;
        float groupHeight, spacing;
        std::vector<glm::vec2> sizes;
        std::vector<glm::vec2> positions;
        float width;
    };
    const std::vector<Case> cases = {
        {"three of 40 in 100 with spacing 10",
         100,
         10,
         {{40, 40}, {40, 40}, {40, 40}},
         {{20, -20}, {20, -70}, {70, -20}},
         90},
        {"a wide child and one under it set the column's width",
         50,
         0,
         {{80, 20}, {20, 20}, {20, 20}},
         {{40, -10}, {10, -30}, {90, -10}},
         100},
    };
    for (const auto& c : cases) {
        auto& group = world_->CreateObject("Group");
        auto& own = group.AddComponent<UIRect>();
        // The width of 500 is only a starting value that the layout must replace with the width
        // its columns use; the height is the limit for each column.
        own.sizeDelta = {500, c.groupHeight};
        std::vector<UIRect*> children;
        for (glm::vec2 size : c.sizes) {
            auto& r = world_->CreateObject("Item", &group.GetTransform()).AddComponent<UIRect>();
            // Anchored to the group's top left corner, so positions count from there, with y
            // negative going down.
            r.anchorMin = r.anchorMax = {0, 1};
            r.sizeDelta = size;
            children.push_back(&r);
        }
        // Added once all the children are in place, and the layout is read only after a frame has
        // passed.
        group.AddComponent<utilities::HorizontalSpanLayoutGroup>().spacing = c.spacing;
        Frames(1);
        for (size_t i = 0; i < children.size(); ++i)
            EXPECT_EQ(c.positions[i], children[i]->anchoredPosition) << c.what << ", child " << i;
        EXPECT_EQ(c.width, own.sizeDelta.x) << c.what;
        // Removed at once and not at a later frame, so the next case starts without this group.
        world_->DestroyImmediate(group);
    }
}

}  // namespace
