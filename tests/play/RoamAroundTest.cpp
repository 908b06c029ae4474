// The toy car by touch, from the menus to the end: a tap on the barn moves nothing, then the car is driven with the
// stick to each vegetable in turn, backing out when it has run into a bale or a fence, until the eighth is picked up
// and the game returns to the games. The car stays in the yard all the while. Leaving mid-drive leaves nothing behind
// and no sound. Pictures before and during play when GILVO_PICTURES names a folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BexaBase/GameUtils/Pickup.h"
#include "Cook3DPlay.h"
#include "SizedPlaythrough.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace playtest {
namespace roamaroundtest {
namespace {

using BexaBase::GameUtils::Pickup;

const std::vector<std::string> kGameObjects{"Car", "Pickups", "Driver", "Joystick", "Hint Hand"};

class RoamAroundPlay : public SizedPlaythrough {
protected:
    static engine::Object& Get(const std::string& path) {
        engine::Object* o = engine::World::Current().Find("RoamAround/" + path);
        if (!o) throw std::runtime_error("no " + path);
        return *o;
    }
    static glm::vec3 Car() { return Get("Car").GetTransform().Position(); }
    static std::string Point(glm::vec2 px) {
        return fmt::format("{:.4f},{:.4f}", px.x / engine::Screen::Width(), 1 - px.y / engine::Screen::Height());
    }
    void OpenGame() {
        ASSERT_TRUE(Driver().Open("RoamAround")) << Output();
        Driver().Wait(2);
    }
    /// Drives the car with the stick until the pickup is taken: the thumb lands in the stick's area and pushes the
    /// way the vegetable lies from the car, the yard's x and z as the screen's right and up. A car that has not got
    /// nearer for a while has run into something or is circling: the thumb pushes away a moment, then on again.
    void DriveTo(const Pickup& pickup, double limit = 40) {
        const glm::vec2 thumb(300, 330);
        const glm::vec3 to = pickup.GetTransform().Position();
        ASSERT_TRUE(Driver().Press(Point(thumb))) << Output();
        float best = 1e9f;
        double since = 0;
        for (double t = 0; t < limit && !pickup.IsTaken(); t += 0.1) {
            const glm::vec3 d = to - Car();
            glm::vec2 way = glm::normalize(glm::vec2(d.x, d.z));
            const float far = glm::length(glm::vec2(d.x, d.z));
            if (far < best - 0.2f) {
                best = far;
                since = t;
            } else if (t - since > 2) {
                // Back straight out a moment: the stick pulled right behind the car reverses it.
                const glm::vec3 ahead = Get("Car").GetTransform().Forward();
                way = -glm::normalize(glm::vec2(ahead.x, ahead.z));
                if (t - since > 3) since = t, best = far;
            }
            ASSERT_TRUE(Driver().Move(Point(thumb + way * 130.f), 0.1)) << Output();
            Track();
        }
        ASSERT_TRUE(Driver().Release()) << Output();
        EXPECT_TRUE(pickup.IsTaken()) << "driven into, it was picked up; the car is at " << Car().x << ", " << Car().z;
    }
    void Track() {
        lo_ = glm::min(lo_, Car());
        hi_ = glm::max(hi_, Car());
    }
    glm::vec3 lo_{1e9f}, hi_{-1e9f};
};

TEST_P(RoamAroundPlay, DriveTheCarToEveryVegetableUntilTheEighthEndsTheGame) {
    OpenGame();
    Shot("roam-around-start");
    const glm::vec3 start = Car();
    ASSERT_TRUE(Driver().Tap(Point({engine::Screen::Width() * 0.5f, 1020}))) << Output();  // the barn
    Driver().Wait(0.5);
    EXPECT_LT(glm::distance(start, Car()), 0.05f) << "a tap off the stick drives nothing";

    auto* pickups = &Get("Pickups");
    const std::vector<int> route{7, 5, 4, 3, 2, 6, 0, 1};  // round the yard, clear of the bales
    for (size_t i = 0; i < route.size(); ++i) {
        SCOPED_TRACE(i);
        const auto* pickup = pickups->GetTransform().ChildObjects()[route[i]]->GetComponent<Pickup>();
        ASSERT_TRUE(pickup);
        DriveTo(*pickup);
        if (i == 2) Shot("roam-around-driving");
    }
    EXPECT_TRUE(Saw("] sound horn") && Saw("] sound pick")) << Output();
    ASSERT_TRUE(Driver().Until("scene", "Scene2_SelectionScene")) << Output();
    EXPECT_GT(lo_.x, -10.f);
    EXPECT_LT(hi_.x, 10.f);
    EXPECT_GT(lo_.z, -6.6f);
    EXPECT_LT(hi_.z, 6.2f);
    EXPECT_THAT(LeftBehind(Driver().World(), kGameObjects), ::testing::IsEmpty());
}

TEST_P(RoamAroundPlay, LeavingMidDriveLeavesNothingBehind) {
    OpenGame();
    ASSERT_TRUE(Driver().Press(Point({300, 330}))) << Output();
    ASSERT_TRUE(Driver().Move(Point({300, 460}), 0.8)) << Output();
    ASSERT_TRUE(Driver().Release()) << Output();
    LeaveGame();
    EXPECT_THAT(SoundingSources(Driver().World()), ::testing::IsEmpty());
    EXPECT_THAT(LeftBehind(Driver().World(), kGameObjects), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, RoamAroundPlay, ::testing::ValuesIn(kTabletAndPhoneSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace roamaroundtest
}  // namespace playtest
