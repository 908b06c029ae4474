// The toppings and dress-up scenes' parts on their own: draw orders of what lands on the pizza and of the sauces,
// fresh copies for the bowls, which pizza shows, the count of good drops, switching dragging off and on, and the
// dress-up buttons.

#include <gtest/gtest.h>

#include "../../engine/EngineFixture.h"
#include "BexaBase/GameUtils/Counter.h"
#include "BexaBase/GameUtils/Draggable.h"
#include "BexaBase/GameUtils/Register.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "games/Families.h"
#include "games/decoration/DecorationManagerPizza.h"
#include "games/decoration/DraggableHandler.h"
#include "games/decoration/FeedBackManager.h"
#include "games/decoration/PieceLists.h"
#include "games/decoration/PizzaCreationHandler.h"
#include "games/decoration/PizzaDecorationManager.h"
#include "games/decoration/PizzaDragHandler.h"
#include "games/decoration/PizzaDressUpParts.h"
#include "games/decoration/SelectPizzaOrder.h"
#include "games/decoration/SetSauceLayer.h"
#include "games/decoration/SetSpriteOrders.h"
#include "games/decoration/SetToppingChild.h"
#include "games/decoration/ToppingsCreation.h"

namespace {

using engine::Handle;
using engine::Object;
using engine::SpriteRenderer;

// Builds small scenes by hand from bare objects, without scene files. Both families of components
// are registered first, and a test then runs a frame where a part has to start before it is used.
class DecorationParts : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        BexaBase::GameUtils::Register();
        games::decoration::Register();
        // The chosen order is static and outlives a test. It is set back before and after each
        // one, so that no test starts on the order another left behind.
        SelectPizzaOrder::pizzaOrder = 0;
    }
    void TearDown() override {
        SelectPizzaOrder::pizzaOrder = 0;
        EngineFixture::TearDown();
    }
    // The position is in the world, also under a parent: a mushroom made at (5, -0.5) under a bowl
    // at (5, -1) stands half a unit above the bowl.
    Object& Make(const std::string& name, glm::vec3 at = {0, 0, 0}, Object* parent = nullptr) {
        Object& o = world_->CreateObject(name, parent ? &parent->GetTransform() : nullptr);
        o.GetTransform().SetPosition(at);
        return o;
    }
    // Gives back the renderer, not the object. It has no picture yet, so a picture found on it
    // later was put there by the code under test.
    SpriteRenderer& Sprite(const std::string& name, Object* parent = nullptr) {
        return Make(name, {0, 0, 0}, parent).AddComponent<SpriteRenderer>();
    }
    // A new piece can be dragged from the start; the dragging test counts on this for the piece
    // outside the list.
    BexaBase::GameUtils::Draggable& Piece(const std::string& name, Object* parent) {
        Object& o = Make(name, {0, 0, 0}, parent);
        o.AddComponent<engine::physics2d::CircleCollider2D>();
        return o.AddComponent<BexaBase::GameUtils::Draggable>();
    }
    /// A button showing a picture, as the dress-up panels have them.
    engine::Button& PictureButton(const std::string& name, Object* parent = nullptr) {
        Object& o = Make(name, {0, 0, 0}, parent);
        // A new sprite for each button, so comparing pointers shows whose picture a part has
        // received.
        o.AddComponent<engine::Image>().sprite = std::make_shared<engine::Sprite>();
        return o.AddComponent<engine::Button>();
    }
    static std::shared_ptr<const engine::Sprite> PictureOf(engine::Button& b) {
        return b.GetObject().GetComponent<engine::Image>()->sprite;
    }
    // Finds the text anywhere in the log, so a part of the message is enough.
    bool Logged(const std::string& text) const { return log_.find(text) != std::string::npos; }
};

