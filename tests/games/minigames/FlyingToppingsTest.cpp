// The flying-topping game: one wave's throws, point by point and kind by kind, the five toppings a wave takes, the
// pizza's trip away and back before the next wave, one handler a scene; and the small parts of its scene.

#include <gtest/gtest.h>

#include "../../BexaBase/GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/PathTapping/Register.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "games/Families.h"
#include "games/minigames/ObjectFlyingGameHandler.h"
#include "games/minigames/PizzaSlicer.h"
#include "games/minigames/ToppingSceneParts.h"

namespace kittest {
namespace flyingtoppingstest {
namespace {

using namespace MiniGames;

// Times the waves of thrown toppings, taps them onto the pizza and follows the pizza's trip
// between waves. Handler builds the scene and SpawnPizzaUPward starts the throwing; from then on
// the tests advance the clock and look at the pizza's children, where both flying toppings and
// placed slices end up. Handler must run before Thrown, which reads the pizza it creates. The
// handler also keeps a static instance shared by the whole scene, which has its own test.
class FlyingToppings : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        BexaBase::GameTemplates::PathTapping::Register();  // the family builds on the tapping template
        games::minigames::Register();
    }
    /// A thrown topping's template named `name`, leaving a "Slice" on the pizza, out of sight.
    engine::Handle<engine::Object> Kind(const std::string& name) {
        engine::Object& slice = world_->CreateObject("Slice");
        slice.GetTransform().SetPosition({200, 0, 0});
        engine::Object& o = world_->CreateObject(name);
        o.GetTransform().SetPosition({100, 0, 0});
        o.AddComponent<engine::physics2d::Rigidbody2D>().gravityScale =
            0;  // the template stays put, and so copies rise on
        o.AddComponent<engine::physics2d::CircleCollider2D>().radius = 0.6f;
        o.AddComponent<PizzaSlicer>().toppings = engine::Handle<engine::Object>(slice);
        return engine::Handle<engine::Object>(o);
    }
    /// A handler with five spawn points a unit apart under a pizza at the origin, and kinds A and B for each of the
    /// three rows of points.
    ObjectFlyingGameHandler& Handler() {
        pizza_ = &world_->CreateObject("Pizza");
        // The pizza starts at the height it returns to after its trip, so the later checks can
        // compare against the same constant.
        pizza_->GetTransform().SetPosition({0, ObjectFlyingGameHandler::kInY, 0});
        engine::Object& o = world_->CreateObject("Throwing");
        // Inactive until the pizza, points and kinds are set, so the handler does not start with
        // empty lists.
        o.SetActive(false);
        auto& h = o.AddComponent<ObjectFlyingGameHandler>();
        h._pizza = engine::Handle<engine::Object>(pizza_);
        for (int i = 0; i < 5; ++i) {
            engine::Object& point = world_->CreateObject("Point", &o.GetTransform());
            point.GetTransform().SetPosition({float(i), -8, 0});
            h.spawnPos.emplace_back(point.GetTransform());
        }
        for (const char* row : {"Centre", "Middle", "Bottom"}) {
            // A reference to the handler's own list, so the assignment below fills that field and
            // not a copy.
            auto& kinds = std::string(row) == "Centre"   ? h.flyingObjectsCenter
                          : std::string(row) == "Middle" ? h.flyingObjectsMiddel
                                                         : h.flyingObjectsBottom;
            kinds = {Kind(std::string(row) + " A"), Kind(std::string(row) + " B")};
        }
        o.SetActive(true);
        Frames(1);
        return h;
    }
    /// The names of what flies from the pizza now, in the order thrown.
    std::vector<std::string> Thrown() const {
        std::vector<std::string> out;
        // The pizza's children include placed slices as well. Only thrown toppings carry a
        // PizzaSlicer, so that component tells them apart.
        for (engine::Object* o : pizza_->GetTransform().ChildObjects())
            if (o->GetComponent<PizzaSlicer>()) out.push_back(o->Name());
        return out;
    }
    engine::Object* pizza_ = nullptr;
};

TEST_F(FlyingToppings, AWaveThrowsOneKindFromEachPointThenPauses) {
    auto& h = Handler();
    h.SpawnPizzaUPward();
    Frames(1);
    ASSERT_EQ(1u, Thrown().size());
    // The kind is picked at random, so its letter is read from the first throw, "A" from "Centre
    // A(Clone)", and the whole wave is expected to keep it.
    const std::string kind = Thrown()[0].substr(std::string("Centre ").size(), 1);
    Seconds(1.9);
    EXPECT_EQ(1u, Thrown().size()) << "two seconds between the first two throws";
    // Seconds since the start, each 0.1 past a throw due at 2, 3, 4 or 5 s, which leaves room for
    // frame rounding.
    const double times[] = {2.1, 3.1, 4.1, 5.1};
    double at = 1.9;
    for (size_t i = 0; i < 4; ++i) {
        // Seconds takes a span and not a clock time, so the time already spent is subtracted: 2.1
        // - 1.9 = 0.2 for the first step.
        Seconds(times[i] - at);
        at = times[i];
        ASSERT_EQ(i + 2, Thrown().size()) << "at " << at;
    }
    // The five points fall into three rows: the first takes the centre kind, the next two the
    // middle kind and the last two the bottom kind.
    const std::vector<std::string> expected = {"Centre " + kind + "(Clone)", "Middle " + kind + "(Clone)",
                                               "Middle " + kind + "(Clone)", "Bottom " + kind + "(Clone)",
                                               "Bottom " + kind + "(Clone)"};
    EXPECT_EQ(expected, Thrown());
    for (engine::Object* o : pizza_->GetTransform().ChildObjects())
        EXPECT_GT(o->GetComponent<engine::physics2d::Rigidbody2D>()->Velocity().y, 0) << "thrown up";
    // This reaches 7.35 s. The last throw came at 5 s, so the 2.5 s pause ends at 7.5 s; the next
    // step, to 7.7 s, passes it.
    Seconds(2.25);
    EXPECT_EQ(5u, Thrown().size()) << "a pause of 2.5 s";
    Seconds(0.35);
    EXPECT_EQ(6u, Thrown().size()) << "and the next wave";
}

TEST_F(FlyingToppings, FiveToppingsAWaveThenThePizzaGoesAndComesBackWithThem) {
    auto& h = Handler();
    int placed = 0;
    h.onToppingPlaced.AddListener([&] { ++placed; });
    h.SpawnPizzaUPward();
    Seconds(4.1);  // five in the air, at x 0 to 4 on their way up
    auto thrown = pizza_->GetTransform().ChildObjects();
    ASSERT_EQ(4u, thrown.size());
    // The fifth throw is due at 5 s, and this brings the clock to 5.1 s.
    Seconds(1);
    thrown = pizza_->GetTransform().ChildObjects();
    ASSERT_EQ(5u, thrown.size());
    for (engine::Object* o : thrown) {
        // The toppings are stopped in mid-air so that each tap lands where its topping was
        // measured.
        o->GetComponent<engine::physics2d::Rigidbody2D>()->gravityScale = 0;
        o->GetComponent<engine::physics2d::Rigidbody2D>()->SetVelocity({0, 0});
    }
    // Positions are copied before the first tap, so the tapping loop does not touch toppings that
    // earlier taps have already dealt with.
    std::vector<glm::vec3> places;
    for (engine::Object* o : thrown) places.push_back(o->GetTransform().Position());
    for (const glm::vec3& at : places) {
        Press(at);
        Release();
    }
    EXPECT_EQ(5, h.count);
    EXPECT_EQ(5, placed);
    int slices = 0;
    for (engine::Object* o : pizza_->GetTransform().ChildObjects()) slices += o->Name() == "Slice(Clone)";
    EXPECT_EQ(5, slices);
    // The wave is full: a tap on a sixth is ignored and it stays.
    engine::Object& extra = world_->Instantiate(*h.flyingObjectsCenter[0], &pizza_->GetTransform());
    // Left of the five points at x 0 to 4, so the tap can meet only this topping.
    extra.GetTransform().SetPosition({-3, 0, 0});
    extra.GetComponent<engine::physics2d::Rigidbody2D>()->gravityScale = 0;
    // The new copy gets a frame to start before its speed is cleared, as a speed given at its
    // start would otherwise undo the clearing.
    Frames(1);
    extra.GetComponent<engine::physics2d::Rigidbody2D>()->SetVelocity({0, 0});
    // A handle turns false once its object is destroyed, which a plain reference could not show.
    engine::Handle<engine::Object> sixth(extra);
    // The position is read afresh because the copy may have moved during the frame above.
    Press(extra.GetTransform().Position());
    Release();
    EXPECT_EQ(5, placed);
    EXPECT_TRUE(sixth) << "it stays";
    // The wave's last throw is done: after its pause the pizza changes.
    Seconds(2.6 + 2);
    // The count is back at zero, so the next wave can take five toppings again.
    EXPECT_EQ(0, h.count);
    Seconds(0.5);
    // Caught on the way: the pizza has left its resting height. One second later it is exactly at
    // the far end, and two seconds after that exactly back.
    EXPECT_LT(pizza_->GetTransform().Position().y, ObjectFlyingGameHandler::kInY);
    Seconds(1);
    EXPECT_FLOAT_EQ(ObjectFlyingGameHandler::kOutY, pizza_->GetTransform().Position().y);
    Seconds(2);
    EXPECT_FLOAT_EQ(ObjectFlyingGameHandler::kInY, pizza_->GetTransform().Position().y);
    slices = 0;
    for (engine::Object* o : pizza_->GetTransform().ChildObjects()) slices += o->Name() == "Slice(Clone)";
    EXPECT_EQ(5, slices) << "the toppings stay on the pizza";
    // The ignored sixth topping may still be counted here, so the next throw is measured as a
    // difference and not as a total.
    const size_t before = Thrown().size();
    Seconds(1.2);
    EXPECT_EQ(before + 1, Thrown().size()) << "throwing again 2 s after the return";
}

TEST_F(FlyingToppings, ASecondHandlerRemovesItsOwnObject) {
    auto& first = Handler();
    engine::Object& other = world_->CreateObject("Other");
    other.AddComponent<ObjectFlyingGameHandler>();
    engine::Handle<engine::Object> gone(other);
    // The first handler already holds the static instance, so the newcomer gives way with its
    // whole object and not just its component.
    Frames(1);
    EXPECT_FALSE(gone);
    EXPECT_EQ(&first, ObjectFlyingGameHandler::instance.TryGet());
    world_->Destroy(first.GetObject());
    Frames(1);
    // Destroying the holder leaves the static handle empty instead of pointing at a dead handler.
    EXPECT_FALSE(ObjectFlyingGameHandler::instance);
}

TEST_F(FlyingToppings, TheCatcherTakesWhatFallsInAndTheOtherPartsDoTheirOneThing) {
    engine::Object& catcher = world_->CreateObject("Catcher");
    catcher.GetTransform().SetPosition({0, -10, 0});
    auto& box = catcher.AddComponent<engine::physics2d::BoxCollider2D>();
    box.size = {20, 1};
    // As a trigger the box lets bodies fall into it instead of stopping them. It spans y -10.5 to
    // -9.5, and the ball's lowest point starts at -8.3, so it falls 1.2 units before they meet.
    box.isTrigger = true;
    catcher.AddComponent<ObjectDestroyer>();
    engine::Object& falling = world_->CreateObject("Falling");
    falling.GetTransform().SetPosition({0, -8, 0});
    falling.AddComponent<engine::physics2d::Rigidbody2D>();
    falling.AddComponent<engine::physics2d::CircleCollider2D>().radius = 0.3f;
    engine::Handle<engine::Object> fell(falling);
    Seconds(1);
    EXPECT_FALSE(fell);

    engine::Object& marker = world_->CreateObject("Count");
    marker.GetTransform().SetPosition({3, 4, 5});
    marker.AddComponent<ToppingCount>();
    Frames(1);
    // The count's object moves itself to the origin within its first frame, wherever it was
    // placed.
    EXPECT_EQ(glm::vec3(0), marker.GetTransform().Position());

    engine::Object& panel = world_->CreateObject("Panel");
    // Switched off while the component is added, so that the growth begins with the activation
    // below.
    panel.SetActive(false);
    panel.AddComponent<TestGamePlay>();
    panel.SetActive(true);
    // No frame has run yet: the scale drops to zero during activation itself, so the panel is not
    // seen at full size first.
    EXPECT_EQ(glm::vec3(0), panel.GetTransform().LocalScale());
    Seconds(0.25);
    // Half the size after 0.25 s means about half a second to grow fully; the next check comes at
    // 0.55 s.
    EXPECT_NEAR(0.5f, panel.GetTransform().LocalScale().x, 0.1f);
    Seconds(0.3);
    EXPECT_EQ(glm::vec3(1), panel.GetTransform().LocalScale());
    panel.SetActive(false);
    Seconds(0.6);
    // Switching the panel off leaves its scale at zero, not at the full size it had reached.
    EXPECT_EQ(glm::vec3(0), panel.GetTransform().LocalScale());
}

}  // namespace
}  // namespace flyingtoppingstest
}  // namespace kittest
