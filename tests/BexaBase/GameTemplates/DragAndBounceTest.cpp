// The bouncing toy: bodies come in at as many places as there are (always the first one authored), a hit counts
// only from a speed of 10, a finger grabs only a body and flings it on release, and the walls stand just outside
// the screen.

#include <gmock/gmock.h>

#include <set>

#include "../GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/DragAndBounce/DragAndBounceGameHandler.h"
#include "BexaBase/GameTemplates/DragAndBounce/DragAndBounceObject.h"
#include "BexaBase/GameTemplates/DragAndBounce/DragTarget.h"
#include "BexaBase/GameTemplates/DragAndBounce/Register.h"
#include "BexaBase/GameTemplates/DragAndBounce/ScreenColliderHandler.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/TargetJoint2D.h"
#include "engine/scene/Object.h"
#include "utilities/ScreenBoundsManager.h"

namespace kittest {
namespace dragandbouncetest {
namespace {

using namespace BexaBase::GameTemplates::DragAndBounce;
using engine::physics2d::Rigidbody2D;

// SetUp builds one template body, and Handler builds a game around it whose StartGame brings in
// copies as children of the game object. Tests fetch those copies through Bodies and act on them
// by setting a velocity, by calling the hit and tap methods, or with a simulated finger. Taps and
// hits come back through the game's events into two counters. The walls are tested by themselves,
// with no game running.
class DragAndBounce : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Register();
        body_ = &world_->CreateObject("Body");
        body_->GetTransform().SetPosition({100, 100, 0});
        // With no gravity, a body keeps the speed a test gives it.
        body_->AddComponent<Rigidbody2D>().gravityScale = 0;
        body_->AddComponent<engine::physics2d::CircleCollider2D>().radius = 0.8f;
        body_->AddComponent<DragTarget>();
        body_->AddComponent<DragAndBounceObject>();
    }
    DragAndBounceGameHandler& Handler(int bodies, int places) {
        engine::Object& o = world_->CreateObject("Toy");
        o.SetActive(false);
        auto& h = o.AddComponent<DragAndBounceGameHandler>();
        // The same template is entered several times, so the length of the list alone sets how
        // many bodies are asked for.
        for (int i = 0; i < bodies; ++i) h.spawnableObjects.emplace_back(body_);
        places_.clear();
        for (int i = 0; i < places; ++i) {
            engine::Object& p = world_->CreateObject("Place " + std::to_string(i));
            // Places run from left to right at x = -5, -2.5, 0, 2.5 and 5, so x alone tells them
            // apart.
            p.GetTransform().SetPosition({float(i) * 2.5f - 5, 0, 0});
            places_.emplace_back(&p.GetTransform());
        }
        h.spawnPositions = places_;
        h.onTapEvent.AddListener([this] { ++taps_; });
        h.onHitEvent.AddListener([this] { ++hits_; });
        o.SetActive(true);
        Frames(1);
        return h;
    }
    // The list is returned by value, so a caller can destroy the bodies while walking through it.
    std::vector<engine::Object*> Bodies(DragAndBounceGameHandler& h) { return h.GetTransform().ChildObjects(); }

