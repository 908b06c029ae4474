// The scene kit: the floating rect's resting place, the shared slider's slides, breakables, spawners and trigger
// relays.

#include <gmock/gmock.h>

#include "../engine/EngineFixture.h"
#include "SceneKit/AnimationKeys.h"
#include "SceneKit/AppIconService.h"
#include "SceneKit/Breakables.h"
#include "SceneKit/FloatingEffects.h"
#include "SceneKit/Register.h"
#include "SceneKit/Relays.h"
#include "SceneKit/SceneTag.h"
#include "SceneKit/SliderControls.h"
#include "SceneKit/SliderHandler.h"
#include "SceneKit/TestHooks.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIRect.h"

namespace scenekittest {
namespace scenekittest {
namespace {

using engine::Object;
using engine::physics2d::BoxCollider2D;
using engine::physics2d::Rigidbody2D;
using testing::HasSubstr;
using testing::Not;

// Builds small worlds in code, or from scene text, and steps them by hand to check the scene kit's
// components. SceneKitFixture adds the kit's registration, tagged objects and boxes; SliderFixture
// adds a hidden slider with its handler, and TouchRelays a camera and a routed pointer. Tests set
// components up first and then run frames, because much of the behaviour checked here starts on
// the first frame. Physics tests use Steps, so that their timing can be counted in fixed steps,
// while tweens and waves use plain Frames.
constexpr double kStep = 0.02;
// The surplus stays tiny: 95 frames last 1.90019 s, only 0.00019 s over 95 steps, far from adding
// an extra one.
constexpr double kStepMargin = 1.0001;  // a hair over a step a frame, so clock rounding never skips one

class SceneKitFixture : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Registration lets scene text name the kit's components, as the Stage scene further down
        // does with SceneKit.TouchHandler.
        SceneKit::Register();
    }
    void Steps(int n) { Frames(n, kStep * kStepMargin); }

    // The world owns the object, so the reference is good only until it is destroyed; tests that
    // go past that point hold an engine::Handle.
    Object& Tagged(const std::string& name, const std::string& tag, glm::vec3 at = glm::vec3(0)) {
        Object& o = world_->CreateObject(name);
        o.GetTransform().SetPosition(at);
        o.AddComponent<SceneKit::SceneTag>().tag = tag;
        return o;
    }
    BoxCollider2D& Box(Object& o, bool trigger) {
        auto& box = o.AddComponent<BoxCollider2D>();
        box.isTrigger = trigger;
        return box;
    }
};

// Idle motions
// ---------------------------------------------------------------------------------------------------------

TEST_F(SceneKitFixture, FloatingRectWaitsForItsPlaceInsteadOfJumpingToTheOrigin) {
    auto& canvas = world_->CreateObject("Canvas");
    canvas.AddComponent<engine::UIRect>();
    canvas.AddComponent<engine::Canvas>();
    auto& badge = world_->CreateObject("Badge", &canvas.GetTransform());
    auto& rect = badge.AddComponent<engine::UIRect>();
    rect.anchoredPosition = {300, 200};
    auto& effect = badge.AddComponent<UIFloatingEffect>();

    // On the first frame the place is not yet taken: the rect must stay where the layout put it.
    Frames(1);
    EXPECT_TRUE(effect.Placed());
    EXPECT_EQ(glm::vec2(300, 200), rect.anchoredPosition);
    float low = 1e9f, high = -1e9f;
    // At a sixtieth of a second a frame this is 4 s, enough to meet both ends of the wave, 200 -
    // 20 and 200 + 20.
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        EXPECT_EQ(300, rect.anchoredPosition.x);
        low = std::min(low, rect.anchoredPosition.y);
        high = std::max(high, rect.anchoredPosition.y);
    }
    EXPECT_NEAR(180, low, 0.5f);  // the whole wave about the resting height, never near 0
    EXPECT_NEAR(220, high, 0.5f);
}

