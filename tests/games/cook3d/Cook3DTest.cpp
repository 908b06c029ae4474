// The cooking games' components on their own: the knife's touch rules and cuts, the conveyor, the dough, the cut
// on the board and the bake.

#include <gtest/gtest.h>

#include "../../engine/EngineFixture.h"
#include "Quibbo/Modules/PopUp/TouchBlockBoolHandler.h"
#include "SceneKit/Register.h"
#include "SceneKit/SceneTag.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Screen.h"
#include "engine/render3d/MeshRenderer3D.h"
#include "games/Families.h"
#include "games/cook3d/ChangePizzaMaterial.h"
#include "games/cook3d/DoughHandler.h"
#include "games/cook3d/PizzaConveyor.h"
#include "games/cook3d/PizzaCutting3D.h"
#include "games/cook3d/PizzaSlicer3D.h"

namespace {

using engine::Object;
using engine::physics3d::BoxCollider;

// The fixture registers the cooking components, runs the touch input at each frame's start, and
// builds the knife, pizzas and trigger zones the tests need. A test puts objects in place, steps
// frames, then moves a collider or touches the screen and checks what was swapped, scaled, spawned
// or removed. Touch input is a single shared instance, so it is reset both before and after each
// test; a finger left down would otherwise reach the next one. Frames last a sixtieth of a second
// unless a test gives its own length.
class CookParts : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SceneKit::Register();
        games::cook3d::Register();
        world_->AddStage(engine::Stage::Input, [] { engine::Input::Instance().BeginFrame(); });
        engine::Input::Instance().Reset();
    }
    void TearDown() override {
        engine::Input::Instance().Reset();
        EngineFixture::TearDown();
    }

    Object& Make(const std::string& name, glm::vec3 at, Object* parent = nullptr) {
        Object& o = world_->CreateObject(name, parent ? &parent->GetTransform() : nullptr);
        // Sets the world position even under a parent, so a look made at its pizza's own position
        // sits at local zero.
        o.GetTransform().SetPosition(at);
        return o;
    }
    /// The knife as the game has it: a kinematic body with its blade's box, resting above the chop height.
    Pizza3D::PizzaSlicer3D& Knife(float restY = 10) {
        Object& knife = Make("Knife", {0, restY, 0});
        // Kinematic, so gravity does not pull the knife down and only its chop moves it.
        knife.AddComponent<engine::physics3d::Rigidbody>().isKinematic = true;
        // The blade is one unit high, so at rest its edge is at 10 - 0.5 = 9.5, well clear of a
        // pizza whose top is at 7.2 + 0.4 = 7.6.
        knife.AddComponent<BoxCollider>().size = {0.3f, 1, 4};
        return knife.AddComponent<Pizza3D::PizzaSlicer3D>();
    }
    /// A pizza on the belt under the knife, whole and cut looks as its children.
    Object& Pizza(const std::string& tag, int looks = 2) {
        Object& pizza = Make("Pizza", {0, 7.2f, 0});
        pizza.AddComponent<BoxCollider>().size = {3, 0.8f, 3};
        pizza.AddComponent<SceneKit::SceneTag>().tag = tag;
        // The order matters: child 0 is the whole look and starts visible, child 1 the cut look
        // and starts hidden. With looks = 1 the cut look is left out.
        for (int i = 0; i < looks; ++i) Make(i == 0 ? "Whole" : "Cut", {0, 7.2f, 0}, &pizza).SetActive(i == 0);
        return pizza;
    }
    /// A finger touching down `fromTop` virtual pixels below the top edge, held for `frames` frames.
    void Touch(float fromTop, int frames = 2) {
        // Screen y grows upward, so a distance from the top is taken off the height.
        engine::Input::Instance().Press(0, {600, engine::Screen::Height() - fromTop});
        Frames(frames);
        engine::Input::Instance().Release(0, {600, engine::Screen::Height() - fromTop});
        Frames(1);
    }
    static bool Active(Object& pizza, int child) {
        // The index must be below the number of looks the pizza was made with; it is not checked.
        return pizza.GetTransform().ChildObjects()[size_t(child)]->ActiveSelf();
    }
};

