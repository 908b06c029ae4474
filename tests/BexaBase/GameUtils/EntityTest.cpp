// Interactive objects get a twin of their collider on the interaction layer; renderer groups set all at once.

#include <gmock/gmock.h>

#include "BexaBase/GameUtils/Entity.h"
#include "BexaBase/GameUtils/SortingLayers.h"
#include "BexaBase/GameUtils/SpriteRendererGroup.h"
#include "KitFixture.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace kittest {
namespace entitytest {
namespace {

using BexaBase::GameUtils::Entity;
using BexaBase::GameUtils::InteractionLayer;
using BexaBase::GameUtils::SpriteRendererGroup;
using namespace engine::physics2d;

// Builds tappable objects and sprite hierarchies in code and checks what their helpers make of
// them. An Entity takes the collider already on its object as the touch collider and keeps a
// second one on a child for overlap tests, so in these tests a collider placed by hand goes on
// before the Entity. The overlap tests run between those second colliders, apart from the physics
// that moves bodies. The last test turns to SpriteRendererGroup, which collects the renderers of a
// hierarchy and passes alpha, order, layer and fades on to them.
class Entities : public KitFixture {};

TEST_F(Entities, TheInteractionColliderCopiesTheShapeOnItsLayerAndTakesTheWorldRotation) {
    // One row per shape: add puts a collider on the object, check looks at the fields only that
    // shape has, and the loop compares what all shapes share.
    struct Case {
        const char* kind;
        // The lambdas spell out this reference as their return type; without it they would deduce
        // a collider by value and not the one on the object.
        std::function<Collider2D&(engine::Object&)> add;
        std::function<void(const Collider2D&)> check;
    };
    const std::vector<Case> cases = {
        {"circle",
         [](engine::Object& o) -> Collider2D& {
             auto& c = o.AddComponent<CircleCollider2D>();
             c.radius = 0.5f;
             c.offset = {0.1f, 0};
             return c;
         },
         [](const Collider2D& c) {
             // The cast gives null if the twin has another shape. ASSERT then leaves only this
             // lambda, and the loop goes on with the next shape.
             auto* circle = dynamic_cast<const CircleCollider2D*>(&c);
             ASSERT_NE(nullptr, circle);
             EXPECT_EQ(0.5f, circle->radius);
         }},
        {"box",
         [](engine::Object& o) -> Collider2D& {
             auto& c = o.AddComponent<BoxCollider2D>();
             c.size = {2, 0.5f};
             c.offset = {0.1f, 0};
             return c;
         },
         [](const Collider2D& c) {
             auto* box = dynamic_cast<const BoxCollider2D*>(&c);
             ASSERT_NE(nullptr, box);
             EXPECT_EQ(glm::vec2(2, 0.5f), box->size);
         }},
        {"polygon",
         [](engine::Object& o) -> Collider2D& {
             auto& c = o.AddComponent<PolygonCollider2D>();
             c.points = {{0, 0}, {1, 0}, {0, 1}};
             c.offset = {0.1f, 0};
             return c;
         },
         [](const Collider2D& c) {
             auto* polygon = dynamic_cast<const PolygonCollider2D*>(&c);
             ASSERT_NE(nullptr, polygon);
             EXPECT_EQ(3u, polygon->points.size());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        engine::Object& o = world_->CreateObject(c.kind);
        // Turned before the Entity is added, so the twin is made on an already rotated object. Its
        // angle must come out as 30, neither lost nor applied twice.
        o.GetTransform().SetEuler({0, 0, 30});
        Collider2D& own = c.add(o);
        own.isTrigger = true;
        auto& entity = o.AddComponent<Entity>();
        // No frame is stepped first: on an active object the twin exists as soon as the Entity has
        // been added.
        Collider2D* twin = entity.GetInteractionCollider();
        ASSERT_NE(nullptr, twin);
        EXPECT_EQ(&own, entity.GetTouchCollider());
        EXPECT_EQ(Entity::InteractionColliderName, twin->GetObject().Name());
        EXPECT_EQ(InteractionLayer::Index, twin->GetObject().Layer());
        EXPECT_EQ(glm::vec2(0.1f, 0), twin->offset);
        EXPECT_FALSE(twin->isTrigger) << "the twin is solid even when the touch collider is a trigger";
        EXPECT_NEAR(30, twin->GetTransform().Euler().z, 1e-3);
        c.check(*twin);
    }
}

TEST_F(Entities, APlacedInteractionColliderIsKeptAndNoSecondIsMade) {
    engine::Object& o = world_->CreateObject("Placed");
    // Inactive until the child exists, so that the Entity finds the placed collider by its name
    // when it starts.
    o.SetActive(false);
    o.AddComponent<BoxCollider2D>();
    engine::Object& child = world_->CreateObject(Entity::InteractionColliderName, &o.GetTransform());
    // A circle, while the object's own collider is a box: a collider copied from the object would
    // have been a box.
    auto& placed = child.AddComponent<CircleCollider2D>();
    auto& entity = o.AddComponent<Entity>();
    o.SetActive(true);
    EXPECT_EQ(&placed, entity.GetInteractionCollider());
    EXPECT_EQ(1, o.GetTransform().ChildCount());
}

TEST_F(Entities, OverlapTestsSeeOnlyOtherEntitiesAndNotWhileTheirCollidersAreOff) {
    auto& a = Make<Entity>("A", {0, 0, 0});
    auto& b = Make<Entity>("B", {0.5f, 0, 0});
    world_->CreateObject("Plain").AddComponent<BoxCollider2D>();  // a scene collider at the same place
    // ASSERT and not EXPECT, since calling front on an empty list below would be undefined.
    ASSERT_EQ(1u, a.OverlappingInteractionColliders().size());
    EXPECT_EQ(b.GetInteractionCollider(), a.OverlappingInteractionColliders().front());
    // Switches both colliders: the twin drops out of A's overlaps, and the touch collider reports
    // itself disabled.
    b.SetColliderActive(false);
    EXPECT_TRUE(a.OverlappingInteractionColliders().empty());
    EXPECT_FALSE(b.GetTouchCollider()->Enabled());
}

TEST_F(Entities, TwinsPushNothing) {
    // A drifting body that is itself tappable, inside a big tappable wall: neither twin is a solid in its way.
    Physics2D::SetGravity({0, 0});
    engine::Object& wall = world_->CreateObject("Wall");
    wall.AddComponent<BoxCollider2D>().size = {20, 8};
    // As a trigger the wall's own collider blocks nothing, which leaves its solid twin as the only
    // thing that could stop the ball.
    wall.GetComponent<BoxCollider2D>()->isTrigger = true;
    wall.AddComponent<Entity>();
    engine::Object& ball = world_->CreateObject("Ball");
    ball.AddComponent<CircleCollider2D>().radius = 0.5f;
    auto& body = ball.AddComponent<Rigidbody2D>();
    ball.AddComponent<Entity>();
    Frames(1);
    // One second at this velocity leads to (1, 0.5), still well inside the 20 by 8 wall. Any push
    // from a twin would show in the position or in the speed.
    body.SetVelocity({1, 0.5f});
    Frames(60);
    EXPECT_NEAR(1.0f, ball.GetTransform().Position().x, 0.05f);
    EXPECT_NEAR(0.5f, ball.GetTransform().Position().y, 0.05f);
    EXPECT_NEAR(1.0f, body.Velocity().x, 1e-3f);
    // Their overlap tests still see each other.
    EXPECT_EQ(1u, ball.GetComponent<Entity>()->OverlappingInteractionColliders().size());
}

TEST_F(Entities, AGroupSetsEveryRendererAndReadsTheFirst) {
    engine::Object& root = world_->CreateObject("Cake");
    // Inactive until both renderers and the group are in place, because populateOnStart collects
    // them on activation; the count is checked without stepping a frame.
    root.SetActive(false);
    auto& top = root.AddComponent<engine::SpriteRenderer>();
    // Red here and blue on the child, so a group that wrote one common colour instead of only the
    // alpha would be noticed.
    top.color = {1, 0, 0, 1};
    auto& icing = world_->CreateObject("Icing", &root.GetTransform()).AddComponent<engine::SpriteRenderer>();
    icing.color = {0, 0, 1, 1};
    auto& sorting = root.AddComponent<engine::SortingGroup>();
    sorting.order = 7;
    auto& group = root.AddComponent<SpriteRendererGroup>();
    group.populateOnStart = true;
    root.SetActive(true);
    ASSERT_EQ(2u, group.spriteRenderers.size());

    group.SetAlpha(0.5f);
    EXPECT_EQ(glm::vec4(1, 0, 0, 0.5f), top.color) << "alpha keeps each renderer's own colour";
    EXPECT_EQ(glm::vec4(0, 0, 1, 0.5f), icing.color);
    // Differs from the sorting group's 7, so a change passed on to that group by mistake could not
    // go unseen.
    group.SetSortingOrder(3);
    EXPECT_EQ(3, icing.order);
    EXPECT_EQ(7, sorting.order) << "the order leaves the sorting group alone";
    group.SetSortingLayer("Foreground");
    EXPECT_EQ(engine::DrawLayer::Foreground, icing.layer);
    EXPECT_EQ(engine::DrawLayer::Foreground, sorting.layer) << "the layer moves the sorting group too";
    EXPECT_EQ("Foreground", group.SortingLayer());

    group.FadeIn(1, 0, 1);
    EXPECT_EQ(0, top.color.a) << "transparent at once";
    EXPECT_EQ(0, icing.color.a);
    // Half way through a fade of one second. The wide bounds leave the exact curve open and ask
    // only that the alpha is on its way.
    Frames(30);
    EXPECT_GT(icing.color.a, 0.2f);
    EXPECT_LT(icing.color.a, 1);
    // Makes 61 frames in all, one more than the second needs, so the fade has surely ended and the
    // alpha must be exactly 1.
    Frames(31);
    EXPECT_EQ(1, icing.color.a);
}

}  // namespace
}  // namespace entitytest
}  // namespace kittest