TEST_F(SceneKitFixture, FloatingEffectsFollowTheirWaveAboutThePlaceTakenAtCreation) {
    auto& o = world_->CreateObject("Cloud");
    o.GetTransform().SetLocalPosition({2, 3, 1});
    // Added after the object is positioned, because the effect takes its resting place when it is
    // created.
    auto& effect = o.AddComponent<Zub::GameUtils::FloatingEffect2D>();
    Frames(10);
    const auto p = o.GetTransform().LocalPosition();
    EXPECT_EQ(2, p.x);
    EXPECT_EQ(1, p.z);
    EXPECT_FLOAT_EQ(effect.HeightAt(world_->Time().time), p.y);
    // The same height worked out by hand: rest 3, amplitude 1, speed 1 and phase 1. Ten frames in,
    // t is about 0.167 and y about 3.92.
    EXPECT_FLOAT_EQ(3 + std::sin(1.f + float(world_->Time().time)), p.y);
}

TEST_F(SceneKitFixture, TheFlatFloatRidesAlongWithItsParentAndTheDeepOneKeepsItsPlaceInTheWorld) {
    // Both start at the world point (5, 3, 2) under a shelf; the shelf then slides away.
    auto& shelf = world_->CreateObject("Shelf");
    // The shelf is placed before its children get world positions. The world point (5, 3, 2) then
    // becomes (1, 2, 1) under it; moving the shelf later would carry them along.
    shelf.GetTransform().SetPosition({4, 1, 1});
    auto& flat = world_->CreateObject("Flat", &shelf.GetTransform());
    flat.GetTransform().SetPosition({5, 3, 2});
    flat.AddComponent<Zub::GameUtils::FloatingEffect2D>().amplitude = 0.5f;
    auto& deep = world_->CreateObject("Deep", &shelf.GetTransform());
    deep.GetTransform().SetPosition({5, 3, 2});
    auto& effect = deep.AddComponent<Zub::GameUtils::FloatingEffect3D>();
    effect.amplitude = 0.5f;
    effect.speed = 2;
    Frames(5);
    // A jump rather than a slide, so an effect that kept the wrong kind of place is off by whole
    // units at once.
    shelf.GetTransform().SetPosition({-6, 4, 8});
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        const double t = world_->Time().time;
        const auto p = deep.GetTransform().Position();
        // The deep effect must cancel the shelf's move completely, so x and z are compared
        // exactly. A fatal check stops at the first bad frame.
        ASSERT_EQ(5, p.x);
        ASSERT_EQ(2, p.z);
        ASSERT_FLOAT_EQ(3 + 0.5f * std::sin(0.5f + 2 * float(t)), p.y);
        const auto local = flat.GetTransform().LocalPosition();  // (1, 2, 1) under the shelf wherever it goes
        const auto world = flat.GetTransform().Position();
        // Shelf plus local offset: -6 + 1 = -5 for x and 8 + 1 = 9 for z, while y adds the moving
        // local height to 4.
        ASSERT_NEAR(-5, world.x, 1e-5f);
        ASSERT_NEAR(4 + local.y, world.y, 1e-5f);
        ASSERT_NEAR(9, world.z, 1e-5f);
        ASSERT_EQ(1, local.x);
    }
}

// The shared slider
// ----------------------------------------------------------------------------------------------------