TEST_F(CookParts, TheKnifeChopsOnlyForANewTouchBelowTheBannerBand) {
    auto& knife = Knife();
    Frames(1);
    struct Case {
        float fromTop;
        bool chops;
    };
    // The edge of the band lies somewhere between 199 and 250 pixels; these cases do not fix it
    // more closely.
    for (const Case c : {Case{150, false}, Case{199, false}, Case{250, true}, Case{1000, true}}) {
        Touch(c.fromTop, 1);
        EXPECT_EQ(knife.IsTweening(), c.chops) << c.fromTop << " px below the top";
        // 40 frames are about 0.67 s, more than a whole chop, so no case starts while the last
        // one's chop is running.
        Frames(40);  // let any chop finish
        EXPECT_FALSE(knife.IsTweening());
    }
}

TEST_F(CookParts, AChopGoesDownToItsHeightAndBackAndIsNeverInterrupted) {
    auto& knife = Knife(10);
    Frames(1);
    engine::Input::Instance().Press(0, {600, 300});
    Frames(1);
    ASSERT_TRUE(knife.IsTweening());
    // With the frame above this makes 12, or 0.2 s.
    Frames(11);  // about 0.2 s: at the bottom
    EXPECT_NEAR(knife.GetTransform().Position().y, Pizza3D::PizzaSlicer3D::kChopY, 0.5f);
    // A held finger and a second finger during the chop start nothing new.
    engine::Input::Instance().Press(1, {700, 300});
    // 27 frames in all, 0.45 s, by which time the knife is back at its rest height.
    Frames(15);
    EXPECT_FALSE(knife.IsTweening());
    EXPECT_FLOAT_EQ(knife.GetTransform().Position().y, 10);
    Frames(20);
    EXPECT_FALSE(knife.IsTweening()) << "a finger still down is not a new touch";
    // Both fingers are lifted and two frames pass, so the touch that follows is a new one.
    engine::Input::Instance().Release(0, {600, 300});
    engine::Input::Instance().Release(1, {700, 300});
    Frames(2);
    Touch(500);
    EXPECT_TRUE(knife.IsTweening()) << "a new touch after the chop chops again";
}

TEST_F(CookParts, ATouchOnATouchBlockingControlDoesNotChop) {
    auto& knife = Knife();
    Object& blocker = Make("Blocker", {0, 0, 0});
    auto& block = blocker.AddComponent<TouchBlockBoolHandler>();
    Frames(1);
    block.setIsOnTouchBlock(true);
    // The same touch is made with the flag on and then off, so nothing but the flag can explain
    // the different result.
    Touch(500);
    EXPECT_FALSE(knife.IsTweening());
    block.setIsOnTouchBlock(false);
    Touch(500);
    EXPECT_TRUE(knife.IsTweening());
}

TEST_F(CookParts, TheKnifeCutsATaggedPizzaItMeetsAndNothingElse) {
    Knife(10);
    Object& tagged = Pizza("Cutter");
    Object& other = Pizza("Plate");
    // Shifted by half a unit, this pizza spans x from -1 to 2 and still lies under the blade at x
    // = 0. The knife meets both, and only the tag decides.
    other.GetTransform().SetPosition({0.5f, 7.2f, 0.5f});
    Frames(2);
    EXPECT_TRUE(Active(tagged, 0));
    Touch(500);
    Frames(30);
    EXPECT_FALSE(Active(tagged, 0));
    EXPECT_TRUE(Active(tagged, 1));
    EXPECT_TRUE(Active(other, 0)) << "only pizzas tagged Cutter are cut";
    EXPECT_FALSE(Active(other, 1));
}

TEST_F(CookParts, APizzaWithoutItsCutLookIsLoggedAndLeftAlone) {
    Knife(10);
    Object& pizza = Pizza("Cutter", 1);
    Frames(2);
    Touch(500);
    Frames(30);
    // The whole look must stay visible; hiding it with nothing to show instead would make the
    // pizza disappear.
    EXPECT_TRUE(Active(pizza, 0));
    EXPECT_NE(log_.find("needs its whole look and its cut look"), std::string::npos) << log_;
}