    engine::Object* body_ = nullptr;  // the template, out of sight: a body stands as far from its place
    std::vector<engine::Handle<engine::Transform>> places_;
    int taps_ = 0, hits_ = 0;
};

TEST_F(DragAndBounce, BodiesComeInAtAsManyPlacesAsThereAreAlwaysTheFirstOne) {
    // The cases cover spare places, too few places and a lone body. The last is the strictest,
    // because its single body has to take the first place out of four.
    for (auto [bodies, places] : {std::pair{3, 5}, std::pair{5, 2}, std::pair{1, 4}}) {
        auto& h = Handler(bodies, places);
        // The first place is at -5 and the template's own offset is 100, so a body there stands at
        // x = 95.
        const float first = places_[0]->Position().x + 100;
        // The places are shuffled, so one run could pass by luck. A lone body picking freely among
        // four would hit the first one four times running only once in 256.
        for (int run = 0; run < 4; ++run) {
            // Bodies left from the run before would be counted with the new ones.
            for (engine::Object* b : Bodies(h)) world_->DestroyImmediate(*b);
            h.spawnPositions = places_;  // as authored: the game shuffles the list
            h.StartGame();               // a shortage of places brings in fewer bodies, and no fault
            Seconds(0.6);
            const auto made = Bodies(h);
            ASSERT_EQ(size_t(std::min(bodies, places)), made.size()) << bodies << " bodies, " << places << " places";
            // Equal positions collapse in a set, so a matching size proves that no two bodies
            // share a place.
            std::set<float> xs;
            for (engine::Object* b : made) xs.insert(b->GetTransform().Position().x);
            EXPECT_EQ(made.size(), xs.size());  // one to a place
            EXPECT_TRUE(xs.count(first)) << bodies << " bodies, " << places << " places";
            EXPECT_NEAR(1, made[0]->GetTransform().LocalScale().x, 1e-4);  // grown in
        }
        world_->DestroyImmediate(h.GetObject());
    }
}

TEST_F(DragAndBounce, AHitCountsFromASpeedOfTen) {
    auto& h = Handler(1, 1);
    h.StartGame();
    Seconds(0.6);
    auto* body = Bodies(h)[0];
    auto& rb = *body->GetComponent<Rigidbody2D>();
    auto& object = *body->GetComponent<DragAndBounceObject>();
    // Drag would pull the 10 just under the limit during the frame before the hit.
    rb.drag = 0;
    for (float speed : {9.9f, 10.f}) {
        rb.SetVelocity({0, speed});
        Frames(1);
        object.OnHit();
    }
    // Only the second hit counts: 9.9 is too slow, and exactly 10 is enough.
    EXPECT_EQ(1, hits_);
    object.OnTap();
    EXPECT_EQ(1, taps_);
}

TEST_F(DragAndBounce, AFingerGrabsOnlyABodyAndFlingsIt) {
    auto& h = Handler(1, 1);
    h.StartGame();
    Seconds(0.6);
    auto* body = Bodies(h)[0];
    // Bodies come in about a hundred units off, so this one is brought to the middle, within the
    // finger's reach.
    body->GetTransform().SetPosition({0, 0, 0});
    Frames(1);
    auto& drag = *body->GetComponent<DragTarget>();
    int drags = 0;
    drag.onDragEvent.AddListener([&drags] { ++drags; });
    // The collider's radius is 0.8, so a press at (3, 3) is well clear of the body.
    Press({3, 3, 0});  // the empty table
    MoveTo({4, 3, 0});
    Release();
    EXPECT_EQ(0, drags);
    const glm::vec3 start = body->GetTransform().Position();
    Press(start);
    EXPECT_TRUE(drag.Holding());
    MoveTo(start + glm::vec3(3, 0, 0), 6);
    EXPECT_GT(drags, 0);
    Release();
    EXPECT_FALSE(drag.Holding());
    Frames(1);
    // A joint left behind would go on pulling the body to where the finger let go, and it could
    // not fly on.
    EXPECT_EQ(nullptr, body->GetComponent<engine::physics2d::TargetJoint2D>());
    EXPECT_GT(body->GetComponent<Rigidbody2D>()->Velocity().x, 1.f);  // flung on
}

TEST_F(DragAndBounce, TheWallsStandJustOutsideTheScreen) {
    engine::Object& o = world_->CreateObject("Walls");
    auto& walls = o.AddComponent<ScreenColliderHandler>();
    const float x = utilities::ScreenBoundsManager::GetScreenHalfWidth();
    const float y = utilities::ScreenBoundsManager::CameraOrthographicSize();
    using Side = ScreenColliderHandler::Side;
    auto* top = walls.Wall(Side::Top);
    auto* left = walls.Wall(Side::Left);
    ASSERT_TRUE(top && left && walls.Wall(Side::Bottom) && walls.Wall(Side::Right));
    // A wall is 4 thick and its middle lies 2 beyond the edge, so its inner face meets the edge of
    // the screen exactly.
    EXPECT_FLOAT_EQ(y + 2, top->GetTransform().Position().y);
    EXPECT_EQ(glm::vec2(2 * x, 4), top->size);
    EXPECT_FLOAT_EQ(-(x + 2), left->GetTransform().Position().x);
    // The side walls reach 4 past the screen at both ends, as far as the top and bottom walls are
    // thick, which closes the corners.
    EXPECT_EQ(glm::vec2(4, 2 * y + 8), left->size);
    // The distance is signed along the axis: -1 takes the left wall further left, from -(x + 2) to
    // -(x + 3).
    walls.MoveCollider(Side::Left, -1);
    EXPECT_FLOAT_EQ(-(x + 3), left->GetTransform().Position().x);
}

}  // namespace
}  // namespace dragandbouncetest
}  // namespace kittest