class SliderFixture : public SceneKitFixture {
protected:
    // Builds the slider at its hidden place, so a first ShowSlider has a distance to cover. The
    // range is set before the handler is added, and the handler reads it on the first frame:
    // callers run Frames(1) before they rely on it.
    SliderHandler& MakeSlider(float min, float max) {
        auto& canvas = world_->CreateObject("Canvas");
        canvas.AddComponent<engine::UIRect>();
        canvas.AddComponent<engine::Canvas>();
        auto& o = world_->CreateObject("Rotate Slider", &canvas.GetTransform());
        o.AddComponent<engine::UIRect>().anchoredPosition = kHidden;
        slider_ = &o.AddComponent<engine::Slider>();
        slider_->minValue = min;
        slider_->maxValue = max;
        o.AddComponent<SceneKit::SceneTag>().tag = "Rotate Slider";
        auto& handler = o.AddComponent<SliderHandler>();
        handler._initializeSliderAtStart = true;
        handler._sliderEnabledAnchoredPosition = kShown;
        handler._sliderDisabledAnchoredPosition = kHidden;
        return handler;
    }
    glm::vec2 Position(const SliderHandler& h) const { return h._uiSliderRectTF->anchoredPosition; }
    // Counts matches in the log so far. The search resumes one character on, so overlapping
    // matches count too.
    int Count(const std::string& text) const {
        int n = 0;
        for (size_t at = log_.find(text); at != std::string::npos; at = log_.find(text, at + 1)) ++n;
        return n;
    }
    static constexpr glm::vec2 kShown{0, -400};
    static constexpr glm::vec2 kHidden{0, -700};
    // Null until MakeSlider runs; the world owns the component.
    engine::Slider* slider_ = nullptr;
};

TEST_F(SliderFixture, AnEmptyRangeIsAnErrorAndReportsNothingUntilShown) {
    auto& handler = MakeSlider(0, 0);
    int reports = 0;
    handler.onSliderValueChange.AddListener([&] { ++reports; });
    Frames(1);
    EXPECT_THAT(log_, HasSubstr("Minimum Slider Value Cannot Be Equal To or Greater than Max Slider Value"));
    // The bad range stops the setup before the handler listens to the slider.
    EXPECT_EQ(0, slider_->onValueChanged.ListenerCount());

    handler.ShowSlider();  // showing listens in any case
    EXPECT_EQ(1, slider_->onValueChanged.ListenerCount());
    EXPECT_EQ(0, reports);
}

TEST_F(SliderFixture, ShowingTwiceWaitsForTheFirstSlideThenSaysItIsThere) {
    auto& handler = MakeSlider(0, 10);
    Frames(1);
    EXPECT_EQ(5, slider_->value);  // starts in the middle
    int reports = 0;
    handler.onSliderValueChange.AddListener([&] { ++reports; });
    slider_->SetValue(7);
    EXPECT_EQ(1, reports);
    EXPECT_EQ(7, handler.CurrentSliderValue);

    handler.ShowSlider();
    // Ten frames are about 0.17 s, which leaves the slide unfinished, so the second call meets it
    // still moving.
    Frames(10);
    handler.ShowSlider();  // still moving: nothing
    EXPECT_EQ(0, Count("Slider Already Displayed"));
    EXPECT_TRUE(handler._sliderEnableTweenPlaying);
    Frames(60);
    EXPECT_EQ(kShown, Position(handler));
    EXPECT_FALSE(handler._sliderEnableTweenPlaying);
    handler.ShowSlider();
    // At rest in its place, a further call is answered with the message instead of a new slide.
    EXPECT_EQ(1, Count("Slider Already Displayed"));

    handler.HideSlider();
    Frames(60);
    EXPECT_EQ(kHidden, Position(handler));
    handler.HideSlider();
    EXPECT_EQ(1, Count("Slider Already Hidden"));
}

// Covers slides that end without completing. If the playing mark were cleared only on completion,
// a killed slide would leave it set and later calls would return early.
TEST_F(SliderFixture, AKilledSlideDoesNotBlockThatSlideForGood) {
    auto& handler = MakeSlider(0, 10);
    Frames(1);
    // Hiding kills the slide in; showing again must still bring it in.
    handler.ShowSlider();
    Frames(20);
    // Reverses the slide in part-way, so its completion is not reached.
    handler.HideSlider();
    Frames(5);
    handler.ShowSlider();
    Frames(70);
    EXPECT_EQ(kShown, Position(handler));

    // A slide killed from outside (its tweens stopped with the rect's) leaves no mark behind either.
    handler.HideSlider();
    Frames(10);
    // Tweens are killed by their target, here the rect's address, without the handler being told.
    tween::Kill(&*handler._uiSliderRectTF);
    handler.ShowSlider();
    // Called in the same frame as the show, before that slide has moved at all; the later request
    // must win.
    handler.HideSlider();  // the slide in that was just started is killed by this
    Frames(70);
    EXPECT_EQ(kHidden, Position(handler));
    handler.ShowSlider();
    Frames(70);
    EXPECT_EQ(kShown, Position(handler));
}