TEST_F(DecorationParts, EachPieceHandedOverDrawsAboveTheOneBeforeOnTheSelectionLayer) {
    auto& orders = Make("Pizza").AddComponent<SetSpriteOrders>();
    std::vector<SpriteRenderer*> pieces = {&Sprite("Mushroom"), &Sprite("Olive"), &Sprite("Basil")};
    for (auto* piece : pieces) {
        // Put on another layer first, so that ending up on Selection shows the handler moved it.
        piece->layer = engine::DrawLayer::Foreground;
        orders.OnHandleHandle(Handle<engine::Transform>(&piece->GetTransform()));
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(engine::DrawLayer::Selection, pieces[size_t(i)]->layer);
        // The count starts at 6: the mushroom gets 6, the olive 7 and the basil 8.
        EXPECT_EQ(6 + i, pieces[size_t(i)]->order);
    }
    // A piece with no picture of its own is a mistake in the scene: logged, and the count does not move.
    orders.OnHandleHandle(Handle<engine::Transform>(&Make("Bare").GetTransform()));
    EXPECT_TRUE(Logged("the piece has no sprite renderer")) << log_;
    orders.OnHandleHandle(Handle<engine::Transform>(&Sprite("Tomato").GetTransform()));
    // 9 follows the basil's 8. Had the bare piece used up a number, the tomato would be at 10.
    EXPECT_EQ(9, world_->Find("Tomato")->GetComponent<SpriteRenderer>()->order);
}

// One running count serves all the colours, and a choice gives its next number to every renderer
// of that colour. Choosing red, green and red again hands out 3, 4 and 5, so red ends at 5 above
// green at 4.
TEST_F(DecorationParts, TheSauceChosenLastLiesOnTopOfTheOthers) {
    auto& sauces = Make("Pizza").AddComponent<SetSauceLayer>();
    auto &red = Sprite("Red"), &redDrip = Sprite("Red Drip"), &green = Sprite("Green"), &pink = Sprite("Pink");
    sauces.red = {Handle<SpriteRenderer>(&red), Handle<SpriteRenderer>(&redDrip)};
    sauces.green = {Handle<SpriteRenderer>(&green)};
    sauces.pink = {Handle<SpriteRenderer>(&pink)};
    sauces.SauceSortingRed();
    sauces.SauceSortingGreen();
    sauces.SauceSortingRed();
    EXPECT_EQ(5, red.order);
    EXPECT_EQ(5, redDrip.order) << "every renderer of the colour moves together";
    EXPECT_EQ(4, green.order);
    EXPECT_EQ(0, pink.order) << "a sauce not chosen stays where it was";
    sauces.SauceSortingBrown();  // a colour with nothing to draw still counts
    sauces.SauceSortingPink();
    // Brown has an empty list but still took 6, which leaves 7 for pink.
    EXPECT_EQ(7, pink.order);
}

// The two components place their copies differently. PizzaCreationHandler uses the place where the
// topping stood at the start, ToppingsCreation the place of the object it sits on. Both copy the
// same mushroom and put the copy under the bowl.
TEST_F(DecorationParts, FreshCopiesComeBackToTheBowlUnturnedWhereverTheToppingWent) {
    Object& bowl = Make("Bowl", {5, -1, 0});
    Object& pizza = Make("Pizza", {0, -2, 0});
    Object& mushroom = Make("Mushroom", {5, -0.5f, 0}, &bowl);
    mushroom.AddComponent<SpriteRenderer>();
    auto& again = bowl.AddComponent<PizzaCreationHandler>();
    again.Topping = Handle<Object>(&mushroom);
    again.parentPosition = Handle<engine::Transform>(&bowl.GetTransform());
    Object& spot = Make("Spot", {6.5f, -0.4f, 0}, &bowl);
    auto& fresh = spot.AddComponent<ToppingsCreation>();
    fresh.Topping = Handle<Object>(&mushroom);
    fresh.parentPosition = Handle<engine::Transform>(&bowl.GetTransform());
    // This frame must come before the mushroom is moved: in it the handler notes where the topping
    // stands. Without it there would be no starting place at (5, -0.5) to come back to.
    Frames(1);

    // The topping is carried to the pizza and turned there before the bowl fills again.
    mushroom.GetTransform().SetParent(&pizza.GetTransform());
    mushroom.GetTransform().SetPosition({0.7f, -1.6f, 0});
    // The turn of 40 degrees is there to be lost: the copies must come out at 0, although the
    // topping they are copied from is turned.
    mushroom.GetTransform().SetEuler({0, 0, 40});
    again.InstantiatePizza();
    fresh.InstantiateTopping();
    const auto& inBowl = bowl.GetTransform().ChildObjects();
    ASSERT_EQ(3u, inBowl.size());  // the spot, and the two copies after it
    // The mushroom has left the bowl, so the spot is now child 0 and the copies follow in the
    // order of the two calls.
    Object* fromStart = inBowl[1];
    Object* atSpot = inBowl[2];
    EXPECT_EQ("Mushroom(Clone)", fromStart->Name());
    // The first copy is expected where the mushroom began, not at (0.7, -1.6) where it lies now.
    for (auto [copy, at] : {std::pair{fromStart, glm::vec3(5, -0.5f, 0)}, {atSpot, glm::vec3(6.5f, -0.4f, 0)}}) {
        EXPECT_NEAR(0, glm::distance(at, copy->GetTransform().Position()), 1e-5f);
        EXPECT_NEAR(0, copy->GetTransform().Euler().z, 1e-3f);
        EXPECT_TRUE(copy->GetComponent<SpriteRenderer>());
    }
    EXPECT_EQ(&pizza.GetTransform(), mushroom.GetTransform().Parent()) << "the placed topping stays on the pizza";

    // Nothing is assigned to this one, so the call has to end with a message and no copy.
    ToppingsCreation& empty = Make("Empty").AddComponent<ToppingsCreation>();
    empty.InstantiateTopping();
    EXPECT_TRUE(Logged("no topping to copy")) << log_;
}

