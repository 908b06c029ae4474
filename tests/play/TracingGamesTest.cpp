// The tracing games by touch, from the menus to the end of each (or through the main action of an endless one).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "BexaBase/GameTemplates/Tracing/TraceCues.h"
#include "BexaBase/GameTemplates/Tracing/TraceDemo.h"
#include "BexaBase/GameUtils/HandTutorialHandler.h"
#include "PlayFixture.h"
#include "TraceAlong.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "tracing/GeometryContainer.h"

namespace tracingplay {
namespace tracinggamestest {
namespace {

// Plays each tracing game through the driver's touches and judges progress by what the app shows
// for it: log lines, named objects and sprites. World positions are turned into screen fractions
// just before each touch, so the strokes follow the camera and screen size in force at that
// moment. Games that run as a sequence are stepped by index: wait for the step, play it, then wait
// for the closing log line. The helpers assert inside themselves, and a fatal failure there ends
// only the helper, so the test goes on, already marked as failed.
class TracingGamesPlay : public playtest::Playthrough {
protected:
    static std::string At(glm::vec3 world) { return playtrace::ScreenAt(world); }
    // A missing object records a failure and yields the world origin, so the test carries on with
    // touches aimed at the origin instead of following a null pointer. It uses EXPECT because
    // ASSERT cannot return from a function that gives back a value.
    glm::vec3 Where(const std::string& path) {
        engine::Object* o = engine::World::Current().Find(path);
        EXPECT_NE(nullptr, o) << path;
        return o ? o->GetTransform().Position() : glm::vec3(0);
    }
    void Shot(const std::string& name) {
        const auto file = std::filesystem::temp_directory_path() / ("gilvo-tracing-" + name + ".png");
        ASSERT_TRUE(Driver().Shot(file)) << Output();
    }
    /// Waits for the sequence to bring in game `index` and the curtain to open on it.
    void NextStep(int index) {
        // Index 0 is on screen as soon as the game opens, so there is no step to wait for; index 1
        // waits for "Not saving index 1".
        if (index == 0) return;
        ASSERT_TRUE(Driver().Until("log", fmt::format("Not saving index {}", index))) << Output();
        Driver().Wait(1.5);
    }
    // Call this only while a scene with a "Hint Hand" is loaded. The hand is looked up again on
    // each call, so don't keep the reference across a change of scene.
    BexaBase::GameUtils::HandTutorialHandler& Hint() {
        return *engine::World::Current().Find("Hint Hand")->GetComponent<BexaBase::GameUtils::HandTutorialHandler>();
    }
    void ExpectEnd() { EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output(); }