TEST_F(SliderFixture, APressHandsTheObjectToTheSliderWhichTurnsItBetweenItsPoses) {
    auto& handler = MakeSlider(0, 10);
    auto& dial = world_->CreateObject("Dial");
    auto& rotate = dial.AddComponent<RotateWithSlider>();
    rotate._mintargetRotation = {0, 0, 0};
    rotate._maxtargetRotation = {0, 0, 180};
    Frames(1);
    // The dial was given no reference to the slider, so being initialized after one frame shows
    // that it found the slider itself.
    ASSERT_TRUE(rotate._objectInitialized);
    engine::PointerEvent press;
    rotate.OnPointerDown(press);
    // The dial remembers 0, its minimum pose, although the slider itself stands at the middle
    // value of 5.
    EXPECT_THAT(log_, HasSubstr("currentslidervalue0"));
    Frames(40);  // the shown value eases to the remembered one, then listens again
    // Set only after the easing has finished, since the slider is not listened to before that.
    slider_->SetValue(2.5f);
    Frames(40);
    // A value of 2.5 in 0 to 10 is a quarter of the way, and a quarter of 180 degrees is 45.
    EXPECT_NEAR(45, dial.GetTransform().LocalEuler().z, 0.01f);
    EXPECT_EQ(2.5f, rotate._currentSliderValueBasedOnObjectRotation);

    // An empty range rests at the minimum rather than at NaN.
    SliderHandler empty;
    // A bare handler that just carries a range. Plain interpolation would divide 3 - 3 by 3 - 3,
    // and 0 / 0 is NaN in floating point.
    empty.MinSliderValue = empty.MaxSliderValue = 3;
    EXPECT_EQ(glm::vec3(1), SliderControlBase::Map(empty, 3, glm::vec3(1), glm::vec3(2)));
    (void)handler;
}

TEST_F(SliderFixture, WithoutASliderTheControlStaysInert) {
    auto& box = world_->CreateObject("Box");
    auto& scale = box.AddComponent<ScaleWithSlider>();
    Frames(2);
    engine::PointerEvent press;
    scale.OnPointerDown(press);
    EXPECT_FALSE(scale._objectInitialized);
    // The press has been taken without a slider, and the scale is untouched.
    EXPECT_EQ(glm::vec3(1), box.GetTransform().LocalScale());
}

// Breakables
// -----------------------------------------------------------------------------------------------------------

TEST_F(SceneKitFixture, ContactWithThePlayerAddsUpAcrossTouchesUntilTheObjectBursts) {
    auto& crate = Tagged("Crate", "Crate");
    Box(crate, false);
    auto& controller = crate.AddComponent<ObjectController>();
    // A handle turns false once its object is destroyed, whereas the controller reference would
    // dangle.
    engine::Handle<Object> alive(crate);
    auto& player = Tagged("Player", "Player", {10, 0, 0});
    Box(player, true);
    // If any contact counted, the steps with the player away would add up too: 98 steps make 1.96
    // s, outside the tolerance of the 1.9 check below.
    auto& stranger = Tagged("Stranger", "Other", {0, 0, 0});  // touching all along, but not the player
    Box(stranger, true);

    // One visit by the player: in beside the crate for the given steps, then far away for three
    // more so that the contact ends.
    const auto touch = [&](int steps) {
        player.GetTransform().SetPosition({0.2f, 0, 0});
        Steps(steps);
        player.GetTransform().SetPosition({10, 0, 0});
        Steps(3);
    };
    touch(95);  // 1.9 s
    EXPECT_NEAR(1.9f, controller._timeElapsed, 0.03f);
    EXPECT_FALSE(controller._processed);
    // The first touch alone was too short, so a burst now needs its 1.9 s to have been kept:
    // together they make 2.1 s.
    touch(10);  // and 0.2 s more
    Frames(1);
    EXPECT_TRUE(!alive || controller._processed);  // never read a destroyed controller
    Frames(2);
    EXPECT_FALSE(alive);  // no particle effect to wait for: gone at once
}

