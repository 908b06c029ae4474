// A prop beside the play shrinks about its inner edge just enough to stay whole in a narrower view, and grows back.

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/KeepInView.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"

namespace enginetest {
namespace keepinviewtest {
namespace {

// Fixes a 5.76 half-height camera, so the view's half-width is 5.76 times the window's aspect, and
// every expected scale follows from the window size alone.
class KeepInViewTest : public EngineFixture {
protected:
    void SetUp() override {
        // The base set-up must run first because it creates the world that the camera is added to.
        EngineFixture::SetUp();
        engine::Screen::SetWindowSize({1920, 1080});
        camera_ = &world_->CreateObject("Camera").AddComponent<engine::Camera>();
        camera_->orthographicSize = 5.76f;
    }
    void TearDown() override {
        // The window size is static state that outlives the world, so it is set again here for
        // whatever test runs next.
        engine::Screen::SetWindowSize({1280, 720});
        EngineFixture::TearDown();
    }
    // x is the inner edge and width the full-size reach outwards from it: leftwards for a negative
    // x, rightwards for a positive one.
    engine::KeepInView& Prop(float x, float width) {
        engine::Object& o = world_->CreateObject("Prop");
        o.GetTransform().SetPosition({x, 0.16f, 0});
        auto& keep = o.AddComponent<engine::KeepInView>();
        keep.width = width;
        keep.margin = 0.05f;
        return keep;
    }
    engine::Camera* camera_ = nullptr;
};

TEST_F(KeepInViewTest, EachSideShrinksToItsViewsEdgeAndIsFullSizeWhereThereIsRoom) {
    engine::KeepInView& window = Prop(-4.8f, 5.38f);
    engine::KeepInView& shelves = Prop(5.2f, 5.0f);
    struct Case {
        glm::ivec2 size;
        float window, shelves;
    };
    // Expected scale is (half-width - margin - |x|) / width, capped at 1. At 1024x768 the
    // half-width is 7.68, so the window gets (7.68 - 0.05 - 4.8) / 5.38. The first size returns
    // last to show that shrinking still works after growing back.
    for (const Case& c : {Case{{1024, 768}, 2.83f / 5.38f, 2.43f / 5.0f}, Case{{1920, 1080}, 1, 4.99f / 5.0f},
                          Case{{2400, 1080}, 1, 1}, Case{{1024, 768}, 2.83f / 5.38f, 2.43f / 5.0f}}) {
        engine::Screen::SetWindowSize(c.size);
        Frames(1);
        SCOPED_TRACE(c.size.x);
        EXPECT_NEAR(window.GetTransform().LocalScale().x, c.window, 1e-4f);
        EXPECT_NEAR(window.GetTransform().LocalScale().y, c.window, 1e-4f);
        EXPECT_NEAR(shelves.GetTransform().LocalScale().x, c.shelves, 1e-4f);
        // The outer edges stay in view; the inner edges never move.
        const float half = camera_->HalfWidth();
        EXPECT_GE(-4.8f - 5.38f * window.GetTransform().LocalScale().x, -half);
        EXPECT_LE(5.2f + 5.0f * shelves.GetTransform().LocalScale().x, half);
        EXPECT_FLOAT_EQ(window.GetTransform().Position().x, -4.8f);
    }
}

TEST_F(KeepInViewTest, AViewFollowsTheCameraAndNeverShrinksAPropBelowItsLeast) {
    engine::KeepInView& prop = Prop(-4.8f, 5.38f);
    prop.minScale = 0.6f;
    engine::Screen::SetWindowSize({1024, 768});
    Frames(1);
    // Fitting would need 2.83 / 5.38, about 0.53, so the 0.6 floor wins.
    EXPECT_FLOAT_EQ(prop.GetTransform().LocalScale().x, 0.6f);  // the least, though it is cut

    // The floor drops below the fitted scale of about 0.71, so the next check measures the fit
    // itself.
    prop.minScale = 0.4f;
    camera_->GetTransform().SetPosition({-1, 0, -10});  // the view's middle moved towards the prop
    // Refits at once, without stepping a frame.
    prop.Refit();
    EXPECT_NEAR(prop.GetTransform().LocalScale().x, (7.68f - 0.05f - 3.8f) / 5.38f, 1e-4f);
}

}  // namespace
}  // namespace keepinviewtest
}  // namespace enginetest