TEST_F(CookParts, APieceRidesTheBeltToTheEndAndIsRemovedThere) {
    Object& piece = Make("Piece", {0, 7, 0});
    piece.AddComponent<Cook3D::PizzaCutPieces>();
    // The handle can be asked whether the object still exists. The plain reference must not be
    // used once the belt has removed the piece, so its position is read before that.
    engine::Handle<Object> alive(piece);
    Frames(5 * 100, 0.017);  // 8.5 s
    ASSERT_TRUE(alive);
    // At 7 units a second the piece is at 59.5 after 8.5 s. The next 12 frames add 0.2 s and would
    // take it to about 60.9, so its end lies between the two.
    EXPECT_NEAR(piece.GetTransform().Position().x, 7 * 8.5, 0.2);
    Frames(12, 0.017);  // 8.7 s
    EXPECT_FALSE(alive);
}

TEST_F(CookParts, TheSpawnerSendsACopyAtOnceAndEveryTwoSecondsWhereTheTemplateStands) {
    Object& pizza = Make("Template", {-20, 7.5f, 1});
    pizza.AddComponent<SceneKit::SceneTag>().tag = "Cutter";
    Object& spawner = Make("Spawner", {0, 0, 0});
    spawner.AddComponent<Cook3D::PizzaSpawnerOnConveyor>().pizza = {engine::Handle<Object>(pizza)};
    // Counts by the clone's name, because the template carries the same tag and would be counted
    // too.
    auto copies = [&] {
        std::vector<Object*> found;
        for (auto* tag : world_->FindComponents<SceneKit::SceneTag>())
            if (tag->GetObject().Name() == "Template(Clone)") found.push_back(&tag->GetObject());
        return found;
    };
    Frames(1);
    ASSERT_EQ(copies().size(), 1u);
    // The copy appears where the template stands, not at the spawner's origin.
    EXPECT_EQ(copies()[0]->GetTransform().Position(), glm::vec3(-20, 7.5f, 1));
    Frames(125);  // 2.08 s
    EXPECT_EQ(copies().size(), 2u);
    // 246 frames since the start, 4.1 s, so the copy due at 4 s is there.
    Frames(120);
    EXPECT_EQ(copies().size(), 3u);

    // An empty list sends nothing and does not fail.
    Make("Empty", {0, 0, 0}).AddComponent<Cook3D::PizzaSpawnerOnConveyor>();
    Frames(130);
    // The fourth copy is the first spawner's, due at 6 s, with 376 frames or 6.27 s gone by. The
    // empty spawner has added none.
    EXPECT_EQ(copies().size(), 4u);
}

TEST_F(CookParts, TheDoughIsSquashedFlatThenGivesWayToTheBaseEachTimeThePressComes) {
    Object& dough = Make("Dough", {0, 0, 0});
    Object& base = Make("Base", {0, 0, 0});
    // Starts at a scale other than its final one, so reaching kBaseScale shows that the base was
    // really scaled.
    base.GetTransform().SetLocalScale(glm::vec3(0.2f));
    base.SetActive(false);
    Object& zone = Make("Zone", {0, 0.5f, 0});
    auto& bc = zone.AddComponent<BoxCollider>();
    bc.isTrigger = true;
    bc.size = glm::vec3(2);
    // The order is fixed: the dough to squash first, then the base that takes its place.
    zone.AddComponent<Cook3D::DoughHandler>()._pizzas = {engine::Handle<Object>(dough), engine::Handle<Object>(base)};
    // At height 5 the press is clear of the zone, which spans y from -0.5 to 1.5; at height 1 it
    // is inside.
    Object& press = Make("Press", {0, 5, 0});
    press.AddComponent<BoxCollider>().size = {3, 0.3f, 3};
    Frames(2);

    press.GetTransform().SetPosition({0, 1, 0});
    Frames(12);  // 0.2 s into the squash
    EXPECT_TRUE(dough.ActiveSelf());
    EXPECT_GT(dough.GetTransform().LocalScale().x, 1.2f);
    EXPECT_LT(dough.GetTransform().LocalScale().z, 0.6f);
    // 24 frames, 0.4 s, after the press came, the squash is over and the swap has been made.
    Frames(12);
    EXPECT_FALSE(dough.ActiveSelf());
    EXPECT_EQ(dough.GetTransform().LocalScale(), Cook3D::DoughHandler::kSquashedScale);
    EXPECT_TRUE(base.ActiveSelf());
    Frames(40);
    EXPECT_EQ(base.GetTransform().LocalScale(), glm::vec3(Cook3D::DoughHandler::kBaseScale));

    // A second press runs the whole sequence again, from where things are.
    press.GetTransform().SetPosition({0, 5, 0});
    // The press has to be outside for a few frames, so that its return counts as a new entry.
    Frames(3);
    press.GetTransform().SetPosition({0, 1, 0});
    Frames(60);
    EXPECT_FALSE(dough.ActiveSelf());
    EXPECT_EQ(base.GetTransform().LocalScale(), glm::vec3(Cook3D::DoughHandler::kBaseScale));
}

