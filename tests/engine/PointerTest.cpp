// Pointer routing: the topmost thing under the finger takes the press; events bubble to the first object with a
// handler and reach all its enabled handlers in component order; drag and up go to the pressed object, drop to the
// one under the finger.

#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "engine/data/Type.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventTrigger.h"

namespace enginetest {
namespace pointertest {
namespace {

// Plays finger presses, moves and releases through the engine's input and checks which objects
// hear of them, and in what order. Test components append "tag.event" strings to the vector this
// pointer names; the fixture aims it at its own list in SetUp and clears it in TearDown. A test
// builds squares or colliders, runs a frame so that they are in place, feeds Input at points
// converted from world to screen, and runs more frames to let the events out. The finished list is
// then compared as a whole, so a missing, extra or misplaced event fails the test.
std::vector<std::string>* gEvents = nullptr;

class Listener : public engine::Component,
                 public engine::PointerDownHandler,
                 public engine::PointerUpHandler,
                 public engine::PointerClickHandler,
                 public engine::DragHandler,
                 public engine::DropHandler {
public:
    static void Describe(engine::Type<Listener>&) {}
    std::string tag;
    void OnPointerDown(engine::PointerEvent&) override { Note("down"); }
    void OnPointerUp(engine::PointerEvent&) override { Note("up"); }
    void OnPointerClick(engine::PointerEvent&) override { Note("click"); }
    void OnBeginDrag(engine::PointerEvent&) override { Note("begin"); }
    void OnDrag(engine::PointerEvent&) override { Note("drag"); }
    void OnEndDrag(engine::PointerEvent&) override { Note("end"); }
    void OnDrop(engine::PointerEvent&) override { Note("drop"); }

private:
    // Drops an entry equal to the one just before it, so a drag lasting many frames reads as one
    // "piece.drag". The same event is noted again once something else has come between, which lets
    // the lists show how drags interleave with enters and exits.
    void Note(const char* what) {
        if (gEvents && (gEvents->empty() || gEvents->back() != tag + "." + what)) gEvents->push_back(tag + "." + what);
    }
};

/// Notes only what slides on and off it.
class Hover : public engine::Component, public engine::PointerEnterHandler, public engine::PointerExitHandler {
public:
    static void Describe(engine::Type<Hover>&) {}
    std::string tag;
    // Enter and exit are noted without merging repeats, so an enter sent twice in a row would show
    // up in the list.
    void OnPointerEnter(engine::PointerEvent&) override { gEvents->push_back(tag + ".enter"); }
    void OnPointerExit(engine::PointerEvent&) override { gEvents->push_back(tag + ".exit"); }
};

class Pointer : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Registry::Instance().Add<Listener>("Test.Listener");
        engine::Registry::Instance().Add<Hover>("Test.Hover");
        RoutePointer();
        engine::Screen::SetWindowSize({1280, 720});
        world_->CreateObject("Camera").AddComponent<engine::Camera>();
        auto square = std::make_shared<engine::Sprite>();
        // 100 x 100 pixels of 4 bytes, all 255, make the square opaque throughout: a press
        // anywhere inside it counts, since transparent pixels let a press through.
        square->texture = engine::gfx::Texture::FromPixels(100, 100, std::vector<uint8_t>(100 * 100 * 4, 255));
        square_ = square;
        gEvents = &events;
    }
    void TearDown() override {
        // Cleared before the base tears down, so a Listener called during that time finds null and
        // notes nothing.
        gEvents = nullptr;
        EngineFixture::TearDown();
    }
    /// A 1x1-unit square at (x, y) drawn in `layer` and `order`.
    engine::Object& Square(const std::string& name, glm::vec2 at, engine::DrawLayer layer, int order = 0,
                           engine::Transform* parent = nullptr) {
        engine::Object& o = world_->CreateObject(name, parent);
        // The position is set after parenting and in world terms, so `at` means the same place
        // whether or not the square has a parent.
        o.GetTransform().SetPosition({at, 0});
        auto& r = o.AddComponent<engine::SpriteRenderer>();
        r.sprite = square_;
        r.layer = layer;
        r.order = order;
        return o;
    }
    // Adds a listener on each call, so one object can carry several, in the order of the calls.
    // The returned reference lets a test disable one of them.
    Listener& Listen(engine::Object& o, const std::string& tag) {
        auto& l = o.AddComponent<Listener>();
        l.tag = tag;
        return l;
    }
    // Goes through the main camera, so tests can think in world units and need not know the window
    // size or the camera's zoom.
    glm::vec2 Screen(glm::vec2 world) { return engine::Camera::Main()->WorldToScreen({world, 0}); }