// Only the parent is listed. Olive lies directly under it and Basil one level deeper, so switching
// has to go down the whole tree; Outside shows that pieces elsewhere are not touched.
TEST_F(DecorationParts, DraggingSwitchesOffAndOnForTheListedPiecesAndTheirActiveChildren) {
    Object& bowls = Make("Bowls");
    auto& olive = Piece("Olive", &bowls);
    Object& shelf = Make("Shelf", {0, 0, 0}, &bowls);
    auto& basil = Piece("Basil", &shelf);
    auto& hidden = Piece("Hidden", &shelf);
    hidden.GetObject().SetActive(false);
    // Set to false beforehand, because DraggableOn would otherwise leave the same value whether it
    // skipped the hidden piece or not.
    hidden.isDraggable = false;
    auto& outside = Piece("Outside", nullptr);
    auto& handler = Make("Game").AddComponent<DraggableHandler>();
    handler._draggableOff = {Handle<Object>(&bowls)};
    // The manager does the same switching with its own copy of the list. It is tried after
    // DraggableOn, when there is something to switch off again.
    auto& manager = handler.GetObject().AddComponent<PizzaDecoration::DecorationManagerPizza>();
    manager._draggableOff = handler._draggableOff;

    handler.DraggableOff();
    EXPECT_FALSE(olive.isDraggable);
    EXPECT_FALSE(basil.isDraggable);
    EXPECT_TRUE(outside.isDraggable);
    handler.DraggableOn();
    EXPECT_TRUE(olive.isDraggable);
    EXPECT_TRUE(basil.isDraggable);
    EXPECT_FALSE(hidden.isDraggable) << "an inactive piece is left as it is";
    manager.PannelDraggableOff();
    EXPECT_FALSE(olive.isDraggable);
    EXPECT_FALSE(basil.isDraggable);
}

