// A snapping list comes to rest with the nearest item centred, or the next one after a flick.

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/ScrollView.h"

namespace enginetest {
namespace scrollsnaptest {
namespace {

class Snap : public UiFixture {
protected:
    // A 400 x 300 viewport at (200, 200) over a row of eight 200-wide items.
    void SetUp() override {
        UiFixture::SetUp();
        engine::Object& canvas = MakeCanvas();
        engine::Image& viewport = MakeImage("Viewport", canvas, {200, 200}, {400, 300});
        viewport.GetObject().AddComponent<engine::Mask>();
        view_ = &viewport.GetObject().AddComponent<engine::ScrollView>();
        view_->horizontal = true;
        view_->vertical = false;
        engine::Image& content = MakeImage("Content", viewport.GetObject(), {0, 0}, {1600, 300});
        content_ = content.GetObject().GetComponent<engine::UIRect>();
        view_->content = engine::Handle<engine::UIRect>(content_);
        for (int i = 0; i < 8; ++i) MakeImage("Item", content.GetObject(), {i * 200.f, 0}, {200, 300});
        snap_ = &viewport.GetObject().AddComponent<engine::ScrollSnap>();
        snap_->onItemChanged.AddListener([this](int i) { changes_.push_back(i); });
        Frames(1);
    }
    // How far the target item's middle is from the viewport's.
    float Offset(int item) const {
        const auto items = content_->GetTransform().ChildObjects();
        return items[size_t(item)]->GetComponent<engine::UIRect>()->Rect().Center().x - 400;
    }
    engine::ScrollView* view_ = nullptr;
    engine::ScrollSnap* snap_ = nullptr;
    engine::UIRect* content_ = nullptr;
    std::vector<int> changes_;
};

TEST_F(Snap, SettlesOnTheNearestItemAndAfterAFlickOnTheNext) {
    // A slow drag of 330 pixels to the left: item 2's middle (500 at rest) ends nearest the view's middle.
    Drag({500, 350}, {170, 350}, 120);
    Frames(120);
    EXPECT_FALSE(snap_->Settling());
    EXPECT_EQ(2, snap_->Target());
    EXPECT_NEAR(0, Offset(2), 0.5f);
    EXPECT_EQ(std::vector<int>{2}, changes_);

    // A quick short flick moves on by one, though the nearest item is still the same.
    Drag({400, 350}, {310, 350}, 3);
    Frames(120);
    EXPECT_EQ(3, snap_->Target());
    EXPECT_NEAR(0, Offset(3), 0.5f);

    // Items at the ends come as near as the content's edges allow, and stay there.
    snap_->SnapTo(99);
    Frames(120);
    EXPECT_EQ(7, snap_->Target());
    EXPECT_NEAR(1, view_->NormalizedPosition().x, 1e-4f);
    EXPECT_NEAR(0, view_->Overshoot().x, 1e-3f);
    EXPECT_EQ((std::vector<int>{2, 3, 7}), changes_);
}

}  // namespace
}  // namespace scrollsnaptest
}  // namespace enginetest