    std::shared_ptr<const engine::Sprite> square_;
    std::vector<std::string> events;
};

TEST_F(Pointer, TheTopmostByDrawOrderTakesThePressAndATapClicks) {
    Listen(Square("Back", {0, 0}, engine::DrawLayer::Background), "back");
    Listen(Square("Front", {0.3f, 0}, engine::DrawLayer::Foreground), "front");
    Frames(1);
    auto& input = engine::Input::Instance();
    // Back covers x from -0.5 to 0.5 and Front from -0.2 to 0.8, so 0.2 lies on both and the draw
    // layer alone decides.
    input.Press(0, Screen({0.2f, 0}));
    input.Release(0, Screen({0.2f, 0}));
    Frames(3);
    EXPECT_THAT(events, ::testing::ElementsAre("front.down", "front.up", "front.click"))
        << "press and release in one frame still fall on different frames";
}

TEST_F(Pointer, TheDrawOrderFollowsEveryChangeMadeBetweenPicks) {
    // The order is kept between frames: each way a drawable's place can change must show at the next pick.
    engine::Object& a = Square("A", {0, 0}, engine::DrawLayer::Default);
    engine::Object& b = Square("B", {0, 0}, engine::DrawLayer::Default);
    auto& ra = *a.GetComponent<engine::SpriteRenderer>();
    auto& rb = *b.GetComponent<engine::SpriteRenderer>();
    Frames(1);
    // Picks at once, with no frame in between. An order refreshed just once a frame would
    // therefore give the old answer here.
    auto top = [&] { return engine::PointerSystem::Instance().Pick(Screen({0, 0})); };
    EXPECT_EQ(&b, top()) << "a tie goes to the later enabled";
    EXPECT_EQ(&b, top()) << "and stays so";
    ra.order = 1;
    EXPECT_EQ(&a, top()) << "order";
    rb.layer = engine::DrawLayer::Foreground;
    EXPECT_EQ(&b, top()) << "layer";
    // Layer and order are put back to equal first, so that depth is the one difference left to
    // decide the next pick.
    rb.layer = engine::DrawLayer::Default;
    ra.order = 0;
    a.GetTransform().SetPosition({0, 0, -1});
    EXPECT_EQ(&a, top()) << "nearer (lower z) draws later";
    a.GetTransform().SetPosition({0, 0, 0});
    rb.SetEnabled(false);
    rb.SetEnabled(true);
    EXPECT_EQ(&b, top()) << "enabled again, last in the list";
    // Enabling a again puts it last, and it stays last for the rest of the test. From here on a
    // wins each tie, so a pick of b below can come only from the sorting group.
    ra.SetEnabled(false);
    ra.SetEnabled(true);
    EXPECT_EQ(&a, top());
    engine::Object& group = world_->CreateObject("Group");
    auto& sorting = group.AddComponent<engine::SortingGroup>();
    b.GetTransform().SetParent(&group.GetTransform());
    // Both sprites still have order 0. Under the group b ranks by 5 and beats a; with -5 it falls
    // behind, although its own fields never change.
    sorting.order = 5;
    EXPECT_EQ(&b, top()) << "re-parented under a sorting group that draws later";
    sorting.order = -5;
    EXPECT_EQ(&a, top()) << "the group's own order";
    // The order goes back to 5 before the group is disabled, so a pick of a can come only from the
    // disabling and not from the number.
    sorting.order = 5;
    sorting.SetEnabled(false);
    EXPECT_EQ(&a, top()) << "a disabled group counts for nothing";
    sorting.SetEnabled(true);
    EXPECT_EQ(&b, top()) << "enabled again";
    // Destroying takes effect with the frame that follows, hence the Frames call before the pick.
    // Without a group b is back at order 0 and loses the tie.
    world_->Destroy(sorting);
    Frames(1);
    EXPECT_EQ(&a, top()) << "nor does one that has gone";
    // The new group goes on a parent b already has, so nothing about b itself changes; the kept
    // order must still notice it.
    group.AddComponent<engine::SortingGroup>().order = 5;
    EXPECT_EQ(&b, top()) << "a group added above it";
    b.GetTransform().SetParent(nullptr);
    EXPECT_EQ(&a, top()) << "out of the group again, the tie goes by the order of enabling";
}

TEST_F(Pointer, EventsBubbleToTheFirstObjectWithAHandlerAndReachAllItsHandlersInOrder) {
    engine::Object& card = world_->CreateObject("Card");
    Listen(card, "first");
    Listen(card, "second").SetEnabled(false);
    Listen(card, "third");
    // The Face is what the finger hits, but it has no listener, so the press climbs to the Card,
    // which has three and no picture of its own.
    Square("Face", {0, 0}, engine::DrawLayer::Default, 0, &card.GetTransform());
    Frames(1);
    engine::Input::Instance().Press(0, Screen({0, 0}));
    Frames(1);
    EXPECT_THAT(events, ::testing::ElementsAre("first.down", "third.down"));
}

TEST_F(Pointer, DragAndUpGoToThePressedObjectAndDropToTheOneUnderTheFinger) {
    Listen(Square("Piece", {-3, 0}, engine::DrawLayer::Foreground), "piece");
    Listen(Square("Basket", {3, 0}, engine::DrawLayer::Background), "basket");
    Frames(1);
    auto& input = engine::Input::Instance();
    input.Press(0, Screen({-3, 0}));
    Frames(1);
    // The finger steps from x = -2 to x = 3, ending over the Basket. The Piece stays where it is,
    // so later events reach it because it was pressed, not because it is under the finger.
    for (int i = 1; i <= 6; ++i) {
        input.Move(0, Screen({-3 + i, 0}));
        Frames(1);
    }
    Frames(2);  // no motion, no drag events
    input.Release(0, Screen({3, 0}));
    Frames(2);
    // Six moves collapse into one "piece.drag" in Note. After the release the Piece hears up and
    // then end before the Basket hears of the drop.
    EXPECT_THAT(events, ::testing::ElementsAre("piece.down", "piece.begin", "piece.drag", "piece.up", "piece.end",
                                               "basket.drop"))
        << "no click after a drag";
}

TEST_F(Pointer, AFingerThatSlidesEntersAndLeavesWhatItCrossesWhileUpStaysWithThePressed) {
    Listen(Square("Dog", {-3, 0}, engine::DrawLayer::Default), "dog");
    engine::Object& bone = world_->CreateObject("Bone");
    bone.GetTransform().SetPosition({3, 0, 0});
    bone.AddComponent<Hover>().tag = "bone";
    Square("Picture", {3, 0}, engine::DrawLayer::Default, 0, &bone.GetTransform());  // enter bubbles to its parent
    engine::Object& apple = Square("Apple", {3, 3}, engine::DrawLayer::Default);
    apple.AddComponent<Hover>().tag = "apple";
    Frames(1);
    auto& input = engine::Input::Instance();
    // A press that never moves: touching down counts as entering and lifting as leaving, so a tap
    // alone gives both.
    input.Press(0, Screen({3, 3}));
    Frames(1);
    input.Release(0, Screen({3, 3}));
    Frames(2);
    input.Press(0, Screen({-3, 0}));
    Frames(1);
    // The Picture covers x from 2.5 to 3.5. The step from 3 to 3.2 stays on it and gives no second
    // enter, the step back to 1 leaves it, and the last step to 3 enters it again.
    for (float x : {-1.f, 1.f, 3.f, 3.2f, 1.f, 3.f}) {
        input.Move(0, Screen({x, 0}));
        Frames(1);
    }
    input.Release(0, Screen({3, 0}));
    Frames(2);
    // In each frame the drag comes before the enter or exit. At x = 3 the drag repeats the last
    // entry and is merged, then bone.enter follows; at 3.2 the next drag is noted because the
    // enter came between.
    EXPECT_THAT(events, ::testing::ElementsAre("apple.enter", "apple.exit", "dog.down", "dog.begin", "dog.drag",
                                               "bone.enter", "dog.drag", "bone.exit", "dog.drag", "bone.enter",
                                               "dog.up", "dog.end", "bone.exit"))
        << "a lifted finger leaves what it was on, after up";
}

TEST_F(Pointer, TransparentPixelsAndInactiveOrShrunkObjectsDoNotTakeAPress) {
    auto ring = std::make_shared<engine::Sprite>();
    std::vector<uint8_t> pixels(64 * 64 * 4, 255);
    // Starts at byte 3 and steps by 4, so it touches the alpha of each pixel and leaves the
    // colours at 255. The sprite is drawn in the Overlay layer and would win the press if alpha
    // were ignored.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 0;  // fully transparent
    ring->texture = engine::gfx::Texture::FromPixels(64, 64, pixels);
    engine::Object& clear = world_->CreateObject("Clear");
    clear.AddComponent<engine::SpriteRenderer>().sprite = ring;
    clear.GetComponent<engine::SpriteRenderer>()->layer = engine::DrawLayer::Overlay;
    Listen(clear, "clear");
    engine::Object& hidden = Square("Hidden", {0, 0}, engine::DrawLayer::UI);
    Listen(hidden, "hidden");
    hidden.SetActive(false);
    // Shrunk to nothing elsewhere, directly or through its parent: it must not cover the whole screen.
    engine::Object& flat = Square("Flat", {3, 2}, engine::DrawLayer::Overlay);
    // A zero scale has no inverse, so a screen point cannot be carried back into the sprite's own
    // space. The picker has to treat this case by itself.
    flat.GetTransform().SetLocalScale({0, 1, 1});
    Listen(flat, "flat");
    engine::Object& shrunk = world_->CreateObject("Shrunk");
    shrunk.GetTransform().SetPosition({-3, 2, 0});
    shrunk.GetTransform().SetLocalScale(glm::vec3(0));
    // The square's own scale is 1 here; the zero comes from its parent, so checking the local
    // scale alone would not catch it.
    Listen(Square("Inside", {0, 0}, engine::DrawLayer::Overlay, 0, &shrunk.GetTransform()), "inside");
    Listen(Square("Beneath", {0, 0}, engine::DrawLayer::Default), "beneath");
    Frames(1);
    engine::Input::Instance().Press(0, Screen({0, 0}));
    Frames(1);
    EXPECT_THAT(events, ::testing::ElementsAre("beneath.down"));
}

TEST_F(Pointer, ASpriteScaledToNothingTakesNoPressAnywhere) {
    // A button that will pop up later waits at scale 0, on its own or under a parent at scale 0 on one axis.
    Listen(Square("Waiting", {4, 3}, engine::DrawLayer::Overlay), "waiting").GetTransform().SetLocalScale(glm::vec3(0));
    // One zero axis is enough to flatten the child, even though the other two are 1. Both overlay
    // squares are placed at (4, 3), far from the press at the origin, so any event from them is a
    // false hit.
    engine::Object& flat = world_->CreateObject("Flat");
    flat.GetTransform().SetLocalScale({1, 0, 1});
    Listen(Square("Flattened", {4, 3}, engine::DrawLayer::Overlay, 0, &flat.GetTransform()), "flattened");
    Listen(Square("Beneath", {0, 0}, engine::DrawLayer::Default), "beneath");
    Frames(1);
    engine::Input::Instance().Press(0, Screen({0, 0}));
    Frames(1);
    EXPECT_THAT(events, ::testing::ElementsAre("beneath.down"));
}

TEST_F(Pointer, CollidersTakePressesWithoutBeingDrawnAndRankByWhereTheirObjectIsDrawn) {
    engine::Object& zone = world_->CreateObject("Zone");
    // The Zone has a collider and no sprite. It covers x from -2 to 2, and the Lid's from 1 to 2
    // lies wholly inside it, so -1 can hit the Zone alone while 1.5 hits both and must be ranked.
    zone.AddComponent<engine::physics2d::BoxCollider2D>().size = {4, 4};
    Listen(zone, "zone");
    engine::Object& lid = Square("Lid", {1.5f, 0}, engine::DrawLayer::Foreground);
    lid.AddComponent<engine::physics2d::BoxCollider2D>().size = {1, 1};
    Listen(lid, "lid");
    Frames(1);
    auto& input = engine::Input::Instance();
    input.Press(0, Screen({-1, 0}));
    Frames(1);
    input.Release(0, Screen({-1, 0}));
    Frames(1);
    input.Press(0, Screen({1.5f, 0}));
    Frames(1);
    EXPECT_THAT(events, ::testing::ElementsAre("zone.down", "zone.up", "zone.click", "lid.down"));
}

TEST_F(Pointer, A3DViewTakesPressesOnlyOnTheLayersOfItsEventMask) {
    // The flat camera of the fixture stays; the press reaches the 3D world through the view below it.
    engine::Object& eye = world_->CreateObject("Eye");
    eye.GetTransform().SetPosition({0, 0, -10});
    auto& view = eye.AddComponent<engine::Camera>();
    view.projection = engine::Projection::Perspective;
    // The lower depth puts this view beneath the fixture's flat camera, so it is asked only after
    // that one has found nothing under the finger.
    view.depth = -1;
    engine::Object& surface = world_->CreateObject("Surface");
    surface.GetTransform().SetPosition({0, 0, -1});
    surface.SetLayer(engine::physics2d::Physics2D::LayerFromName("TouchInputLayer"));
    // The box is centred at z = -1 and 0.2 thick, so seen from z = -10 its front face at -1.1
    // hides the sphere at the origin. The first tap must stop at it.
    surface.AddComponent<engine::physics3d::BoxCollider>().size = {4, 4, 0.2f};
    Listen(surface, "surface");
    engine::Object& food = world_->CreateObject("Food");
    food.AddComponent<engine::physics3d::SphereCollider>();
    Listen(food, "food");
    Frames(1);
    // Aims through the perspective view, not the fixture's Screen helper, because the colliders
    // are meant to be hit along that camera's ray.
    auto tap = [&] {
        auto& input = engine::Input::Instance();
        input.Press(0, view.WorldToScreen({0, 0, 0}));
        Frames(1);
        input.Release(0, view.WorldToScreen({0, 0, 0}));
        Frames(2);
    };
    tap();
    // Clears one bit of the mask, bit 11 as the check below shows. The surface stays in the world,
    // but the ray now passes it and the second tap reaches the food.
    view.eventMask &= ~(1u << engine::physics2d::Physics2D::LayerFromName("TouchInputLayer"));
    tap();
    EXPECT_THAT(events, ::testing::ElementsAre("surface.down", "surface.up", "surface.click", "food.down", "food.up",
                                               "food.click"));
    EXPECT_EQ(10, engine::physics2d::Physics2D::LayerFromName("Interaction Layer"));
    EXPECT_EQ(11, engine::physics2d::Physics2D::LayerFromName("TouchInputLayer"));
}

TEST_F(Pointer, AnEventTriggerCallsTheEntriesOfEachKindAndAnEntryAskedForIsMadeOnce) {
    engine::Object& piece = Square("Piece", {0, 0}, engine::DrawLayer::Default);
    auto& trigger = piece.AddComponent<engine::EventTrigger>();
    trigger.Entry(engine::TriggerType::PointerDown).callback.AddListener([&] { events.push_back("down"); });
    auto& click = trigger.Entry(engine::TriggerType::PointerClick);
    click.callback.AddListener([&] { events.push_back("click"); });
    // Asking again must return the same entry, not add a second; otherwise listeners would be
    // spread over duplicates. The size of 2 counts one entry for down and one for click.
    EXPECT_EQ(&click, &trigger.Entry(engine::TriggerType::PointerClick));
    EXPECT_EQ(2u, trigger.triggers.size());
    Frames(1);
    // Presses at one point and releases at another. With both equal it is a plain tap; with (3, 0)
    // the finger ends well outside the square, which reaches only to x = 0.5.
    auto tap = [&](glm::vec2 from, glm::vec2 to) {
        auto& input = engine::Input::Instance();
        input.Press(0, Screen(from));
        Frames(1);
        input.Move(0, Screen(to));
        Frames(1);
        input.Release(0, Screen(to));
        Frames(2);
    };
    tap({0, 0}, {0, 0});
    tap({0, 0}, {3, 0});  // slid off before the release: no click
    EXPECT_THAT(events, ::testing::ElementsAre("down", "click", "down"));
}

}  // namespace
}  // namespace pointertest
}  // namespace enginetest