TEST_F(SceneKitFixture, ASpawnerTriggeredTwiceDropsItsBodiesOnce) {
    auto& shelf = world_->CreateObject("Shelf");
    auto& spawner = Tagged("Spawner", "Spawner");
    // The spawner gets a parent of its own because released bodies are handed to that parent,
    // which the check after the drop relies on.
    spawner.GetTransform().SetParent(&shelf.GetTransform());
    Box(spawner, true);
    auto& drop = spawner.AddComponent<ObjectSpawner>();
    drop._force = 2;
    std::vector<Object*> apples;
    for (int i = 0; i < 3; ++i) {
        auto& apple = world_->CreateObject("Apple" + std::to_string(i), &spawner.GetTransform());
        apple.GetTransform().SetLocalPosition({float(i) * 3, 5, 0});
        auto& body = apple.AddComponent<Rigidbody2D>();
        // Kinematic bodies do not fall, so the apples hang in place until the spawner makes them
        // dynamic.
        body.bodyType = engine::physics2d::BodyType2D::Kinematic;
        apple.AddComponent<ObjectController>();
        drop._rigidbodies.push_back(body);
        apples.push_back(&apple);
    }
    auto& player = Tagged("Player", "Player", {10, 0, 0});
    Box(player, true);
    player.GetTransform().SetPosition({0, 0, 0});
    Steps(30);
    for (auto* apple : apples) {
        EXPECT_EQ(&shelf.GetTransform(), apple->GetTransform().Parent());
        EXPECT_EQ(engine::physics2d::BodyType2D::Dynamic, apple->GetComponent<Rigidbody2D>()->bodyType);
    }
    // Put one back and touch again: it stays where it was put.
    apples[0]->GetTransform().SetParent(&spawner.GetTransform());
    // The player leaves for a few steps so that coming back counts as a new contact, not as the
    // old one going on.
    player.GetTransform().SetPosition({10, 0, 0});
    Steps(3);
    player.GetTransform().SetPosition({0, 0, 0});
    Steps(30);
    // A second drop would have moved the apple to the shelf again.
    EXPECT_EQ(&spawner.GetTransform(), apples[0]->GetTransform().Parent());
}

// Relays
// ---------------------------------------------------------------------------------------------------------------

TEST_F(SceneKitFixture, TriggerRelaysMatchOnlyEnabledPeersWithTheSameTag) {
    struct Case {
        std::string tagA, tagB;
        bool enabledA, enabledB;
        int expected;
    };
    const Case cases[] = {
        {"door", "door", true, true, 1},
        {"door", "door", true, false, 0},
        {"door", "door", false, true, 0},
        {"door", "Door", true, true, 0},  // ordinal: case counts
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(index);
        // Earlier pairs stay in the world, and their listeners refer to counters of a finished
        // loop pass. Rows 20 units apart, at x 0, 20, 40 and 60, keep an old pair from meeting
        // anything again.
        const float x = float(index++) * 20;
        auto& a = world_->CreateObject("A");
        a.GetTransform().SetPosition({x, 0, 0});
        Box(a, true);
        auto& relayA = a.AddComponent<RigidBodyTriggers>();
        auto& b = world_->CreateObject("B");
        b.GetTransform().SetPosition({x + 10, 0, 0});
        Box(b, true);
        auto& relayB = b.AddComponent<RigidBodyTriggers>();
        relayA.UpdateTagToCompare(c.tagA);
        relayB.UpdateTagToCompare(c.tagB);
        relayA.SetTriggersEnabled(c.enabledA);
        relayB.SetTriggersEnabled(c.enabledB);
        int enters = 0, exits = 0;
        relayA.OnContactEnter.AddListener([&](RigidBodyTriggers::Collider other) {
            EXPECT_EQ(&b, &other->GetObject());
            ++enters;
        });
        relayA.OnContactExit.AddListener([&](RigidBodyTriggers::Collider) { ++exits; });
        // One step with the two apart first, so the move that follows is a real entry.
        Steps(1);
        b.GetTransform().SetPosition({x + 0.5f, 0, 0});
        Steps(2);
        b.GetTransform().SetPosition({x + 10, 0, 0});
        Steps(2);
        // Either side being disabled is enough to silence the pair, for the exit as well as the
        // entry.
        EXPECT_EQ(c.expected, enters);
        EXPECT_EQ(c.expected, exits);
    }
}