    /// Traces the figure on screen as a finger would.
    void TraceFigure() {
        ASSERT_TRUE(Driver().Until("object", "Figure")) << Output();
        Driver().Wait(0.5);
        // Looked up on each call, since a figure from an earlier step may no longer be the one on
        // screen.
        auto* figure = engine::World::Current().Find("Figure")->GetComponent<Arclet::GeometryContainer>();
        ASSERT_NE(nullptr, figure);
        playtrace::TraceAlong(Driver(), *figure, [this] { return Output(); });
    }
};

TEST_F(TracingGamesPlay, ScratchCardRubbedRowByRowToTheCake) {
    ASSERT_TRUE(Driver().Open("ScratchCard")) << Output();
    Shot("scratch-start");
    // The foil covers the card's middle, about 7.8 by 5.4 units; rows a finger's width apart rub it all away.
    const glm::vec3 card = Where("Card");
    int row = 0;
    // Gives seven rows, from 2.4 down to -2.4. The limit of -2.6 lies well between the last row
    // and the next at -3.2, so rounding in the repeated subtraction can neither add nor drop one.
    for (float y = 2.4f; y > -2.6f; y -= 0.8f, ++row) {
        ASSERT_TRUE(Driver().Press(At(card + glm::vec3(-3.8f, y, 0)))) << Output();
        ASSERT_TRUE(Driver().Move(At(card + glm::vec3(3.8f, y, 0)), 0.6)) << Output();
        ASSERT_TRUE(Driver().Release()) << Output();
        // Row 3 is the middle of the seven, at y about 0, and the picture is taken with the finger
        // already lifted.
        if (row == 3) Shot("scratch-half");
    }
    ExpectEnd();
}

TEST_F(TracingGamesPlay, TraceShapesFiveFiguresInIcing) {
    ASSERT_TRUE(Driver().Open("TraceShapes")) << Output();
    for (int figure = 0; figure < 5; ++figure) {
        NextStep(figure);
        TraceFigure();
        if (figure == 0) Shot("shapes-square");
        if (figure == 4) Shot("shapes-smile");
    }
    ExpectEnd();
}

TEST_F(TracingGamesPlay, TraceLettersPizzaInIcing) {
    ASSERT_TRUE(Driver().Open("TraceLetters")) << Output();
    for (int letter = 0; letter < 5; ++letter) {
        NextStep(letter);
        TraceFigure();
        if (letter == 0) Shot("letters-p");
    }
    ExpectEnd();
}

TEST_F(TracingGamesPlay, ATraceShowsWhereToStartWhichWayToGoAndAGlideWhenTheChildWaits) {
    ASSERT_TRUE(Driver().Open("TraceShapes")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Figure")) << Output();
    Driver().Wait(0.5);
    auto& world = engine::World::Current();
    auto* cues = world.Find("Tracer")->GetComponent<BexaBase::GameTemplates::Tracing::TraceCues>();
    ASSERT_NE(nullptr, cues);
    // A cue counts as shown only if it exists, is active together with its parents and has its
    // sprite enabled. A missing object therefore reads as hidden.
    const auto shown = [&world](const char* path) {
        auto* o = world.Find(path);
        return o && o->ActiveInHierarchy() && o->GetComponent<engine::SpriteRenderer>()->Enabled();
    };
    // Before anything: the start dot under the pencil and the arrow along the first stroke; no glide yet.
    const auto stroke = cues->StrokeAhead();
    // The direction below is taken from the first two points, so a shorter stroke must stop the
    // test here.
    ASSERT_GE(stroke.size(), 2u);
    EXPECT_TRUE(shown("Start Dot") && shown("Arrow"));
    EXPECT_FALSE(shown("Hint"));
    EXPECT_LT(glm::distance(Where("Start Dot"), Where("Brush")), 0.05f);
    const glm::vec2 way = glm::normalize(glm::vec2(stroke[1] - stroke[0]));
    const glm::vec2 ahead = glm::vec2(Where("Arrow") - Where("Start Dot"));
    // The dot product of two unit vectors is the cosine of the angle between them: above 0.9 means
    // the arrow lies within about 26 degrees of the stroke's first leg.
    EXPECT_GT(glm::dot(glm::normalize(ahead), way), 0.9f);
    const float turned = glm::radians(world.Find("Arrow")->GetTransform().Euler().z);
    // Checks the sprite's own turn, taking it to point along +x when unrotated: at 90 degrees the
    // vector is (0, 1), straight up. Above 0.95 allows about 18 degrees.
    EXPECT_GT(glm::dot(glm::vec2(std::cos(turned), std::sin(turned)), glm::normalize(ahead)), 0.95f);
    Shot("shapes-cues");

    // Waiting, the glow sets off from the pencil and runs on along the stroke.
    Driver().Wait(2.2);
    ASSERT_TRUE(shown("Hint")) << Output();
    const float first = glm::distance(Where("Hint"), stroke[0]);
    Driver().Wait(0.3);
    // The glow must get over 0.3 units further from the start in 0.3 seconds, so one that stands
    // still fails.
    EXPECT_GT(glm::distance(Where("Hint"), stroke[0]), first + 0.3f);
    Shot("shapes-glide");

    // While the finger traces every cue is gone; the figure is traced all the same.
    auto* figure = world.Find("Figure")->GetComponent<Arclet::GeometryContainer>();
    ASSERT_NE(nullptr, figure);
    // Starts false so that the check also fails if the callback is never reached.
    bool quiet = false;
    playtrace::TraceAlong(
        Driver(), *figure, [this] { return Output(); },
        [&] { quiet = !shown("Start Dot") && !shown("Arrow") && !shown("Hint"); });
    EXPECT_TRUE(quiet);
    ASSERT_TRUE(Driver().Until("log", "Not saving index 1")) << Output();
}

TEST_F(TracingGamesPlay, ConnectTheDotsThreePicturesByTaps) {
    ASSERT_TRUE(Driver().Open("ConnectTheDots")) << Output();
    for (int picture = 0; picture < 3; ++picture) {
        NextStep(picture);
        ASSERT_TRUE(Driver().Until("object", "DOT 2")) << Output();
        Driver().Wait(2.5);  // the dots pop in
        int dots = 0;
        while (engine::World::Current().Find(fmt::format("DOT {}", dots + 1))) ++dots;
        ASSERT_GT(dots, 2);
        // Starts at DOT 2: the first dot gets no tap, so a picture of 10 dots takes 9.
        for (int dot = 2; dot <= dots; ++dot) {
            ASSERT_TRUE(Driver().Tap(fmt::format("DOT {}", dot))) << Output();
            Driver().Wait(0.7);
            if (picture == 0 && dot == 5) Shot("dots-star");
        }
        ASSERT_TRUE(Driver().Until("log", "All Dots Connected")) << Output();
        if (picture == 0) Shot("dots-star-done");
        // The pencil has done its work: it fades out with the lines.
        Driver().Wait(0.8);
        EXPECT_LT(engine::World::Current().Find("Pen")->GetComponent<engine::SpriteRenderer>()->color.a, 0.05f);
    }
    ExpectEnd();
}

TEST_F(TracingGamesPlay, DiggingUncoversTheFinds) {
    ASSERT_TRUE(Driver().Open("Digging")) << Output();
    Shot("dig-start");
    bool down = false;
    // Passes start at 2.4, 1.5, 0.6 and so on down to -3.0. The first three are one unbroken
    // stroke, because the finger is lifted only once y is below 1; from then on each pass is a
    // stroke of its own.
    for (float y = 2.4f; y > -3.8f; y -= 0.9f) {
        if (!down) {
            ASSERT_TRUE(Driver().Press(At({-3, y, 0}))) << Output();
        }
        down = true;
        ASSERT_TRUE(Driver().Move(At({3, y, 0}), 0.5)) << Output();
        ASSERT_TRUE(Driver().Move(At({3, y - 0.45f, 0}), 0.1)) << Output();
        ASSERT_TRUE(Driver().Move(At({-3, y - 0.45f, 0}), 0.5)) << Output();
        if (y < 1) {
            ASSERT_TRUE(Driver().Release()) << Output();
            down = false;
            Shot("dig-half");
        }
    }
    if (down) {
        ASSERT_TRUE(Driver().Release()) << Output();
    }
    ExpectEnd();
}

TEST_F(TracingGamesPlay, DrawAPathThreeWalks) {
    ASSERT_TRUE(Driver().Open("DrawAPath")) << Output();
    Driver().Wait(1);
    EXPECT_TRUE(Hint().Showing());
    for (int walk = 0; walk < 3; ++walk) {
        // The walks start at heights 1.5, 0 and -1.5, each bowing up by one unit in the middle.
        const float y = 1.5f - float(walk) * 1.5f;
        ASSERT_TRUE(Driver().Press(At({-3.5f, y, 0}))) << Output();
        ASSERT_TRUE(Driver().Move(At({0, y + 1, 0}), 0.4)) << Output();
        // The hint shows the first path before the touch and goes as the child starts drawing it.
        if (walk == 0) {
            EXPECT_FALSE(Hint().Showing());
        }
        ASSERT_TRUE(Driver().Move(At({3.5f, y, 0}), 0.4)) << Output();
        ASSERT_TRUE(Driver().Release()) << Output();
        if (walk == 0) {
            Driver().Wait(0.8);
            Shot("path-walk");
        }
        Driver().Wait(4);
    }
    ExpectEnd();
}

TEST_F(TracingGamesPlay, EvadeAndCollectThreeWalksFromTheSnail) {
    ASSERT_TRUE(Driver().Open("EvadeAndCollect")) << Output();
    Shot("evade-start");
    for (int walk = 0; walk < 3; ++walk) {
        // Read afresh for each walk, because the press must land on the snail wherever the last
        // walk left it.
        const glm::vec3 snail = Where("Snail");
        const float side = walk % 2 ? -1.f : 1.f;
        ASSERT_TRUE(Driver().Press(At(snail))) << Output();
        ASSERT_TRUE(Driver().Move(At(snail + glm::vec3(side * 1.5f, 1.5f, 0)), 0.4)) << Output();
        // The bend is measured from the snail but the end is a fixed world point: (1.5, -1.5) for
        // the first and third walks, (-1.5, -1.5) for the second.
        ASSERT_TRUE(Driver().Move(At(glm::vec3(side * 1.5f, -1.5f, 0)), 0.4)) << Output();
        ASSERT_TRUE(Driver().Release()) << Output();
        Driver().Wait(4);
    }
    ExpectEnd();
}

TEST_F(TracingGamesPlay, TheDemonstrationFillsItselfUntilTheHandButton) {
    ASSERT_TRUE(Driver().Switch("TraceDemo")) << Output();
    ASSERT_TRUE(Driver().Until("object", "TraceDemo/Figure")) << Output();
    Driver().Wait(3);
    auto* demo =
        engine::World::Current().Find("TraceDemo")->GetComponent<BexaBase::GameTemplates::Tracing::TraceDemo>();
    ASSERT_NE(nullptr, demo);
    EXPECT_GT(demo->Progress(), 0.05f);
    Shot("demo-fill");
    ASSERT_TRUE(Driver().Tap("TraceDemo/UI/By Hand")) << Output();
    const float held = demo->Progress();
    Driver().Wait(1);
    // Exact equality is meant: with no touch on the figure during that second, progress must not
    // move at all.
    EXPECT_EQ(held, demo->Progress());
}

}  // namespace
}  // namespace tracinggamestest
}  // namespace tracingplay
