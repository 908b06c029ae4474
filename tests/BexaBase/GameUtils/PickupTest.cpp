// A pickup taken by its collector: it hops up (and on, away from the mover, by its leap) as it shrinks, then is
// switched off; anything else passes through it.

#include "BexaBase/GameUtils/Pickup.h"

#include "KitFixture.h"
#include "engine/physics3d/Collider.h"

namespace kittest {
namespace pickuptest {
namespace {

using BexaBase::GameUtils::Pickup;

class PickupTest : public KitFixture {
protected:
    engine::physics3d::BoxCollider& Mover(const char* name, glm::vec3 at) {
        engine::Object& o = world_->CreateObject(name);
        o.GetTransform().SetPosition(at);
        return o.AddComponent<engine::physics3d::BoxCollider>();
    }
    Pickup& Crop(glm::vec3 at, float leap, engine::Object& collector) {
        engine::Object& row = world_->CreateObject("Row");
        row.GetTransform().SetPosition({0, 0, 10});
        row.GetTransform().SetLocalScale(glm::vec3(2));  // the hop and the leap are given in the world's units
        engine::Object& o = world_->CreateObject("Crop", &row.GetTransform());
        o.GetTransform().SetPosition(at);
        auto& pickup = o.AddComponent<Pickup>();
        pickup.collector = engine::Handle<engine::Object>(&collector);
        pickup.leap = leap;
        return pickup;
    }
};

TEST_F(PickupTest, TakenItHopsUpAndOnAwayFromTheMoverAndGoesOthersPassThrough) {
    auto& runner = Mover("Runner", {0, 0, 8});
    auto& stranger = Mover("Stranger", {0, 0, 8});
    struct Case {
        float leap;
        glm::vec3 expected;  // the world point it ends at, from (0, 1.4, 10)
    };
    for (const Case& c : {Case{0, {0, 1.4f + 2 * 1.2f, 10}}, Case{3.5f, {0, 1.4f + 2 * 1.2f, 13.5f}}}) {
        Pickup& crop = Crop({0, 1.4f, 10}, c.leap, runner.GetObject());
        int picked = 0;
        crop.onPicked.AddListener([&] { ++picked; });
        crop.OnTriggerEnter(stranger);
        EXPECT_EQ(0, picked) << "not its collector";
        crop.OnTriggerEnter(runner);
        crop.OnTriggerEnter(runner);
        EXPECT_EQ(1, picked) << "taken once";
        Frames(int(crop.seconds * 60) - 2);
        EXPECT_TRUE(crop.GetObject().ActiveSelf()) << "still on its way";
        Frames(4);
        EXPECT_FALSE(crop.GetObject().ActiveSelf());
        const glm::vec3 end = crop.GetTransform().Position();
        EXPECT_NEAR(c.expected.y, end.y, 1e-3f) << "leap " << c.leap;
        EXPECT_NEAR(c.expected.z, end.z, 1e-3f) << "leap " << c.leap;
        EXPECT_NEAR(0, end.x, 1e-3f);
    }
}

}  // namespace
}  // namespace pickuptest
}  // namespace kittest