TEST_F(SceneKitFixture, ARandomTagIsFifteenLettersThenTheTime) {
    auto& o = world_->CreateObject("O");
    auto& relay = o.AddComponent<RigidBodyTriggers>();
    // Three frames of 0.25 s set the world clock to 0.75, the text expected at the end of the tag.
    Frames(3, 0.25);
    relay.RandomizeTagToCompare();
    const std::string tag = relay._tagToCompare;
    // Fifteen letters, an underscore and at least one character of time make 17 or more; the
    // indexing below needs that length.
    ASSERT_GT(tag.size(), 16u);
    EXPECT_EQ('_', tag[15]);
    EXPECT_EQ("0.75", tag.substr(16));
    for (char ch : tag.substr(0, 15))
        EXPECT_NE(std::string::npos, std::string(RigidBodyTriggers::kTagAlphabet).find(ch));
}

// Pointer relays, by touch
// -------------------------------------------------------------------------------------------------

class TouchRelays : public SceneKitFixture {
protected:
    // A fixed window size and a camera have to be in place before a world point can be turned into
    // a finger position.
    void SetUp() override {
        SceneKitFixture::SetUp();
        RoutePointer();
        engine::Screen::SetWindowSize({1280, 720});
        world_->CreateObject("Camera").AddComponent<engine::Camera>();
    }
    Object& Piece(const std::string& name, glm::vec2 at) {
        Object& o = world_->CreateObject(name);
        o.GetTransform().SetPosition({at, 0});
        Box(o, false);
        return o;
    }
    // Reads the main camera through a pointer, so it can be used only once SetUp has added one.
    static glm::vec2 Screen(glm::vec2 world) { return engine::Camera::Main()->WorldToScreen({world, 0}); }
    // Press and release fall in separate frames, so the relays see a finger go down and then come
    // up.
    void Tap(glm::vec2 world) {
        engine::Input::Instance().Press(0, Screen(world));
        Frames(1);
        engine::Input::Instance().Release(0, Screen(world));
        Frames(2);
    }
};

TEST_F(TouchRelays, AClickNamesItsObjectOnlyWhileTheClickIsOn) {
    auto& bell = Piece("Bell", {-2, 0});
    auto& click = bell.AddComponent<ClickHandler>();
    std::vector<std::string> heard;
    click.OnClick = [&](Object& o) { heard.push_back(o.Name()); };
    Piece("Spoon", {2, 0}).AddComponent<ClickHandler>();  // a relay with no listener is quiet, not a fault
    Frames(1);
    Tap({-2, 0});
    Tap({2, 0});
    click.DisableClick();
    Tap({-2, 0});
    click.EnableClick();
    Tap({-2, 0});
    // Four taps leave two entries: the first and the last. The spoon has no listener, and the
    // third tap came while the click was off.
    EXPECT_THAT(heard, testing::ElementsAre("Bell", "Bell"));
}

