// The toy town's roads by touch, from the menus to the end: a tap, and a stroke over a house, draw no road; a road
// drawn over the felt sends a toy car purring along it, the road rolling up behind it in order, and at its end the
// car toots and drives off the mat; a second road can be drawn while a car still drives, and three drives end the
// game. Leaving while a car drives leaves no road, no car and no sound behind. Pictures before, while drawing and
// while driving at each size when GILVO_PICTURES names a folder.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BexaBase/GameUtils/Counter.h"
#include "Cook3DPlay.h"
#include "SizedPlaythrough.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render3d/MeshRenderer3D.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "games/road_drawing/InputHandler.h"
#include "games/road_drawing/LineGenerator.h"

namespace playtest {
namespace roaddrawingtest {
namespace {

using PathFollower3D::InputHandler;
using PathFollower3D::LineGenerator;

class RoadDrawingPlay : public SizedPlaythrough {
protected:
    void OpenGame() {
        ASSERT_TRUE(Driver().Open("RoadDrawing")) << Output();
        Driver().Wait(1.5);
    }
    static InputHandler& Roads() { return *engine::World::Current().FindComponent<InputHandler>(); }
    static int Busy() {
        int n = 0;
        for (const auto& slot : Roads().Slots()) n += slot->IsActive();
        return n;
    }
    static int Drives() {
        return engine::World::Current()
            .Find("RoadDrawing/Drives")
            ->GetComponent<BexaBase::GameUtils::Counter>()
            ->currValue;
    }
    /// Where the 3D camera shows a point of the world, as the driver takes a target.
    static std::string Seen(glm::vec3 world) {
        const glm::vec2 s = engine::Camera::Main3D()->WorldToScreen(world);
        return fmt::format("{:.4f},{:.4f}", s.x / engine::Screen::Width(), 1 - s.y / engine::Screen::Height());
    }
    /// Puts the finger down at the first point and moves it through the others; lifts it unless told not to.
    void Stroke(const std::vector<glm::vec3>& points, bool lift = true) {
        ASSERT_TRUE(Driver().Press(Seen(points.front()))) << Output();
        for (size_t i = 1; i < points.size(); ++i) ASSERT_TRUE(Driver().Move(Seen(points[i]), 0.35)) << Output();
        if (!lift) return;
        ASSERT_TRUE(Driver().Release()) << Output();
        Driver().Wait(0.1);
    }
    /// The road pieces of a slot, in road order, and whether each still shows.
    static std::vector<bool> Showing(const LineGenerator& slot) {
        std::vector<bool> out;
        for (engine::Object* piece : slot._lineSegmentParent->ChildObjects())
            out.push_back(piece->GetComponent<engine::render3d::MeshRenderer3D>()->Enabled());
        return out;
    }
    /// Waits for a slot's car to leave and the slot to be free again.
    void UntilFree(const LineGenerator& slot) {
        for (int i = 0; i < 80 && slot.IsActive(); ++i) Driver().Wait(0.25);
        ASSERT_FALSE(slot.IsActive()) << Output();
    }
};

TEST_P(RoadDrawingPlay, RoadsDrawnOnTheFeltAreDrivenAndThreeDrivesEndTheGame) {
    OpenGame();
    Shot("road-start");
    const LineGenerator& first = *Roads().Slots().front();

    // A tap answers with the chalk but draws no road: the slot is free again at once.
    size_t before = lines_.size();
    ASSERT_TRUE(Driver().Tap(Seen({0, 0, -1}))) << Output();
    Driver().Wait(0.3);
    EXPECT_TRUE(Saw("chalk", before)) << Output();
    EXPECT_EQ(0, Busy());
    // A stroke over the red house's roof draws nothing either.
    Stroke({{-8.4f, 2.1f, 3.9f}, {-8.0f, 2.1f, 3.9f}, {-8.2f, 1.9f, 3.7f}});
    EXPECT_EQ(0, Busy());
    EXPECT_EQ(0u, first._spline->PointCount());

    // A road over the felt: points go in as the finger moves, and the strip follows.
    Stroke({{-7, 0, -3.5f}, {-4, 0, -1.5f}, {-1, 0, -2.5f}, {2, 0, -0.5f}}, false);
    EXPECT_TRUE(first.GeneratingLine());
    EXPECT_GT(first._spline->PointCount(), 5);
    Driver().Wait(0.1);
    const size_t drawn = Showing(first).size();
    EXPECT_GT(drawn, 4u);
    Shot("road-drawing");
    ASSERT_TRUE(Driver().Move(Seen({5.5f, 0, 1}), 0.35)) << Output();
    before = lines_.size();
    ASSERT_TRUE(Driver().Release()) << Output();
    Driver().Wait(1.2);
    EXPECT_TRUE(first._objectToMove->ActiveInHierarchy());
    EXPECT_TRUE(Saw("motor", before)) << Output();
    // The road rolls up behind the car from its start, piece by piece.
    const std::vector<bool> rolling = Showing(first);
    EXPECT_FALSE(rolling.front());
    EXPECT_TRUE(rolling.back());
    EXPECT_TRUE(std::is_sorted(rolling.begin(), rolling.end())) << "hidden pieces are the road's first ones";
    Shot("road-driving");

    // A second road while the first car drives takes the next slot.
    const LineGenerator& second = *Roads().Slots()[1];
    Stroke({{-6, 0, 2}, {-3, 0, 3}, {0, 0, 1.5f}, {3, 0, 2.8f}});
    EXPECT_EQ(2, Busy());
    before = lines_.size();
    UntilFree(first);
    EXPECT_TRUE(Saw("honk", before)) << Output();
    UntilFree(second);
    EXPECT_EQ(2, Drives());
    EXPECT_EQ(0u, first._spline->PointCount());
    EXPECT_EQ(0, first._lineSegmentParent->ChildCount());

    // The first slot is free again and starts afresh; its drive is the last.
    Stroke({{6, 0, -4}, {3, 0, -3}, {0, 0, -4}, {-3, 0, -3}});
    EXPECT_EQ(1, Busy());
    EXPECT_TRUE(Driver().Until("log", "3D game finished")) << Output();
    EXPECT_EQ(3, Drives());
    EXPECT_TRUE(Driver().Until("scene", "Scene2_SelectionScene")) << Output();
}

TEST_P(RoadDrawingPlay, LeavingWhileACarDrivesLeavesNoRoadNoCarAndNoSound) {
    OpenGame();
    Stroke({{-6, 0, -2}, {-2, 0, -1}, {2, 0, -2}, {6, 0, -1}});
    Driver().Wait(0.5);
    ASSERT_EQ(1, Busy());
    LeaveGame();
    EXPECT_TRUE(LeftBehind(Driver().World(), {"Roads", "Slot(Clone)", "Car", "Piece 0", "Hint Hand"}).empty());
    EXPECT_EQ(nullptr, engine::World::Current().FindComponent<InputHandler>());
    EXPECT_TRUE(SoundingSources(Driver().World()).empty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, RoadDrawingPlay, ::testing::ValuesIn(kTabletAndPhoneSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace roaddrawingtest
}  // namespace playtest
