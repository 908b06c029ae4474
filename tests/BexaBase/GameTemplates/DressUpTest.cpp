// The dress-up game: stands that wait out of view and come in one after another, a garment that only its own drop
// area takes, and one completion after the last stand has gone.

#include <gmock/gmock.h>

#include "../GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/DressUp/DressUpGameManager.h"
#include "BexaBase/GameTemplates/DressUp/Register.h"

namespace kittest {
namespace dressuptest {
namespace {

using namespace BexaBase::GameTemplates::DressUp;

// SetUp builds a complete game under a switched-off root: stands on the right, drop places on the
// left and a hidden worn garment for each place. The manager gets all its references before the
// root is switched on. The single test then plays the game through with a simulated finger, and an
// accepted drop shows the worn garment, fires its event and brings the next garment. The events
// write into one shared list of notes, so a single string shows both what happened and in which
// order.
class DressUp : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Register();
        engine::Object& root = world_->CreateObject("Dress Up");
        root.SetActive(false);
        auto& m = root.AddComponent<DressUpGameManager>();
        manager_ = &m;
        auto stand = [&](const char* name, glm::vec3 at, int children) {
            engine::Object& o = world_->CreateObject(name, &root.GetTransform());
            o.GetTransform().SetPosition(at);
            // Hooks hang 1.5 apart below the stand, so the hanger's two are at 0 and -1.5. Four
            // garments share three stands, so one stand has to serve twice.
            for (int i = 0; i < children; ++i)
                world_->CreateObject("Hook " + std::to_string(i), &o.GetTransform())
                    .GetTransform()
                    .SetLocalPosition({0, -1.5f * float(i), 0});
            return engine::Handle<engine::Transform>(&o.GetTransform());
        };
        m._clothStand = stand("Cloth Stand", {3, 2, 0}, 1);
        m._hanger = stand("Hanger", {3, 1, 0}, 2);
        m._shoeRack = stand("Shoe Rack", {3, -3, 0}, 1);
        const char* garments[] = {"Hat", "Top", "Bottom", "Shoes"};
        for (int i = 0; i < 4; ++i) {
            engine::Object& spot = world_->CreateObject(std::string(garments[i]) + " Spot", &root.GetTransform());
            // The places form a column at y = 2.5, 0.7, -1.1 and -2.9, far enough apart for a drop
            // on one to miss the others.
            spot.GetTransform().SetPosition({-3, 2.5f - 1.8f * float(i), 0});
            spots_.push_back(&spot.GetTransform());
            engine::Object& worn = world_->CreateObject(std::string(garments[i]) + " Worn", &root.GetTransform());
            worn.SetActive(false);
            worn_.push_back(&worn);
        }
        m._hatPosition = engine::Handle<engine::Transform>(spots_[0]);
        m._topPosition = engine::Handle<engine::Transform>(spots_[1]);
        m._bottomPosition = engine::Handle<engine::Transform>(spots_[2]);
        m._shoesPosition = engine::Handle<engine::Transform>(spots_[3]);
        m._hatParts = {engine::Handle<engine::Object>(worn_[0])};
        m._topParts = {engine::Handle<engine::Object>(worn_[1])};
        m._bottomParts = {engine::Handle<engine::Object>(worn_[2])};
        m._shoesParts = {engine::Handle<engine::Object>(worn_[3])};
        m._hatIcon = m._topIcon = m._bottomIcon = m._shoesIcon = square_;
        // The test's waits are worked out from this delay, so changing it means changing them too.
        m._topDelay = 0.5f;
        // A waiting stand is this far from where it was built: the cloth stand and the rack at x =
        // 3 + 9 = 12, the hanger upwards at y = 1 + 9 = 10.
        m._slideDistance = 9;
        m.OnHatPlaced.AddListener(notes_.Note("hat"));
        m.OnTopPlaced.AddListener(notes_.Note("top"));
        m.OnBottomPlaced.AddListener(notes_.Note("bottom"));
        m.OnShoesPlaced.AddListener(notes_.Note("shoes"));
        m.OnGameComplete.AddListener(notes_.Note("complete"));
        root.SetActive(true);
        Frames(2);
    }
    float X(const char* stand) { return world_->Find("Dress Up/" + std::string(stand))->GetTransform().Position().x; }
    float Y(const char* stand) { return world_->Find("Dress Up/" + std::string(stand))->GetTransform().Position().y; }
    // The answer is null while that garment has no icon. Icons come and go with the steps, so the
    // test looks them up again for every drag instead of keeping a pointer.
    engine::Transform* Icon(const std::string& tag) {
        engine::Object* o = world_->Find(tag + " Draggable");
        return o ? &o->GetTransform() : nullptr;
    }

