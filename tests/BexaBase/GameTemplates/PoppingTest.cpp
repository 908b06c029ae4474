// Popping: every drifter is sent off at a speed in range, a burst fills one star of a row that targets them all,
// one that has slowed is sent off again, and a handler with no drifters says so.

#include <gmock/gmock.h>

#include "../GameUtils/KitFixture.h"
#include "BexaBase/Core/StarProgressPanel.h"
#include "BexaBase/GameTemplates/Popping/PopMovingObject.h"
#include "BexaBase/GameTemplates/Popping/PopMovingObjectsHandler.h"
#include "BexaBase/GameTemplates/Popping/Register.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace kittest {
namespace poppingtest {
namespace {

using namespace BexaBase::GameTemplates::Popping;
using engine::physics2d::Rigidbody2D;

// Sets up a handler with its drifters and a star panel on one object, and bursts drifters by
// tapping where they are at that moment. drifters_ holds plain pointers that dangle once their
// drifter has burst, so a test may use an entry only before tapping it; an engine handle taken
// beforehand tells whether the object is gone.
class Popping : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        RegisterMiniGameTypes();
        Register();
    }
    PopMovingObjectsHandler& Build(int drifters) {
        engine::Object& o = world_->CreateObject("Drifters");
        // Speed range, panel and drifter list are set while the object is inactive. Activation and
        // the frame after it are what send the drifters off and size the star row.
        o.SetActive(false);
        auto& stars = o.AddComponent<StarProgressPanel>();
        auto& handler = o.AddComponent<PopMovingObjectsHandler>();
        handler.minMaxSpeed = {1, 2};
        handler.starProgressPanel = engine::Handle<StarProgressPanel>(&stars);
        for (int i = 0; i < drifters; ++i) {
            // Six drifters start at x = -7.5 to 7.5, three units apart and one unit wide, so a tap
            // lands on one of them only. Gravity is off to keep it from changing the measured
            // speeds.
            auto& drifter = Make<PopMovingObject>(
                "Bubble", {float(i) * 3 - 7.5f, 0, 0},
                [](PopMovingObject& p) { p.GetObject().AddComponent<Rigidbody2D>().gravityScale = 0; }, {1, 1},
                &o.GetTransform());
            handler.movingObjects.emplace_back(&drifter.GetTransform());
            drifters_.push_back(&drifter);
        }
        o.SetActive(true);
        Frames(1);
        return handler;
    }
    void Tap(const PopMovingObject& p) {
        Press(p.GetTransform().Position());
        Release();
    }
    std::vector<PopMovingObject*> drifters_;
};

TEST_F(Popping, EachBurstFillsAStarOfARowThatTargetsThemAll) {
    auto& handler = Build(6);
    auto& stars = *handler.starProgressPanel;
    EXPECT_EQ(6, stars.TargetStars);
    EXPECT_EQ(0, stars.CurrentProgress());
    for (auto* p : drifters_) {
        const float speed = glm::length(p->GetObject().GetComponent<Rigidbody2D>()->Velocity());
        EXPECT_GE(speed, 1.f);
        // The small allowance is for rounding when a random direction is scaled to a speed at the
        // top of the range.
        EXPECT_LE(speed, 2.f + 1e-4f);
    }
    int reached = 0;
    stars.onTargetReached.AddListener([&] { ++reached; });
    for (size_t i = 0; i < drifters_.size(); ++i) {
        // The handle is taken before the tap because the pointer can no longer be asked anything
        // after it.
        engine::Handle<engine::Object> alive(&drifters_[i]->GetObject());
        Tap(*drifters_[i]);
        Frames(1);
        EXPECT_FALSE(alive) << "a burst drifter is gone";
        EXPECT_EQ(int(i) + 1, stars.CurrentProgress());
    }
    EXPECT_EQ(1, reached);
    handler.OnTap();  // its own tap adds a star too; the row stays full
    EXPECT_EQ(6, stars.CurrentProgress());
}

TEST_F(Popping, ADrifterThatHasSlowedSetsOffAgain) {
    auto& handler = Build(1);
    auto& body = *drifters_[0]->GetObject().GetComponent<Rigidbody2D>();
    // A speed of 0.2 is well under the minimum of 1, so the handler has to send the drifter off
    // again within two frames, at a speed inside the range.
    body.SetVelocity({0.2f, 0});
    Frames(2);
    const float speed = glm::length(body.Velocity());
    EXPECT_GE(speed, handler.minMaxSpeed.x);
    EXPECT_LE(speed, handler.minMaxSpeed.y + 1e-4f);
}

TEST_F(Popping, AHandlerWithNoDriftersSaysSo) {
    Build(0);
    EXPECT_THAT(log_, ::testing::HasSubstr("No moving objects assigned"));
}

}  // namespace
}  // namespace poppingtest
}  // namespace kittest
