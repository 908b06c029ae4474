// The small 3D helpers: turning back to the start, mirroring, checkpoints, stirring round a path, particle colours
// from text, the camera swipe, the tap with a time limit, the indexed event lists, the tween helpers and the sound
// loaded for a source on a later frame.

#include <gmock/gmock.h>

#include <cmath>

#include "../../engine/EngineFixture.h"
#include "../../engine/audio/AudioTestKit.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/path/Path.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render3d/MeshRenderer3D.h"
#include "engine/render3d/Model.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "games/Families.h"
#include "games/interact3d/AudioSourceWrapper.h"
#include "games/interact3d/CameraHorizontalMovement.h"
#include "games/interact3d/ChangeParticleEffectColor.h"
#include "games/interact3d/CheckpointManager.h"
#include "games/interact3d/ClickHandler.h"
#include "games/interact3d/EventListManager.h"
#include "games/interact3d/ExtendMeshBound.h"
#include "games/interact3d/FlipObject.h"
#include "games/interact3d/MixingHandler.h"
#include "games/interact3d/RotateObject.h"
#include "games/interact3d/TweenExtensions.h"
#include "utilities/Utilities.h"

namespace enginetest {
namespace utilstest {
namespace {

using namespace BexaCore3d;
using namespace BexaCore3d::Utils;
using namespace BexaCore3d::Utils::TweenExtensions;

// Tests on this fixture share one list, events_: listeners made by Note append their label to it,
// so a single ElementsAre checks which events were told, how many times and in what order across
// several events.
class Utils3D : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        games::interact3d::Register();
        engine::Screen::SetWindowSize({1280, 720});
    }
    engine::Object& Make(const std::string& name) { return world_->CreateObject(name); }
    std::vector<std::string> events_;
    // The returned closure copies the label but holds the fixture by pointer, so a listener may
    // outlive the Note call but must not fire once the test has ended.
    auto Note(const std::string& what) {
        return [this, what] { events_.push_back(what); };
    }
};

// The spin does not turn back or stop at once: it keeps its speed and direction until a frame ends
// close enough to the starting angle. The time back therefore depends on how the frame step
// divides the circle. At 10 degrees a frame, 50 + 34 * 10 = 390, which is 30 again. At 25 a frame
// it stands at 80 when asked, and 80 + 70 * 25 = 1830 = 5 * 360 + 30.
TEST_F(Utils3D, ARotationAskedToResetTurnsOnUntilItLandsWithinADegreeOfItsStartAndSnapsThere) {
    struct Case {
        float speed;    // degrees a second about y, at ten frames a second
        float seconds;  // of turning after the reset is asked, from 50 degrees
    };
    // 10 degrees a frame comes back to 30 after 34 frames; 25 a frame passes over the window at 380 and 405 and
    // lands in it only 70 frames on.
    for (const Case c : {Case{100, 3.4f}, Case{250, 7}}) {
        SCOPED_TRACE(c.speed);
        engine::Object& top = Make("Top");
        top.GetTransform().SetEuler({0, 30, 0});
        auto& spin = top.AddComponent<RotateObject>();
        spin.RotationSpeed = {0, c.speed, 0};
        // Both cases run in one test, so the list is emptied or the second would still hold the
        // first one's stop and reset.
        events_.clear();
        spin.StopEvent.AddListener(Note("stop"));
        spin.ResetEvent.AddListener(Note("reset"));
        spin.StartRotation();
        Frames(2, 0.1);
        spin.ResetRotation();
        float turning = 0;
        // The ten-second cap ends the loop for a rotation that misses its window for good; the
        // time check below then fails instead of the test hanging.
        while (spin.IsRotating() && turning < 10) {
            Frames(1, 0.1);
            turning += 0.1f;
        }
        // The tolerance is half a frame, so landing one frame early or late already fails.
        EXPECT_NEAR(c.seconds, turning, 0.05f);
        EXPECT_THAT(events_, ::testing::ElementsAre("stop", "reset"));
        EXPECT_NEAR(30, top.GetTransform().Euler().y, 1e-3f);
        // Compared exactly after three more frames: a spin still running would have moved on by 30
        // or 75 degrees.
        const glm::vec3 stopped = top.GetTransform().Euler();
        Frames(3, 0.1);
        EXPECT_EQ(stopped, top.GetTransform().Euler()) << "it stays still once back";
    }
}

// Flip works from the scale the object began with, FlipAgain from the one it has now. With x and z
// chosen, (2, 3, 1) becomes (-2, 3, -1) and a second Flip gives the same, where a toggle would
// have gone back. FlipAgain then does go back, and y keeps its 3 throughout.
TEST_F(Utils3D, MirroringFromTheFirstScaleStaysMirroredAndFlippingAgainTogglesThePresentOne) {
    engine::Object& card = Make("Card");
    // Set before the component is added, so this is the first scale whenever FlipObject records
    // it.
    card.GetTransform().SetLocalScale({2, 3, 1});
    auto& flip = card.AddComponent<FlipObject>();
    flip._x = true;
    flip._z = true;
    flip.Flip();
    flip.Flip();
    EXPECT_EQ(glm::vec3(-2, 3, -1), card.GetTransform().LocalScale());
    flip.FlipAgain();
    EXPECT_EQ(glm::vec3(2, 3, 1), card.GetTransform().LocalScale());
    // Mirrors the card once more, so that RestoreOriginal has something to undo.
    flip.FlipAgain();
    flip.RestoreOriginal();
    EXPECT_EQ(glm::vec3(2, 3, 1), card.GetTransform().LocalScale());
}

TEST_F(Utils3D, EachCheckpointIsReachedOnceAndTheLastOpenOneTellsThatAllAreAgainAfterAReset) {
    auto& manager = Make("Route").AddComponent<CheckpointManager>();
    // Sized before the listeners are added, since they hang on the elements themselves.
    manager.Checkpoints.resize(3);
    for (int i = 0; i < 3; ++i) manager.Checkpoints[size_t(i)].OnReached.AddListener(Note(std::to_string(i)));
    manager.AllCheckpointsReached.AddListener(Note("all"));
    // Reaching 2 out of turn and then again tells "2" once. The next-calls then take the lowest
    // checkpoint still open, 0 and after it 1, and since 2 was already done, reaching 1 completes
    // the route.
    manager.CheckpointReached(2);
    manager.CheckpointReached(2);
    manager.NextCheckpointReached();
    manager.NextCheckpointReached();
    manager.NextCheckpointReached();  // all reached: nothing
    EXPECT_THAT(events_, ::testing::ElementsAre("2", "0", "1", "all"));
    events_.clear();
    // An index outside 0 to 2 is refused, by both the reaching and the resetting call, and the
    // refused reach is logged with the index and the count.
    manager.CheckpointReached(5);
    manager.ResetCheckpoint(-1);
    EXPECT_THAT(log_, ::testing::HasSubstr("no checkpoint 5 of 3"));
    // Reopening a single checkpoint is enough for "all" to be told a second time: 1 is the one
    // left open, so the next-call below takes it and completes the route again.
    manager.ResetCheckpoint(1);
    EXPECT_TRUE(events_.empty()) << "resets tell nothing";
    manager.NextCheckpointReached();
    manager.ResetAllCheckpoints();
    for (int i = 0; i < 3; ++i) manager.NextCheckpointReached();
    EXPECT_THAT(events_, ::testing::ElementsAre("1", "all", "0", "1", "2", "all"));
}

// Drives a MixingHandler by calling its pointer methods directly, with a spoon to move and a
// closed path to move it along. Listeners on all five of its events write to the shared list.
class Stirring : public Utils3D {
protected:
    void SetUp() override {
        Utils3D::SetUp();
        engine::Object& ring = Make("Ring");
        // Raised by one so that a spoon placed in the path's own space, without the ring's
        // position, would end at the wrong height.
        ring.GetTransform().SetPosition({0, 1, 0});
        path_ = &ring.AddComponent<engine::path::Path>();
        // Straight sides make positions easy to work out. The way round is 1 + 2 + 2 + 2 + 1 = 8
        // units and the parameter goes by length, so 0.25 is (1, 0, 0), 0.5 is (0, 0, 1) and 0.75
        // is (-1, 0, 0) in the ring's space.
        path_->kind = engine::path::PathKind::Linear;
        // A square round the bowl, from the middle of its near side.
        path_->points = {{0, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {-1, 0, -1}, {0, 0, -1}};
        spoon_ = &Make("Spoon").GetTransform();
        mixer_ = &Make("Bowl").AddComponent<MixingHandler>();
        mixer_->ObjectToMove = spoon_;
        mixer_->Spline = path_;
        // In rounds of the path a second, not units: 2 * 0.125 s gives 0.25 of the way round for
        // one drag.
        mixer_->Speed = 2;
        mixer_->Duration = 0.5f;
        mixer_->PointerDownEvent.AddListener(Note("down"));
        mixer_->PointerUpEvent.AddListener(Note("up"));
        mixer_->CompleteEvent.AddListener(Note("complete"));
        mixer_->ClockWiseMoveEvent.AddListener(Note("cw"));
        mixer_->AntiClockWiseMoveEvent.AddListener(Note("acw"));
        // This also leaves a frame time of 0.125 s behind. Stir runs no frames of its own, so each
        // drag in the tests counts as that long; another step here would change the expected
        // parameters.
        Frames(1, 0.125);
    }
    /// A point on a circle round the screen's middle at `degrees` (counted anticlockwise from the right).
    static engine::PointerEvent At(float degrees) {
        engine::PointerEvent e;
        const float a = glm::radians(degrees);
        e.position = glm::vec2(engine::Screen::Width() / 2, engine::Screen::Height() / 2) +
                     300.f * glm::vec2(std::cos(a), std::sin(a));
        return e;
    }
    /// Presses at `from` and moves `steps` of 20 degrees, clockwise when `clockwise`, one a frame.
    void Stir(float& angle, int steps, bool clockwise) {
        // Sends drags alone; the press and the release are the caller's. The angle is taken by
        // reference so that a later call goes on from where the finger was left.
        for (int i = 0; i < steps; ++i) {
            angle += clockwise ? -20.f : 20.f;
            auto e = At(angle);
            mixer_->OnDrag(e);
        }
    }
    engine::path::Path* path_ = nullptr;
    engine::Transform* spoon_ = nullptr;
    MixingHandler* mixer_ = nullptr;
};

// IsMovable is left as it is by default, and then even the press and the release tell nothing.
TEST_F(Stirring, NothingMovesUntilStirringIsSwitchedOn) {
    float angle = 90;
    auto down = At(angle);
    mixer_->OnPointerDown(down);
    Stir(angle, 3, true);
    mixer_->OnPointerUp(down);
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(0, mixer_->Progress());
}

TEST_F(Stirring, TheSpoonGoesRoundThePathBothWaysFacingAlongItAndOnlyAReleaseAfterTheDurationCompletes) {
    mixer_->IsMovable = true;
    float angle = 90;
    auto down = At(angle);
    mixer_->OnPointerDown(down);
    Stir(angle, 3, true);  // 0.25 of the path a frame
    // Three clockwise drags of 0.25 each, from the path's start.
    EXPECT_EQ(0.75f, mixer_->PathParameter());
    EXPECT_LT(glm::distance(glm::vec3(-1, 1, 0), spoon_->Position()), 1e-5f);
    // At 0.75 the path runs from (-1, 0, 1) to (-1, 0, -1), so the spoon should look along -z. The
    // ring is not turned, so its local tangent can be compared with a world direction.
    const glm::vec3 facing = spoon_->Forward(), along = path_->LocalTangent(0.75f);
    EXPECT_NEAR(1, glm::dot(facing, along), 1e-4f);
    mixer_->OnPointerUp(down);  // 0.375 s of 0.5: not yet
    EXPECT_THAT(events_, ::testing::ElementsAre("down", "cw", "cw", "cw", "up"));

    events_.clear();
    mixer_->OnPointerDown(down);
    // The press was at 90 degrees and the first drag here is at 10, yet it advances the same 0.25
    // as a 20 degree step: the finger's direction and the frame time count, not the distance it
    // moved. From 0.75 the two drags add up to 1.25, which is 0.25 of the next round.
    Stir(angle, 2, true);
    EXPECT_EQ(0.25f, mixer_->PathParameter()) << "past the end it goes on from the remainder";
    Stir(angle, 1, false);
    EXPECT_EQ(0.f, mixer_->PathParameter());
    // One step back from 0 would be -0.25. Unlike the forward wrap this does not keep the
    // remainder, which would give 0.75.
    Stir(angle, 1, false);
    EXPECT_EQ(MixingHandler::kWrapBack, mixer_->PathParameter()) << "below the start it jumps to 0.99";
    mixer_->OnPointerUp(down);
    // These four drags alone last 4 * 0.125 = 0.5 s, the full duration, but "complete" is told
    // after "up" and not during the stirring.
    EXPECT_THAT(events_, ::testing::ElementsAre("down", "cw", "cw", "acw", "acw", "up", "complete"));
    // Completing switches the handler off, so stirring again needs IsMovable set again.
    EXPECT_FALSE(mixer_->IsMovable);
    const size_t told = events_.size();
    mixer_->OnPointerDown(down);
    Stir(angle, 1, true);
    mixer_->OnPointerUp(down);
    EXPECT_EQ(told, events_.size()) << "done: further touches do nothing";
}

// Six digits give an opaque colour and eight carry the alpha last, so 80 is 128 / 255. In 336699
// the pairs are 51, 102 and 153 of 255, that is 0.2, 0.4 and 0.6.
TEST_F(Utils3D, ColoursComeFromHexTextAndAGradientFromItsKeysWhileMalformedTextChangesNothing) {
    struct Hex {
        const char* text;
        glm::vec4 colour;
    };
    for (const Hex& h :
         {Hex{"FF000080", {1, 0, 0, 128 / 255.f}}, Hex{"00FF00", {0, 1, 0, 1}}, Hex{"336699", {0.2f, 0.4f, 0.6f, 1}}})
        EXPECT_EQ(h.colour, ChangeParticleEffectColor::GetColorFromHex(h.text)) << h.text;

    engine::Object& sparks = Make("Sparks");
    auto& particles = sparks.AddComponent<engine::ParticleSystem>();
    auto& change = sparks.AddComponent<ChangeParticleEffectColor>();
    change.ChangeStartColor("0000FF");
    EXPECT_EQ(glm::vec4(0, 0, 1, 1), particles.startColor);
    // Colour keys stand before the "-" as hex and time, alpha keys after it as pairs of numbers.
    // Here red at 0 goes to blue at 1 while alpha goes from 1 to 0, so halfway each of red, blue
    // and alpha is 0.5.
    change.ChangeColorOverLifetime("FF0000_0_0000FF_1-1_0_0_1");
    EXPECT_EQ(glm::vec4(0.5f, 0, 0.5f, 0.5f), particles.colorOverLifetime.Evaluate(0.5f));
    EXPECT_EQ(2u, change.ColorOverLifetime.alphaKeys.size());

    // Too short, not hex digits, and a length between the two accepted ones.
    for (const char* bad : {"0000F", "GG0000", "FF00001"}) change.ChangeStartColor(bad);
    // Two texts without the "-", one with a time that is no number and one with a colour that is
    // not hex.
    for (const char* bad : {"FF0000_0", "FF0000_0_00FF00_1", "FF0000_x-1_0", "ZZ0000_0-1_0"})
        change.ChangeColorOverLifetime(bad);
    EXPECT_EQ(glm::vec4(0, 0, 1, 1), particles.startColor);
    // The component's own field is checked beside the particle system: a text that fails to parse
    // must leave both as they were.
    EXPECT_EQ(glm::vec4(0, 0, 1, 1), change.StartColor);
    EXPECT_EQ(glm::vec4(0.5f, 0, 0.5f, 0.5f), particles.colorOverLifetime.Evaluate(0.5f));
    EXPECT_THAT(log_, ::testing::HasSubstr("no \"-\""));

    change.StartColor = {1, 1, 0, 1};
    change.ColorOverLifetime = engine::Gradient::Between({1, 1, 1, 1}, {1, 1, 1, 0});
    // Applies the two fields as they stand, which lets a colour be set without going through text.
    change.ChangeColors();
    EXPECT_EQ(glm::vec4(1, 1, 0, 1), particles.startColor);
    EXPECT_EQ(0.5f, particles.colorOverLifetime.Evaluate(0.5f).a);
}

// Sends finger input through the engine's Input to a camera that starts at x = 12. At 0.01 units a
// pixel a 100 pixel swipe is worth one unit, and the camera goes against the finger: a swipe to
// the left moves it right.
class CameraSwipe : public Utils3D {
protected:
    void SetUp() override {
        Utils3D::SetUp();
        RoutePointer();
        camera_ = &Make("Camera").GetTransform();
        camera_->SetPosition({12, 3, -10});
        swipe_ = &camera_->GetObject().AddComponent<CameraHorizontalMovement>();
        swipe_->_cameraMoveSpeed = 0.01f;
        swipe_->_cameraMinX = -40;
        swipe_->_cameraMaxX = 40;
        Frames(1);
    }
    /// A finger from the middle `dx` pixels sideways over `frames` frames, held still a moment, then lifted.
    void Swipe(float dx, int frames = 10) {
        auto& input = engine::Input::Instance();
        const glm::vec2 from(960, 540);
        input.Press(0, from);
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            // Each position is worked out from the starting point, not added to the last one, so
            // the final step lies exactly dx away, where the release is too.
            input.Move(0, from + glm::vec2(dx * float(i) / float(frames), 0));
            Frames(1);
        }
        Frames(20);
        input.Release(0, from + glm::vec2(dx, 0));
        // Time for a snap or a glide to finish before the test reads the position.
        Frames(90);
    }
    engine::Transform* camera_ = nullptr;
    CameraHorizontalMovement* swipe_ = nullptr;
};

TEST_F(CameraSwipe, ASwipeUnderAHundredPixelsMovesNothingAndWithNoStopsARestingReleaseStaysPut) {
    // One pixel below the threshold, hence the exact comparison: the camera must not have followed
    // at all, not even by a little.
    Swipe(99);
    EXPECT_EQ(12, camera_->Position().x);
    Swipe(-600);  // six units to the right, held still before the release: no fling
    EXPECT_NEAR(18, camera_->Position().x, 0.02f) << "where the following had brought it";
    EXPECT_EQ(3, camera_->Position().y);
}

TEST_F(CameraSwipe, AReleaseNearAStopSnapsToItAndOneFarFromAnyGlidesOnAtMostFiveUnitsInTheSwipesWay) {
    swipe_->_cameraStopPositions = {0, 10, 20, 30};
    // 800 pixels are worth 8 units, so the camera is heading for 12 + 8 = 20, which is one of the
    // stops.
    Swipe(-800);  // from 12 towards 20: snaps there
    EXPECT_NEAR(20, camera_->Position().x, 1e-3f);
    swipe_->_cameraStopPositions = {-40};
    // From 20, 1000 pixels to the right bring it 10 units left, to 10. The one stop, at -40, is 50
    // units off, so no snap takes place. Ending below 10 shows that it went on, and 5 is the
    // farthest it may go.
    Swipe(1000, 2);  // a quick flick to 10, far from the stop: on to at most 5 past it
    EXPECT_LT(camera_->Position().x, 10);
    EXPECT_GE(camera_->Position().x, 5 - 1e-3f);
}

// Which callback clicks depends on the limit. Without one it is OnPointerClick; with one
// OnPointerUp decides by the time held and OnPointerClick is ignored, as otherwise a short press
// would count twice.
TEST_F(Utils3D, WithATimeLimitOnlyAShortPressClicksAndWithoutOneEveryTapDoes) {
    auto& button = Make("Button").AddComponent<BexaCore3d::ClickHandler>();
    int clicks = 0;
    button.ClickEvent.AddListener([&] { ++clicks; });
    engine::PointerEvent e;
    button.OnPointerDown(e);
    button.OnPointerUp(e);
    button.OnPointerClick(e);
    EXPECT_EQ(1, clicks) << "no limit: the tap's click";
    button.MaxClickTime = 0.3f;
    for (const int frames : {5, 2}) {
        button.OnPointerDown(e);
        Frames(frames, 0.1);
        button.OnPointerUp(e);
        button.OnPointerClick(e);
    }
    EXPECT_EQ(2, clicks) << "a 0.5 s press is too long, a 0.2 s one clicks, and the click itself is ignored";
}

// Events start switched off and each has its own delay. Event 0 fires within the call, 2 is off
// and is dropped, 1 waits its 0.5 s, and 3 takes its delay from the text.
TEST_F(Utils3D, IndexedEventsWaitTheirDelayAndTextOrIndicesThatDoNotParseAreLogged) {
    auto& manager = Make("Events").AddComponent<EventListManager>();
    manager.EventList.resize(5);
    for (int i = 0; i < 5; ++i) manager.EventList[size_t(i)].Event.AddListener(Note(std::to_string(i)));
    manager.EventList[1].Delay = 0.5f;
    manager.EnableEvent(0);
    manager.EnableEvent(1);
    manager.EnableEvent(3);
    manager.InvokeEventAtIndex(0);
    manager.InvokeEventAtIndex(2);  // off
    manager.InvokeEventAtIndex(1);
    manager.InvokeEventAtIndexWithDelay("3_0");
    EXPECT_THAT(events_, ::testing::ElementsAre("0")) << "a zero delay in text still waits";
    // Whether an event is on is looked at when it is invoked, not when its delay runs out.
    manager.DisableEvent(1);  // too late for the call already waiting
    Frames(2, 0.1);
    EXPECT_THAT(events_, ::testing::ElementsAre("0", "3"));
    // 0.7 s in all since the call, past the 0.5 s delay of event 1.
    Frames(5, 0.1);
    EXPECT_THAT(events_, ::testing::ElementsAre("0", "3", "1"));

    // No separator, an index that is no number, a delay that is no number, and an index past the
    // end: the text form reports all four with the same message. The plain call below has its own
    // message for a bad index.
    for (const char* bad : {"3", "x_1", "3_y", "7_0"}) manager.InvokeEventAtIndexWithDelay(bad);
    manager.InvokeEventAtIndex(9);
    // Gives a call that was queued by mistake the time to fire before the events are counted.
    Frames(2, 0.1);
    EXPECT_EQ(3u, events_.size());
    size_t errors = 0;
    for (size_t at = log_.find("Error while parsing index and delay: "); at != std::string::npos;
         at = log_.find("Error while parsing index and delay: ", at + 1))
        ++errors;
    EXPECT_EQ(4u, errors) << log_;
    EXPECT_THAT(log_, ::testing::HasSubstr("no event 9 of 5"));
}

// The tween does not play by itself, so each Play here is a fresh attempt. While disabled it must
// leave the object exactly at its start, though 20 frames are enough for the whole move, as the
// second half shows.
TEST_F(Utils3D, ADisabledTweenIsKilledAsItIsMadeUntilReEnabled) {
    engine::Object& sign = Make("Sign");
    auto& sway = sign.AddComponent<engine::TweenAnimation>();
    sway.autoPlay = false;
    sway.kind = engine::TweenAnimation::Kind::LocalMove;
    sway.to = {2, 0, 0};
    sway.duration = 0.2f;
    auto& disabler = sign.AddComponent<TweenDisabler>();
    disabler._tweenAnimation = sway;
    disabler.DisableTween();
    // Disabling twice is not counted: the single ReEnableTween below undoes both.
    disabler.DisableTween();
    sway.Play();
    Frames(20);
    EXPECT_EQ(glm::vec3(0), sign.GetTransform().LocalPosition());
    disabler.ReEnableTween();
    sway.Play();
    Frames(20);
    EXPECT_EQ(glm::vec3(2, 0, 0), sign.GetTransform().LocalPosition());
}

TEST_F(Utils3D, APositionProviderAimsTheChosenAxesOfAnAnimationsEndAtATargetAsItsParentSeesIt) {
    engine::Object& shelf = Make("Shelf");
    shelf.GetTransform().SetPosition({10, 0, 0});
    engine::Object& jar = world_->CreateObject("Jar", &shelf.GetTransform());
    auto& move = jar.AddComponent<engine::TweenAnimation>();
    move.autoPlay = false;
    move.kind = engine::TweenAnimation::Kind::LocalMove;
    move.to = {7, 7, 7};
    engine::Object& bowl = Make("Bowl");
    bowl.GetTransform().SetPosition({4, 5, 6});
    auto& provider = Make("Provider").AddComponent<TweenPositionProvider>();
    provider._tweenAnimation = move;
    provider._targetTransform = bowl.GetTransform();
    provider._offset = {1, 1, 1};
    provider._x = true;
    provider._z = true;
    provider.FetchPosition();
    // The bowl at (4, 5, 6) is (-6, 5, 6) as the shelf at x = 10 sees it, and with the offset (-5,
    // 6, 7). x and z are taken from that; y was not chosen and keeps its 7, where the target would
    // have given 6.
    EXPECT_EQ(glm::vec3(-5, 7, 7), move.to);
}

TEST_F(Utils3D, AFillTweensItsPictureFromNothingToWholeAndTellsItsStartAndEnd) {
    engine::Object& bar = Make("Bar");
    auto& image = bar.AddComponent<engine::Image>();
    image.fillAmount = 0.6f;
    auto& fill = bar.AddComponent<TweenImageFill>();
    fill.Duration = 1;
    fill.OnStart.AddListener(Note("start"));
    fill.OnComplete.AddListener(Note("complete"));
    fill.Play();
    // Read before any frame has run: Play itself empties the picture, whatever it showed before.
    EXPECT_EQ(0, image.fillAmount);
    Frames(30, 1.0 / 60);
    EXPECT_NEAR(0.5f, image.fillAmount, 0.03f) << "linear by default";
    // 70 frames of 1/60 s in all, a little over the one second, so the fill has ended and must
    // stand at exactly 1.
    Frames(40, 1.0 / 60);
    EXPECT_EQ(1, image.fillAmount);
    EXPECT_THAT(events_, ::testing::ElementsAre("start", "complete"));
}

// The triangle's box runs from (0, 0, 0) to (2, 2, 0). Half a unit is added on each side, so its
// middle stays at (1, 1, 0). The flat z axis shows that size is added and not multiplied: a factor
// would have left it at 0.
TEST_F(Utils3D, ExtendingTheBoundsGrowsTheRenderersBoxAboutItsMiddle) {
    engine::Object& plant = Make("Plant");
    auto& renderer = plant.AddComponent<engine::render3d::MeshRenderer3D>();
    auto mesh = std::make_shared<engine::render3d::Mesh>();
    mesh->positions = {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}};
    mesh->submeshes = {{0, 1, 2}};
    mesh->Changed();
    renderer.mesh = mesh;
    auto& extend = plant.AddComponent<ExtendMeshBound>();
    (void)extend;
    const auto box = renderer.WorldBounds();
    // An assertion that ends the test, because reading an empty optional below would be undefined.
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(glm::vec3(-0.5f, -0.5f, -0.5f), box->min);
    EXPECT_EQ(glm::vec3(2.5f, 2.5f, 0.5f), box->max);
}