TEST_F(TouchRelays, ADragReportsThePressedObjectAndTheFingerAtEachStage) {
    auto& cup = Piece("Cup", {-3, 0});
    auto& drag = cup.AddComponent<DragDropHandler>();
    Piece("Tray", {3, 0});
    std::vector<std::pair<std::string, glm::vec3>> starts, moves, ends;
    // Makes a callback that appends to the list it was given. The list is held by reference and
    // must live as long as the drag can report.
    const auto note = [](auto& list) { return [&list](Object& o, glm::vec3 at) { list.emplace_back(o.Name(), at); }; };
    drag.OnStart = note(starts);
    drag.OnDragUpdate = note(moves);
    drag.OnComplete = note(ends);
    Frames(1);
    auto& input = engine::Input::Instance();
    input.Press(0, Screen({-3, 0}));
    Frames(1);
    // Moves one unit a frame, from -2 on the first pass to 3, the tray's place, on the last.
    for (int i = 1; i <= 6; ++i) {
        input.Move(0, Screen({-3.f + float(i), 0}));
        Frames(1);
    }
    input.Release(0, Screen({3, 0}));
    Frames(2);
    ASSERT_EQ(1u, starts.size());
    ASSERT_EQ(1u, ends.size());
    ASSERT_FALSE(moves.empty());
    for (auto* list : {&starts, &moves, &ends})
        for (auto& [name, at] : *list) {
            EXPECT_EQ("Cup", name);  // the pressed object, even over the tray
            EXPECT_EQ(0, at.z);
        }
    const glm::vec2 last = Screen({3, 0});
    EXPECT_NEAR(last.x, ends[0].second.x, 0.5f);  // screen pixels, not world units
    EXPECT_NEAR(last.y, ends[0].second.y, 0.5f);
    // The finger stopped moving where it was lifted, so the last move and the end report the same
    // place.
    EXPECT_NEAR(last.x, moves.back().second.x, 0.5f);
}

// Keyed animations and game events, as content wires them
// ---------------------------------------------------------------------------------------

TEST_F(SceneKitFixture, AGameEventPlaysTheKeyedStateOnWhicheverHolderIsActive) {
    // Both keyed states below share this clip, so the checks have to tell them apart by state
    // name.
    File("k/wave.clip.yaml", "length: 1\nloop: true\n");
    File("k/chef.anim.yaml", R"(
default: Idle
states:
  - {name: Idle}
  - {name: Wave Hello, clip: k/wave}
  - {name: Bow, clip: k/wave}
)");
    // The two holders map "hello" to different states, Wave Hello for Winter and Bow for Chef, so
    // the state that plays tells which holder was used. The bell's calls run in order: the first
    // picks the active holder, and the second needs that choice to have been made.
    File("k/Stage.scene.yaml", R"(
name: Stage
children:
  - name: Cast
    children:
      - name: Winter
        active: false
        components:
          Animator: {controller: k/chef}
          SceneKit.AnimDataHolder: {_targetAnimator: Cast/Winter, AnimationStates: [{key: hello, state: Wave Hello}]}
      - name: Summer
        children:
          - name: Chef
            components:
              Animator: {controller: k/chef}
              SceneKit.AnimDataHolder: {_targetAnimator: Cast/Summer/Chef, AnimationStates: [{key: hello, state: Bow}, {key: bye, state: Wave Hello}]}
  - name: Director
    components:
      SceneKit.ActiveAnimatorControl: {_parentTransform: Cast}
      SceneKit.TouchHandler: {}
  - name: Bell
    components:
      SceneKit.GameEvent:
        Event: [{call: Director/SceneKit.ActiveAnimatorControl.GetActiveAnimator}, {call: Director/SceneKit.ActiveAnimatorControl.PlayAnimationWithKey, with: hello}]
)");
    // The controller and clip kinds have to be known before the scene that refers to them is
    // loaded.
    engine::animation::AddAssetKinds(Content());
    std::string error;
    ASSERT_TRUE(world_->LoadSceneNow("Stage", engine::LoadMode::Single, &error)) << error;
    Frames(1);
    auto* director = world_->Find("Stage/Director");
    ASSERT_TRUE(director && director->GetComponent<TouchHandler>());
    auto& control = *director->GetComponent<ActiveAnimatorControl>();
    auto& chef = *world_->Find("Stage/Cast/Summer/Chef")->GetComponent<engine::Animator>();

    // Nothing is wired in code here: both calls come from the event list in the scene text.
    world_->Find("Stage/Bell")->GetComponent<GameEvent>()->InvokeGameEvent();
    EXPECT_EQ(world_->Find("Stage/Cast/Summer/Chef")->GetComponent<AnimDataHolder>(), control._activeAnimData.TryGet())
        << "the inactive holder comes first but is passed over";
    Frames(1);
    EXPECT_EQ("Bow", chef.GetCurrentState().name);
    control.PlayAnimationWithKey("bye");
    Frames(1);
    EXPECT_EQ("Wave Hello", chef.GetCurrentState().name);

    // An unknown key is a fault and leaves the state alone; so is asking before any holder was taken.
    ExpectFaults(2);
    // Guard contains the fault so that the test can go on; this call and the one on the fresh
    // control make up the two expected.
    world_->Guard(&control, "test", [&] { control.PlayAnimationWithKey("dance"); });
    // Its GetActiveAnimator has not been called, so it has no holder to look a key up in.
    ActiveAnimatorControl& fresh = world_->CreateObject("Fresh").AddComponent<ActiveAnimatorControl>();
    world_->Guard(&fresh, "test", [&] { fresh.PlayAnimationWithKey("hello"); });
    Frames(1);
    EXPECT_EQ("Wave Hello", chef.GetCurrentState().name);
}