TEST_F(CookParts, TheCutterOverTheBoardSwapsTheWholePizzaForTheCutOne) {
    Object& whole = Make("Whole", {0, 0, 0});
    Object& cut = Make("Cut", {0, 0, 0});
    cut.SetActive(false);
    Object& zone = Make("Zone", {0, 0.5f, 0});
    auto& bc = zone.AddComponent<BoxCollider>();
    bc.isTrigger = true;
    bc.size = glm::vec3(2);
    auto& cutting = zone.AddComponent<Cook3D::PizzaCutting3D>();
    cutting._pizzas = {engine::Handle<Object>(whole), engine::Handle<Object>(cut)};
    // At x = 5 the cutter is outside the zone, which reaches from -1 to 1; moving it to 0.5 brings
    // it in.
    Object& cutter = Make("Cutter", {5, 0.5f, 0});
    cutter.AddComponent<BoxCollider>();
    Frames(2);
    EXPECT_TRUE(whole.ActiveSelf());
    cutter.GetTransform().SetPosition({0.5f, 0.5f, 0});
    Frames(4);
    EXPECT_FALSE(whole.ActiveSelf());
    EXPECT_TRUE(cut.ActiveSelf());

    // Missing looks are a configuration error: logged, nothing changes.
    cutting._pizzas.resize(1);
    cutter.GetTransform().SetPosition({5, 0.5f, 0});
    Frames(2);
    // Hidden by hand while the cutter is away, so a swap made in spite of the short list would
    // show.
    cut.SetActive(false);
    cutter.GetTransform().SetPosition({0.5f, 0.5f, 0});
    Frames(2);
    EXPECT_FALSE(cut.ActiveSelf());
    EXPECT_NE(log_.find("_pizzas needs the whole and the cut pizza"), std::string::npos) << log_;
}

TEST_F(CookParts, BakingGivesThePizzaTheBakedPictureAndKeepsItsShine) {
    Object& pizza = Make("Pizza", {0, 0, 0});
    auto& renderer = pizza.AddComponent<engine::render3d::MeshRenderer3D>();
    engine::render3d::Material raw;
    raw.color = {1, 0.9f, 0.8f, 1};
    raw.specular = 0.18f;
    // The raw and the baked picture are separate objects, so comparing the pointers tells which
    // one the pizza has.
    raw.texture = std::make_shared<engine::Sprite>();
    renderer.SetMaterial(0, raw);
    auto& bake = pizza.AddComponent<Cook3D::ChangePizzaMaterial>();
    bake.bakedPizza.texture = std::make_shared<engine::Sprite>();
    // Black on purpose: if the bake took over the whole material, the pizza's own colour would be
    // lost and the check below would fail.
    bake.bakedPizza.color = {0, 0, 0, 1};
    bake.ChangeMaterial();
    EXPECT_EQ(renderer.MaterialOf(0).texture, bake.bakedPizza.texture);
    EXPECT_EQ(renderer.MaterialOf(0).color, raw.color);
    EXPECT_FLOAT_EQ(renderer.MaterialOf(0).specular, 0.18f);
}

}  // namespace