// Pizzas and cheeses are paired by index, and the static order picks one of each. Changing the
// order does nothing by itself: the manager reads it in its first frame and again when
// SelectedPizza is called.
TEST_F(DecorationParts, OnlyThePizzaAndCheeseOfTheChosenOrderShow) {
    auto& manager = Make("Game").AddComponent<PizzaDecoration::DecorationManagerPizza>();
    std::vector<Object*> pizzas = {&Make("Margherita"), &Make("Pepperoni")};
    std::vector<Object*> cheeses = {&Make("Mozzarella"), &Make("Cheddar")};
    for (auto* p : pizzas) manager._pizza.emplace_back(p);
    for (auto* c : cheeses) manager._chees.emplace_back(c);
    auto& glow = Make("Glow");
    manager.blueHighlighter = {Handle<Object>(&glow)};
    Frames(1);
    EXPECT_TRUE(pizzas[0]->ActiveSelf());
    EXPECT_FALSE(pizzas[1]->ActiveSelf());
    EXPECT_TRUE(cheeses[0]->ActiveSelf());
    EXPECT_FALSE(cheeses[1]->ActiveSelf());

    SelectPizzaOrder::pizzaOrder = 1;
    manager.SelectedPizza();
    EXPECT_FALSE(pizzas[0]->ActiveSelf());
    EXPECT_TRUE(pizzas[1]->ActiveSelf());
    EXPECT_TRUE(cheeses[1]->ActiveSelf());

    // An order beyond the lists is logged and leaves what shows alone.
    SelectPizzaOrder::pizzaOrder = 2;
    manager.SelectedPizza();
    EXPECT_TRUE(pizzas[1]->ActiveSelf());
    EXPECT_TRUE(Logged("no pizza and cheese for order 2")) << log_;
    manager.PannelHighlighterOff();
    EXPECT_FALSE(glow.ActiveSelf());

    // This manager starts with the order still at 2, and both its pizzas are hidden after the
    // first frame. One comes out when SetPizzaActive is called with a valid order.
    auto& orders = Make("Orders").AddComponent<PizzaDecorationManager>();
    Object& first = Make("First");
    Object& second = Make("Second");
    orders.pizzaOrder = {Handle<Object>(&first), Handle<Object>(&second)};
    Frames(1);
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_FALSE(second.ActiveSelf());
    SelectPizzaOrder::pizzaOrder = 0;
    orders.SetPizzaActive();
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_FALSE(second.ActiveSelf());
}

// Set_Index gives the step by which a good drop raises the counter. With a step of 2, two drops
// make 4, the target, which is reported once: the first drop, at 2, is still short of it.
TEST_F(DecorationParts, GoodDropsCountBySetStepsAndAResetRaisesNothing) {
    Object& game = Make("Game");
    auto& counter = game.AddComponent<BexaBase::GameUtils::Counter>();
    counter.targetValue = 4;
    int reached = 0;
    counter.onTargetReached.AddListener([&](int) { ++reached; });
    auto& feedback = game.AddComponent<FeedBackManager>();
    feedback._counter = Handle<BexaBase::GameUtils::Counter>(&counter);
    feedback.Set_Index(2);
    feedback.CorrectHandler();
    feedback.CorrectHandler();
    EXPECT_EQ(4, counter.currValue);
    EXPECT_EQ(1, reached);
    int increased = 0;
    // Added after the drops, so this listener hears nothing but what the reset raises.
    counter.onValueIncreased.AddListener([&](int) { ++increased; });
    feedback.ResetCounter();
    EXPECT_EQ(0, counter.currValue);
    EXPECT_EQ(0, increased);
}

// The index has to lie within both lists. Index 0 is there for the animation but not for the
// sounds, and that is enough to refuse it.
TEST_F(DecorationParts, APlayAnimationIndexBeyondTheListsIsLoggedAndDoesNothing) {
    auto& handler = Make("Game").AddComponent<DraggableHandler>();
    handler._animation = {"Celebrate"};  // a state but no sound for it
    handler.PlayAnimation();
    EXPECT_TRUE(Logged("no animation and sound at index 0")) << log_;
}

TEST_F(DecorationParts, ToppingsMoveUnderAnotherParentWhereTheyStandAndHandedPiecesGoTwoSecondsLater) {
    Object& toppings = Make("Toppings", {1, 2, 0});
    Object& plate = Make("Plate", {-3, 0, 0});
    // The scale makes the check below mean something. To stay at (1, 2) in the world, the toppings
    // need the local position (2, 1) under a plate at (-3, 0) scaled by 2; keeping the old local
    // position would put them at (-1, 4).
    plate.GetTransform().SetLocalScale({2, 2, 1});
    auto& child = Make("Mover").AddComponent<SetToppingChild>();
    child.toppings = Handle<Object>(&toppings);
    child.SetChild(Handle<engine::Transform>(&plate.GetTransform()));
    EXPECT_EQ(&plate.GetTransform(), toppings.GetTransform().Parent());
    EXPECT_NEAR(0, glm::distance(glm::vec3(1, 2, 0), toppings.GetTransform().Position()), 1e-5f);

    // Kept as a handle, which turns false once the object is destroyed; a plain reference could
    // not be asked.
    Handle<Object> handed(&Make("Handed"));
    auto& drop = Make("Dropper").AddComponent<PizzaDragHandler>();
    drop.OnHandleDestroy(Handle<engine::Transform>(&handed->GetTransform()));
    Frames(110);  // about 1.8 s
    EXPECT_TRUE(handed);
    // At 60 frames a second this makes 130 frames, about 2.2 s, so the two checks lie on either
    // side of the two seconds.
    Frames(20);
    EXPECT_FALSE(handed);
}