TEST_F(Utils3D, ASoundIsLoadedOnALaterFrameAndHandedToItsSourceUnplayedThenLetGoWithTheObject) {
    utilities::Register();
    const auto sounds = folder_ / "assets" / "sounds" / "washing";
    std::filesystem::create_directories(sounds);
    // The stream is a temporary that closes at the end of this statement, so the file is
    // completely written before anything loads it. It holds 800 samples at 8000 a second, a tenth
    // of a second of sound.
    std::ofstream(sounds / "spray.wav", std::ios::binary)
        << engine::audio::testing::Wav(8000, 1, std::vector<std::int16_t>(800, 1200));
    engine::AddAudioKind(Content(), (folder_ / "assets").string());

    // Source settings and clip name are filled in before a frame runs, because the load is asked
    // for in the first frame. The name is the path below the sounds folder, without its extension.
    auto make = [&](const std::string& name,
                    const std::string& clip) -> std::pair<engine::Object*, AudioSourceWrapper*> {
        engine::Object& hose = Make(name);
        auto& source = hose.AddComponent<engine::AudioSource>();
        source.loop = true;
        auto& wrapper = hose.AddComponent<AudioSourceWrapper>();
        wrapper._audioClip.name = clip;
        return {&hose, &wrapper};
    };
    auto [hose, wrapper] = make("Hose", "washing/spray");
    auto [dry, dryWrapper] = make("Dry Hose", "washing/nothing");
    engine::AudioSource& source = *hose->GetComponent<engine::AudioSource>();
    Frames(1);
    ASSERT_TRUE(wrapper->Handle());
    EXPECT_FALSE(wrapper->Handle().IsDone()) << "not loaded in the frame it was asked for";
    EXPECT_EQ(nullptr, source.clip);
    Frames(3);
    ASSERT_TRUE(wrapper->Handle().IsDone());
    ASSERT_NE(nullptr, source.clip);
    EXPECT_EQ(wrapper->Handle().Result(), source.clip);
    // The source is set to loop, but receiving a clip must not start it.
    EXPECT_FALSE(source.IsPlaying()) << "handed over, not played";
    EXPECT_EQ(nullptr, dry->GetComponent<engine::AudioSource>()->clip) << "a sound that is not there leaves it silent";
    EXPECT_THAT(log_, ::testing::HasSubstr("washing/nothing"));
    (void)dryWrapper;

    // Fetched before the object goes, since the wrapper is destroyed with it and hose, wrapper and
    // source may not be used afterwards. The load's own record still shows that it was released
    // and holds no assets.
    const auto load = wrapper->Handle().Raw();
    world_->DestroyImmediate(*hose);
    EXPECT_TRUE(load->released);
    EXPECT_TRUE(load->assets.empty());
}

}  // namespace
}  // namespace utilstest
}  // namespace enginetest