    DressUpGameManager* manager_ = nullptr;
    std::vector<engine::Transform*> spots_;
    std::vector<engine::Object*> worn_;
    Notes notes_;
};

TEST_F(DressUp, FourStandsInTurnEachGarmentOnlyOnItsOwnPlace) {
    EXPECT_FLOAT_EQ(12, X("Cloth Stand")) << "every stand waits out of view";
    EXPECT_FLOAT_EQ(10, Y("Hanger"));
    EXPECT_FLOAT_EQ(12, X("Shoe Rack"));
    manager_->OnGameInit();
    Seconds(0.6);
    EXPECT_NEAR(3, X("Cloth Stand"), 1e-4f) << "the hat stand is in";
    ASSERT_TRUE(Icon("Hat"));
    EXPECT_FALSE(Icon("Top")) << "only the current step's icon exists";

    // Dropped beside the head, the hat goes back to its stand; on its place it is worn.
    Drag(Icon("Hat")->Position(), {0, 0, 0});
    // The icon glides back, and the next drag starts from wherever it is, so it has to be at rest
    // first.
    Seconds(1.2);
    EXPECT_NEAR(3, Icon("Hat")->Position().x, 1e-3f);
    EXPECT_FALSE(worn_[0]->ActiveSelf());
    Drag(Icon("Hat")->Position(), spots_[0]->Position());
    EXPECT_TRUE(worn_[0]->ActiveSelf());
    EXPECT_EQ("hat", notes_.Joined());
    EXPECT_FALSE(world_->Find("Hat Draggable")) << "the dropped icon is hidden";

    // The hanger comes only once the hat stand is out (0.5 s) and the top's own delay (0.5 s) has passed.
    Seconds(0.9);
    EXPECT_NEAR(10, Y("Hanger"), 1e-4f);
    EXPECT_NEAR(12, X("Cloth Stand"), 1e-4f);
    // This brings the time since the drop to 1.6 s: half a second for the hat stand to leave, half
    // for the delay and half for the hanger to slide in, with a little to spare.
    Seconds(0.7);
    EXPECT_NEAR(1, Y("Hanger"), 1e-3f);

    // The top on the hat's place is refused by its tag.
    Drag(Icon("Top")->Position(), spots_[0]->Position());
    Seconds(1.2);
    EXPECT_FALSE(worn_[1]->ActiveSelf());
    EXPECT_EQ("hat", notes_.Joined());
    Drag(Icon("Top")->Position(), spots_[1]->Position());
    // The next icon is used without a null check, so this wait must be long enough for the old
    // stand to leave and the next garment to arrive.
    Seconds(1.2);
    Drag(Icon("Bottom")->Position(), spots_[2]->Position());
    Seconds(1.2);
    Drag(Icon("Shoes")->Position(), spots_[3]->Position());
    EXPECT_EQ("hat top bottom shoes", notes_.Joined()) << "not complete before the rack is out";
    // The last drop only starts the rack on its way out, and completion follows when that half
    // second is over.
    Seconds(0.6);
    EXPECT_EQ("hat top bottom shoes complete", notes_.Joined());
    // The extra two seconds give a second completion time to show up in the notes.
    Seconds(2);
    EXPECT_EQ("hat top bottom shoes complete", notes_.Joined()) << "once";
    for (auto* worn : worn_) EXPECT_TRUE(worn->ActiveSelf());
}

}  // namespace
}  // namespace dressuptest
}  // namespace kittest