// The handlers share one path: take the picture from the clicked button's image and give it to the
// sprite renderer of the listed part. They differ in how many parts they dress and in whether they
// wait to be called or listen to the buttons themselves.
TEST_F(DecorationParts, DressUpButtonsGiveTheirPictureToThePartsOfThePizza) {
    Object& pizza = Make("Pizza");
    auto& hat = Sprite("Hat", &pizza);
    auto &left = Sprite("Left Foot", &pizza), &right = Sprite("Right Foot", &pizza);
    auto& face = Sprite("Face", &pizza);
    // Hidden at first, because choosing an expression has to show the face as well as change its
    // picture.
    face.GetObject().SetActive(false);

    auto& hats = Make("Hats").AddComponent<PizzaDressupButtonHandler>();
    hats.pizzaPart = Handle<Object>(&hat.GetObject());
    auto& crown = PictureButton("Crown");
    hats.OnButtonClicked(Handle<engine::Button>(&crown));
    EXPECT_EQ(PictureOf(crown), hat.sprite);

    auto& shoes = Make("Shoes").AddComponent<SlipperDressUP>();
    // Both feet are listed, and one click has to give the same picture to the two of them.
    shoes.slipper = {Handle<Object>(&left.GetObject()), Handle<Object>(&right.GetObject())};
    auto& boot = PictureButton("Boot");
    shoes.OnButtonClicked(Handle<engine::Button>(&boot));
    EXPECT_EQ(PictureOf(boot), left.sprite);
    EXPECT_EQ(PictureOf(boot), right.sprite);

    // Faces listen to every button below them, those on hidden pages too, from the start.
    Object& faces = Make("Faces");
    auto& expressions = faces.AddComponent<ChangeEmojiExpressionBUttonHandler>();
    expressions.expression = Handle<Object>(&face.GetObject());
    Object& page = Make("Page 2", {0, 0, 0}, &faces);
    auto& wink = PictureButton("Wink", &page);
    // Hidden before the first frame, in which the handler looks for its buttons. A search of
    // active objects alone would miss this one.
    page.SetActive(false);
    Frames(1);
    // The event is raised directly, since a button on a hidden page cannot be pressed. This goes
    // through the handler's own listener, unlike the direct calls above.
    wink.onClick.Raise();
    EXPECT_TRUE(face.GetObject().ActiveSelf());
    EXPECT_EQ(PictureOf(wink), face.sprite);

    // A part with nothing to draw on is a mistake in the scene: logged, nothing else happens.
    hats.pizzaPart = Handle<Object>(&Make("Bare"));
    hats.OnButtonClicked(Handle<engine::Button>(&boot));
    EXPECT_TRUE(Logged("the part to dress has no sprite renderer")) << log_;
    EXPECT_EQ(PictureOf(crown), hat.sprite);

    auto& panels = Make("Panels").AddComponent<ReplaceButtonSprite>();
    Object &hatsPage = Make("Hats Page"), &ring = Make("Ring");
    panels.pizzaPart = {Handle<Object>(&hatsPage)};
    panels.outlineBorder = {Handle<Object>(&ring)};
    // Hides the listed pages but not the outlines, which have a call of their own below.
    panels.SetAllButtonOff();
    EXPECT_FALSE(hatsPage.ActiveSelf());
    EXPECT_TRUE(ring.ActiveSelf());
    panels.SetOutlineImageOff();
    EXPECT_FALSE(ring.ActiveSelf());
}

}  // namespace
