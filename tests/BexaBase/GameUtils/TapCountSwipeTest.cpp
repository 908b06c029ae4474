// Taps by press length, the progress counter's events, swipe directions and the once-per-launch demonstration scroll.

#include <gmock/gmock.h>

#include "BexaBase/GameUtils/AutoScroll.h"
#include "BexaBase/GameUtils/Counter.h"
#include "BexaBase/GameUtils/ScaleSpriteToScreen.h"
#include "BexaBase/GameUtils/SwipeDetection.h"
#include "BexaBase/GameUtils/Tappable.h"
#include "KitFixture.h"
#include "engine/ui/ScrollView.h"

namespace kittest {
namespace tapcountswipetest {
namespace {

using namespace BexaBase::GameUtils;

// Feeds presses, moves and chosen frame lengths to small input components and checks which events
// come out and in what order. The tap and swipe tests give one frame an exact duration, because
// both components judge a gesture by its time. The counter and scroll tests collect notes in a
// single list, so a missing, extra or misplaced event shows up as a different string. The backdrop
// test needs no input: it compares a sprite's scale with the camera's view at several window
// shapes.
class Inputs : public KitFixture {};

TEST_F(Inputs, OnlyAPressShorterThanAFifthOfASecondOrOfOneFrameTaps) {
    auto& button = Make<Tappable>("Button", {0, 0, 0});
    int taps = 0;
    button.onTap.AddListener([&] { ++taps; });
    Frames(1);
    // Frames of exactly 0.19 s and 0.2 s between press and release.
    for (auto [seconds, expected] : std::vector<std::pair<double, int>>{{0.19, 1}, {0.2, 0}, {0.5, 0}}) {
        SCOPED_TRACE(seconds);
        taps = 0;
        engine::Input::Instance().Press(0, ScreenOf({0, 0, 0}));
        Frames(1);
        // This second frame carries the whole measured time. It also makes the press span more
        // than one frame, so the one-frame rule cannot turn the long presses into taps.
        Frames(1, seconds);
        engine::Input::Instance().Release(0, ScreenOf({0, 0, 0}));
        // A frame of no length lets the release be handled without adding to the press. At exactly
        // 0.2 s the result is no tap, so the limit itself is excluded.
        Frames(1, 0);
        EXPECT_EQ(expected, taps);
        Frames(2);
    }
    // On a slow device a press lifted on the very next frame taps, however long that frame took.
    taps = 0;
    engine::Input::Instance().Press(0, ScreenOf({0, 0, 0}));
    // Longer than 0.2 s, so only the frame count can make this a tap.
    Frames(1, 0.25);
    engine::Input::Instance().Release(0, ScreenOf({0, 0, 0}));
    Frames(1, 0.25);
    EXPECT_EQ(1, taps);
    Frames(2);

    button.SetIsTappable(false);
    taps = 0;
    // The helpers lift on the next frame, which would tap if the gate were open.
    Press({0, 0, 0});
    Release();
    EXPECT_EQ(0, taps);
    engine::PointerEvent click;
    button.OnPointerClick(click);
    EXPECT_EQ(1, taps) << "a direct click taps whatever the gate says";
}

TEST_F(Inputs, TheCounterRaisesItsValueEventsOnlyWhenHitAndItsTargetOnEveryCallAtOrPastIt) {
    struct Case {
        std::vector<int> steps;
        std::string expected;
    };
    // The target is left at its default, which these cases show to be 3: a value of 2 does not
    // reach it and 3 does. A step from 0 to 3 jumps over 2 without raising "two", while going back
    // from 4 to 2 does raise it. Despite its name, onValueIncreased also follows a negative step.
    const std::vector<Case> cases = {
        {{2, 2, 1}, "value=2 two value=4 target=4 value=5 target=5"},
        {{1, 1}, "value=1 value=2 two"},
        {{3}, "value=3 target=3"},
        {{4, -2}, "value=4 target=4 value=2 two"},
    };
    for (const auto& c : cases) {
        // A new counter for each case, so every sequence starts from 0.
        auto& counter = world_->CreateObject("Counter").AddComponent<Counter>();
        Notes notes;
        counter.onValueIncreased.AddListener([&](int v) { notes.list.push_back("value=" + std::to_string(v)); });
        counter.onTargetReached.AddListener([&](int v) { notes.list.push_back("target=" + std::to_string(v)); });
        counter.onValueReachedEvents.resize(1);
        counter.onValueReachedEvents[0].value = 2;
        counter.onValueReachedEvents[0].onValueReached.AddListener(notes.Note("two"));
        for (int step : c.steps) counter.IncreaseValueBy(step);
        EXPECT_EQ(c.expected, notes.Joined());
    }
}

TEST_F(Inputs, ADelayedTargetCarriesTheValueAtTheTimeItFires) {
    auto& counter = world_->CreateObject("Counter").AddComponent<Counter>();
    counter.targetReachedDelay = 0.5f;
    std::vector<int> reached;
    counter.onTargetReached.AddListener([&](int v) { reached.push_back(v); });
    counter.IncreaseValueBy(3);
    Seconds(0.2);
    counter.IncreaseValueBy(1);
    EXPECT_TRUE(reached.empty());
    Seconds(0.6);
    // The calls come at 0 and 0.2 s and fire at 0.5 and 0.7 s. By then the value is 3 + 1 = 4 for
    // both; a value stored at the call would give 3 and 4.
    EXPECT_THAT(reached, testing::ElementsAre(4, 4));
}

TEST_F(Inputs, SwipesGoTheLongerWayAndTiesAreVertical) {
    using D = SwipeDetection::Direction;
    // The larger of |x| and |y| picks the axis and its sign the direction. At (-100, 100) the two
    // are equal, so y decides and the result is Up.
    const std::vector<std::pair<glm::vec2, D>> cases = {
        {{100, 99}, D::Right}, {{100, 100}, D::Up}, {{-100, 100}, D::Up}, {{-100, -99}, D::Left}, {{3, -50}, D::Down}};
    for (auto [delta, direction] : cases) EXPECT_EQ(direction, SwipeDetection::Classify(delta)) << delta.x;

    auto& swipes = world_->CreateObject("Swipes").AddComponent<SwipeDetection>();
    Notes notes;
    swipes.rightSwipeEvent.AddListener(notes.Note("right"));
    swipes.upSwipeEvent.AddListener(notes.Note("up"));
    // The move's frame carries the swipe's whole duration and the release adds none, so `seconds`
    // alone decides whether it is slow enough.
    auto swipe = [&](glm::vec2 from, glm::vec2 to, double seconds) {
        engine::Input::Instance().Press(0, from);
        Frames(1);
        engine::Input::Instance().Move(0, to);
        Frames(1, seconds);
        engine::Input::Instance().Release(0, to);
        Frames(1, 0);
        Frames(1);
    };
    swipe({500, 500}, {800, 520}, 0.3);
    swipe({500, 500}, {800, 500}, 0.05);    // too quick
    swipe({500, 500}, {500.5f, 500}, 0.3);  // too short
    swipe({500, 300}, {520, 700}, 0.3);
    EXPECT_EQ("right up", notes.Joined());
}

TEST_F(Inputs, ADemonstrationScrollPlaysOncePerIdAndATouchEndsItWithoutItsEndEvent) {
    // The return type is spelled out because plain deduction would return a copy of the component
    // instead of a reference to it.
    auto makeScroll = [&](const std::string& id) -> AutoScroll& {
        engine::Object& o = world_->CreateObject("List " + id);
        o.AddComponent<engine::UIRect>();
        auto& view = o.AddComponent<engine::ScrollView>();
        view.horizontal = true;
        auto& auto_ = o.AddComponent<AutoScroll>();
        auto_.UniqueID = id;
        return auto_;
    };
    auto& first = makeScroll("shop-list");
    Notes notes;
    first.OnScrollStartEvent.AddListener(notes.Note("start"));
    first.OnScrollEndEvent.AddListener(notes.Note("end"));
    first.ScrollInit();
    // Long enough for a whole demonstration, from its start event to its end event.
    Seconds(3);
    EXPECT_EQ("start end", notes.Joined());

    // Another object with the same id: what has played is remembered by id, not by component, so
    // this one switches itself off without a start event.
    auto& again = makeScroll("shop-list");
    again.OnScrollStartEvent.AddListener(notes.Note("again"));
    again.ScrollInit();
    Seconds(1);
    EXPECT_FALSE(again.Enabled());
    EXPECT_EQ("start end", notes.Joined()) << "an id plays once per launch";

    auto& touched = makeScroll("pantry-list");
    touched.OnScrollEndEvent.AddListener(notes.Note("touched-end"));
    touched.ScrollInit();
    // Far enough in for the touch to interrupt a demonstration that has begun.
    Seconds(0.6);
    Press({0, 0, 0});
    Release();
    // As long as the complete run above, so a late end event would have been noted by now.
    Seconds(3);
    EXPECT_FALSE(touched.Enabled());
    EXPECT_EQ("start end", notes.Joined());
    EXPECT_TRUE(AutoScroll::HasExecuted().contains("pantry-list")) << "an interrupted demonstration still counts";
}

TEST_F(Inputs, AStretchedBackdropFillsTheScreenExactlyAtEveryShape) {
    auto wall = std::make_shared<engine::Sprite>();
    wall->texture = engine::gfx::Texture::FromPixels(200, 100, std::vector<uint8_t>(200 * 100 * 4, 255));
    struct Case {
        glm::ivec2 window;
        float halfHeight;
    };
    for (const Case& c :
         {Case{{1024, 768}, 5.76f}, Case{{1280, 720}, 5.76f}, Case{{2400, 1080}, 5.76f}, Case{{1280, 720}, 3}}) {
        SCOPED_TRACE(testing::Message() << c.window.x << "x" << c.window.y << " h " << c.halfHeight);
        engine::Screen::SetWindowSize(c.window);
        // Window and camera are set before the backdrop exists, since its scale is read after a
        // single frame.
        camera_->orthographicSize = c.halfHeight;
        engine::Object& backdrop = world_->CreateObject("Backdrop");
        auto& renderer = backdrop.AddComponent<engine::SpriteRenderer>();
        renderer.sprite = wall;
        backdrop.AddComponent<ScaleSpriteToScreen>().spriteRenderer = engine::Handle<engine::SpriteRenderer>(&renderer);
        Frames(1);
        const float aspect = float(c.window.x) / float(c.window.y);
        const glm::vec3 scale = backdrop.GetTransform().LocalScale();
        // At 1024x768 with half height 5.76 the view is 15.36 by 11.52 units, so the 2 by 1 sprite
        // needs a scale of 7.68 by 11.52. The two axes are stretched independently and z is left
        // at 1.
        EXPECT_NEAR(2 * c.halfHeight * aspect / 2, scale.x, 1e-4f);  // the sprite is 2 x 1 units
        EXPECT_NEAR(2 * c.halfHeight, scale.y, 1e-4f);
        EXPECT_EQ(1, scale.z);
        world_->DestroyImmediate(backdrop);
    }
    // Without a renderer it says so and leaves the scale alone.
    engine::Object& bare = world_->CreateObject("Bare");
    bare.GetTransform().SetLocalScale({3, 3, 3});
    bare.AddComponent<ScaleSpriteToScreen>();
    Frames(1);
    EXPECT_EQ(glm::vec3(3), bare.GetTransform().LocalScale());
    EXPECT_THAT(log_, testing::HasSubstr("no sprite renderer"));
    // The window size is set through the class and outlives this test's world, so the usual size
    // is put back.
    engine::Screen::SetWindowSize({1280, 720});
}

}  // namespace
}  // namespace tapcountswipetest
}  // namespace kittest
