// The sorting farm's parts: a field grows in batches of six, a crop gives its count of pieces a moment apart into
// the hands and its harvest ends with it, the hands pile pieces one above the other, carts fill by code and the
// train reports full once, the loading place keeps its pace, the game deals each field its own group, and the
// farmer's speed share is a number whatever the frame.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "../../engine/EngineFixture.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render3d/MeshRenderer3D.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "games/Families.h"
#include "games/farm_sorting/Collector.h"
#include "games/farm_sorting/CollectorStateManager.h"
#include "games/farm_sorting/DropPoint.h"
#include "games/farm_sorting/ItemField.h"
#include "games/farm_sorting/ItemStateManager.h"
#include "games/farm_sorting/ObjectPool.h"
#include "games/farm_sorting/PlayerControler.h"
#include "games/farm_sorting/PlayerHands.h"
#include "games/farm_sorting/SortingGameManager.h"

namespace enginetest {
namespace farmsortingtest {
namespace {

using namespace SortingGame;
// Length of one frame in seconds: 40 frames make one second, 60 make 1.5 s. The frame counts below
// are fixed, so a change here stretches or shortens those waits too, and the 0.03 tolerances are
// just over one frame.
constexpr double kStep = 0.025;

std::shared_ptr<ItemGroup> Group(const std::string& code, int pieces) {
    auto group = std::make_shared<ItemGroup>();
    group->ClassificationCode = code;
    Item item;
    item.CollectionCount = pieces;
    item.HandsStackDistance = 0.5f;
    item.CartStackDistance = 0.25f;
    group->Items = {item};
    return group;
}

class Farm : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        games::farm_sorting::Register();
        // With a fixed seed the random draws repeat from run to run, so a failure can be
        // reproduced.
        engine::Random::Instance().Seed(3);
        engine::Object& piece = world_->CreateObject("Piece");
        piece.AddComponent<engine::render3d::MeshRenderer3D>();
        piece.AddComponent<ItemObject>();
        // The piece is a template to copy from, so it stays switched off itself.
        piece.SetActive(false);
        piece_ = &piece;
        auto& pool = world_->CreateObject("Pool").AddComponent<ObjectPool>();
        // Thirty copies of the piece under the tag "StackItem". Carry asks for pieces by this same
        // tag, so the two spellings have to agree.
        pool.Pools = {{"StackItem", engine::Handle<engine::Object>(piece), 30}};
        farmer_ = &world_->CreateObject("Farmer");
        farmer_->AddComponent<PlayerControler>();
        hands_ = &farmer_->AddComponent<PlayerHands>();
        hands_->Hands =
            engine::Handle<engine::Transform>(&world_->CreateObject("Hands", &farmer_->GetTransform()).GetTransform());
        // The limit lies between one crop of three pieces and two: after the first crop 3 < 4
        // still lets a second be cut, and after that 6 is over the limit.
        hands_->_holdingLimit = 4;
        Frames(1, kStep);
    }
    /// A field of `crops` crops, each with a plant that grows in 0.1 s and then stands ready.
    ItemField& Field(int crops, glm::vec3 at = glm::vec3(0)) {
        engine::Object& o = world_->CreateObject("Field");
        o.GetTransform().SetPosition(at);
        for (int i = 0; i < crops; ++i) {
            engine::Object& crop = world_->CreateObject("Crop", &o.GetTransform());
            auto& state = crop.AddComponent<ItemStateManager>();
            engine::Object& plant = world_->CreateObject("Plant", &crop.GetTransform());
            plant.AddComponent<engine::render3d::MeshRenderer3D>();
            auto& growth = plant.AddComponent<engine::TweenAnimation>();
            // The plant must not grow by itself; growth begins when the field sows the crop, and
            // the times measured below depend on that.
            growth.autoPlay = false;
            growth.duration = 0.1f;
            // The end of the growth is what makes a crop ready. The listener keeps a reference to
            // the crop's component, so the plant must not outlive it; being the crop's child, it
            // goes when the crop goes.
            growth.onComplete.AddListener([&state] { state.OnGrown(); });
        }
        // The field is added after its crops are in place below it, and a frame passes before a
        // test reads Crops().
        auto& field = o.AddComponent<ItemField>();
        Frames(1, kStep);
        return field;
    }
    /// The farmer walks into the crop.
    void Cut(ItemStateManager& crop) {
        // Calls the trigger by hand, with no physics contact needed. The first cut may have to
        // give the farmer a box collider; later cuts find that one and add no second.
        auto* collider = farmer_->GetComponent<engine::physics3d::Collider>();
        crop.OnTriggerEnter(collider ? *collider : farmer_->AddComponent<engine::physics3d::BoxCollider>());
    }
    engine::Object* piece_ = nullptr;
    engine::Object* farmer_ = nullptr;
    PlayerHands* hands_ = nullptr;
};

TEST_F(Farm, AFieldGrowsSixCropsAtATimeAndACropGivesItsPiecesOneByOneIntoTheHands) {
    // Thirteen is two batches of six and one left over, so both a full batch and a short last one
    // are seen.
    ItemField& field = Field(13);
    // -1 means not yet seen ready. The first frame in which a crop is ready fills in its time, and
    // the check for a negative value keeps later frames from overwriting it.
    std::vector<double> started(13, -1);
    field.SetItemData(Group("orange", 3), 0);
    // Two seconds cover all three batches, the last being due at about 1.1 + 0.3 + 0.3 = 1.7 s.
    for (double t = 0; t < 2.0; t += kStep) {
        Frames(1, kStep);
        for (size_t i = 0; i < 13; ++i)
            if (started[i] < 0 && field.Crops()[i]->IsReady()) started[i] = t;
    }
    // Ready 0.1 s after being sown: the first six at 1 s, the next six 0.3 s later, the last 0.3 s after them.
    EXPECT_NEAR(started[0], started[5], 1e-9);
    EXPECT_NEAR(started[6] - started[5], 0.3, 0.03);
    EXPECT_NEAR(started[12] - started[11], 0.3, 0.03);
    // One second before sowing plus 0.1 s of growth. The loop notes t before advancing it, so a
    // noted time lags the elapsed time by one frame, which the 0.06 allows for.
    EXPECT_NEAR(1.1, started[0], 0.06);

    ItemStateManager& crop = *field.Crops()[0];
    Cut(crop);
    Cut(crop);  // touched again while it is being cut
    // A piece that is in the hands as soon as the crop is touched counts as an arrival at time 0;
    // the loop then adds the later ones, starting from the first frame's end.
    std::vector<double> arrivals(size_t(hands_->Hands->ChildCount()), 0.0);
    for (double t = kStep; t < 1.5; t += kStep) {
        const int before = hands_->Hands->ChildCount();
        Frames(1, kStep);
        if (hands_->Hands->ChildCount() > before) arrivals.push_back(t);
    }
    // Two touches still give three pieces, not six. This has to be an ASSERT, as the next line
    // reads the first two arrivals.
    ASSERT_EQ(3u, arrivals.size()) << "its count of pieces, once";
    // 0.125 s is five frames between one piece and the next.
    EXPECT_NEAR(0.125, arrivals[1] - arrivals[0], 0.03);
    EXPECT_TRUE(crop.IsHarvested());
    ASSERT_EQ(3u, hands_->GetCollectedItems().size());
    for (size_t i = 0; i < 3; ++i) {
        // Heights of 0, 0.5 and 1.0: the index times the hands' distance. The 1.5 s loop above has
        // also given the last piece time to land.
        EXPECT_NEAR(0.5f * float(i), hands_->GetCollectedItems()[i]->LocalPosition().y, 1e-3f) << "one above another";
        EXPECT_EQ("orange", hands_->GetCollectedItems()[i]->GetObject().GetComponent<ItemObject>()->ColorCode());
    }

    // A second crop overfills the hands past the limit; a third, with the hands full, stays ready.
    Cut(*field.Crops()[1]);
    Frames(40, kStep);
    // The limit decides whether a crop may be cut, not how many pieces it then gives: with 3 of 4
    // held the second crop is taken whole, which makes 6.
    EXPECT_EQ(6, hands_->Hands->ChildCount());
    EXPECT_TRUE(hands_->isStackFull());
    Cut(*field.Crops()[2]);
    Frames(20, kStep);
    EXPECT_TRUE(field.Crops()[2]->IsReady());
}

TEST_F(Farm, AHarvestEndsWithItsCropAndACropOfNoPiecesIsSimplyGone) {
    ItemField& field = Field(2);
    field.SetItemData(Group("green", 2), 0);
    // 1.5 s, safely past the 1.1 s at which the first batch is ready.
    Frames(60, kStep);
    ASSERT_TRUE(field.Crops()[0]->IsReady());
    Cut(*field.Crops()[0]);
    Frames(1, kStep);
    // Taking the field away takes its crops with it, in the 0.125 s between the first piece and
    // the second. The `field` reference is dead from here on.
    world_->DestroyImmediate(field.GetObject());
    Frames(20, kStep);
    EXPECT_EQ(1, hands_->Hands->ChildCount()) << "the second piece never came";

    ItemField& bare = Field(1);
    bare.SetItemData(Group("red", 0), 0);
    Frames(60, kStep);
    // With a count of zero there is no piece whose arrival could end the harvest, yet the crop
    // must still reach its harvested state, here within two frames.
    Cut(*bare.Crops()[0]);
    Frames(2, kStep);
    EXPECT_TRUE(bare.Crops()[0]->IsHarvested());
}

// Adds a train of two carts, with two sections each, to the farmer and the pool of Farm. A section
// holds three pieces, so a cart holds six and the train twelve.
class Train : public Farm {
protected:
    void SetUp() override {
        Farm::SetUp();
        engine::Object& o = world_->CreateObject("Train");
        // The train is switched off while its carts are put together and on again below, so it
        // does not run with half-filled lists. SetCarts comes after that.
        o.SetActive(false);
        collector_ = &o.AddComponent<Collector>();
        states_ = &o.AddComponent<CollectorStateManager>();
        states_->_topSpeed = 100;
        for (const char* code : {"orange", "green"}) {
            engine::Object& cart = world_->CreateObject(std::string("Cart ") + code, &o.GetTransform());
            engine::Object& sections = world_->CreateObject("Sections", &cart.GetTransform());
            world_->CreateObject("Front", &sections.GetTransform());
            world_->CreateObject("Back", &sections.GetTransform());
            Container container;
            container.SectionParent = engine::Handle<engine::Transform>(&sections.GetTransform());
            container.Cart = engine::Handle<engine::Transform>(&cart.GetTransform());
            // Both lists get one entry in each pass, so there are as many carts as there are codes
            // to choose from.
            collector_->_containers.push_back(container);
            collector_->_containerSetup.push_back({code, nullptr, {}});
        }
        collector_->OnFull.AddListener([this] { ++full_; });
        o.SetActive(true);
        // The codes are dealt from the end of the list: the first cart takes "orange", the second
        // "green". Given in this reversed order, each cart gets the code in its own name.
        collector_->SetCarts({"green", "orange"});
        Frames(3, kStep);
    }
    /// `n` pieces of `code` on the hands' pile, top last.
    void Carry(const std::string& code, int n) {
        for (int i = 0; i < n; ++i) {
            engine::Object* piece =
                ObjectPool::instance()->SpwanFromPool("StackItem", {0, 0, 0}, glm::quat(1, 0, 0, 0));
            // The copies come from a template that was given no code, so code and cart distance
            // are set here, before the piece is handed over.
            piece->GetComponent<ItemObject>()->SetColorCode(code);
            piece->GetComponent<ItemObject>()->SetCartDistance(0.25f);
            // Goes straight to the pile without a crop, and the limit of four does not hold it
            // back: the tests carry up to eight this way.
            hands_->AddItem(*piece);
            Frames(2, kStep);
        }
        // 1.25 s for the last piece to reach its place on the pile.
        Frames(50, kStep);
    }
    Collector* collector_ = nullptr;
    CollectorStateManager* states_ = nullptr;
    int full_ = 0;
};

TEST_F(Train, PiecesGoIntoTheCartOfTheirCodeInSectionsAndTheTrainIsFullOnce) {
    ASSERT_TRUE(states_->IsLoading());
    EXPECT_EQ("orange", collector_->Containers()[0].GetClassificationCode()) << "the first cart takes the last code";
    // Six pieces fill the cart and the seventh is there to be refused.
    Carry("orange", 7);
    // The top piece is looked up anew in each pass, because a piece that is taken leaves the pile
    // at once, without a frame in between.
    for (int i = 0; i < 6; ++i) collector_->AddItem(hands_->GetCollectedItems().back().Get(), *hands_);
    Frames(30, kStep);
    auto& orange = collector_->Containers()[0];
    EXPECT_TRUE(orange.IsFull());
    EXPECT_EQ(1u, hands_->GetCollectedItems().size());
    // Pieces four to six. The third of them lies at 2 x 0.25 = 0.5, so heights start from zero
    // again in each section.
    const auto& second = orange.GetSections()[1].CollectedItems;
    ASSERT_EQ(3u, second.size());
    EXPECT_NEAR(0.5f, second[2]->LocalPosition().y, 1e-3f) << "piled at 0, d, 2d in the next section";
    collector_->AddItem(hands_->GetCollectedItems().back().Get(), *hands_);
    EXPECT_EQ(1u, hands_->GetCollectedItems().size()) << "a full cart takes no more: the piece stays";
    // One full cart is not a full train; the green one is still empty.
    EXPECT_EQ(0, full_);

    // The refused piece must go first, or it would lie under the next one and spoil the counts of
    // one.
    hands_->PopTop();
    Carry("purple", 1);
    collector_->AddItem(hands_->GetCollectedItems().back().Get(), *hands_);
    EXPECT_EQ(1u, hands_->GetCollectedItems().size()) << "no cart of its colour: it stays on top";
    hands_->PopTop();
    Carry("green", 6);
    for (int i = 0; i < 6; ++i) collector_->AddItem(hands_->GetCollectedItems().back().Get(), *hands_);
    // No frame has passed since the last piece, so the report and the start of the leaving both
    // happen within that sixth call.
    EXPECT_EQ(1, full_);
    EXPECT_TRUE(states_->IsLeaving());
    // The pile is empty now; the heights taken off must not add up to more than was put on.
    EXPECT_GE(hands_->StackHeight(), 0.f);
    Frames(int(5.5 / kStep), kStep);
    EXPECT_FALSE(collector_->GetObject().ActiveSelf()) << "gone after standing and driving off";
    EXPECT_EQ(1, full_);
    EXPECT_FALSE(collector_->Containers()[0].IsFull()) << "emptied for another run";
}

TEST_F(Train, TheLoadingPlaceMovesOnePieceATenthOfASecondOnlyToALoadingTrain) {
    // The game sends a copy of the train down the track from the pool; the loading place serves whichever it names.
    auto& pool = world_->CreateObject("Game Pool").AddComponent<ObjectPool>();
    // From here the train is the template that the new pool copies, so the copy has to be looked
    // up through the game; states_ still belongs to the template.
    collector_->GetObject().SetActive(false);
    pool.Pools = {{"StackItem", engine::Handle<engine::Object>(*piece_), 10},
                  {"Collector", engine::Handle<engine::Object>(collector_->GetObject()), 1}};
    auto& game = world_->CreateObject("Game").AddComponent<SortingGameManager>();
    game._CollectorSpwanLocation = engine::Handle<engine::Transform>(&world_->CreateObject("From").GetTransform());
    engine::Object& to = world_->CreateObject("To");
    to.GetTransform().SetPosition({20, 0, 0});
    game._CollectorLoadPoint = engine::Handle<engine::Transform>(&to.GetTransform());
    auto& drop = world_->CreateObject("Zone").AddComponent<DropPoint>();
    // The loading place learns of a train only through this event, so until the game sends one it
    // has nothing to load.
    game.OnNewCollectorSpwan.AddListener([&drop] { drop.SetCollector(); });
    auto& farmerCollider = farmer_->AddComponent<engine::physics3d::BoxCollider>();
    Frames(1, kStep);
    // Eight is more than the five pieces that may move below, so the hands do not run empty and
    // hide the pace.
    Carry("orange", 8);
    const auto stay = [&](double seconds) {
        // The tiny margin absorbs rounding in the sum of steps: half a second stays at 20 passes
        // even if t comes out just under 0.5.
        for (double t = 0; t < seconds - 1e-9; t += kStep) {
            drop.OnTriggerStay(farmerCollider);
            Frames(1, kStep);
        }
    };
    stay(0.5);
    EXPECT_EQ(8u, hands_->GetCollectedItems().size()) << "no train named yet";

    game.SpwanCollector({"orange"});
    stay(2.05);
    ASSERT_TRUE(game.GetCurrentCollector());
    auto* states = game.GetCurrentCollector()->GetObject().GetComponent<CollectorStateManager>();
    EXPECT_FALSE(states->IsLoading()) << "still on its way";
    EXPECT_EQ(8u, hands_->GetCollectedItems().size()) << "nothing goes to a train that is not loading";
    while (!states->IsLoading()) stay(kStep);
    // Twenty trigger calls, but a piece goes only each 0.1 s, which is every fourth call. Four or
    // five may move, depending on where in that interval the loading began.
    stay(0.5);
    const size_t moved = 8 - hands_->GetCollectedItems().size();
    EXPECT_GE(moved, 4u) << "one piece every tenth of a second";
    EXPECT_LE(moved, 5u);
}

TEST_F(Farm, TheGameDealsEachFieldAGroupOfItsOwnAndTheSpeedShareIsAlwaysANumber) {
    auto& game = world_->CreateObject("Game").AddComponent<SortingGameManager>();
    // More groups than fields, so each field can have one of its own. A set drops repeats, so a
    // size of three below means three different codes.
    for (const char* code : {"a", "b", "c", "d", "e"}) game._items.push_back(Group(code, 1));
    for (int i = 0; i < 3; ++i) game._fields.emplace_back(&Field(1));
    game.SetGame();
    std::set<std::string> dealt;
    for (auto& field : game._fields) dealt.insert(field->Group()->ClassificationCode);
    EXPECT_EQ(3u, dealt.size());

    // Distance and time are both zero here, and a plain division would give 0 / 0, which is not a
    // number.
    EXPECT_EQ(0.f, PlayerControler::SpeedFraction(0, 0, 5)) << "a frame of no time";
    EXPECT_EQ(0.f, PlayerControler::SpeedFraction(1, 0.1f, 0)) << "a farmer with no speed";
    // Distance, time, full speed: 0.25 / (0.1 x 5) = 0.5.
    EXPECT_FLOAT_EQ(0.5f, PlayerControler::SpeedFraction(0.25f, 0.1f, 5));
    // 3 / (0.1 x 5) would be 6; the share is capped at 1.
    EXPECT_EQ(1.f, PlayerControler::SpeedFraction(3, 0.1f, 5));
}

}  // namespace
}  // namespace farmsortingtest
}  // namespace enginetest