TEST_F(SceneKitFixture, ClearingStickersShrinksEachAwayAndLeavesTheRest) {
    auto& a = Tagged("Star", "Sticker");
    auto& b = Tagged("Heart", "Sticker");
    auto& cake = Tagged("Cake", "Cake");
    auto& hidden = Tagged("Hidden", "Sticker");
    hidden.SetActive(false);
    // Taken while the four objects exist, because the checks at the end must ask about objects
    // that may be gone.
    engine::Handle<Object> star(a), heart(b), plate(cake), spare(hidden);
    world_->CreateObject("Eraser").AddComponent<DestroyAllObjects>().DeleteStickers();
    Frames(6);  // 0.1 s: half way down
    const float mid = a.GetTransform().LocalScale().x;
    EXPECT_GT(mid, 0.05f);
    EXPECT_LT(mid, 0.95f);
    world_->Destroy(b);  // gone before its tween ends: no fault
    // Together with the first six frames this makes 0.3 s, while half way at 0.1 s means the
    // shrinking takes about 0.2 s.
    Frames(12);
    EXPECT_FALSE(star);
    EXPECT_FALSE(heart);
    ASSERT_TRUE(plate);
    EXPECT_EQ(glm::vec3(1), cake.GetTransform().LocalScale());
    EXPECT_TRUE(spare) << "only stickers on show are cleared";
}

TEST_F(SceneKitFixture, TheIconSwitchOnlyRecordsTheRequest) {
    // The service is a single shared instance, so requests left by earlier code would break the
    // exact list below.
    SceneKit::AppIconService::Instance().Clear();
    auto& o = world_->CreateObject("O");
    // The leading :: is needed: inside a fixture's test, plain Test would name the GoogleTest base
    // class.
    o.AddComponent<::Test>().SwitchIcon("Winter");
    EXPECT_THAT(SceneKit::AppIconService::Instance().Requests(), testing::ElementsAre("Winter"));
    EXPECT_THAT(log_, HasSubstr("Winter"));
}

}  // namespace
}  // namespace scenekittest
}  // namespace scenekittest
