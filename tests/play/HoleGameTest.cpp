// The picnic hole by touch, from the menus to the end: the hole is steered with the stick first to a plate, which
// stays where it stands while the fruit is what the hole eats, then under each fruit on the blanket, each plate and
// cup round it and each toy on the lawn, nearest first, until everything has tumbled in and the game returns to the
// games. The hole stays on the lawn all the while. Leaving mid-play leaves nothing behind, no sound, and the usual
// gravity. Pictures before and during play when GILVO_PICTURES names a folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Cook3DPlay.h"
#include "SizedPlaythrough.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "games/hole/HoleGameManager.h"
#include "games/hole/LevelBehavior.h"
#include "games/hole/PlayerBehavior.h"
#include "games/hole/PropBehavior.h"

namespace playtest {
namespace holegametest {
namespace {

using Gulpfield3D::LevelBehavior;
using Gulpfield3D::PropBehavior;

const std::vector<std::string> kGameObjects{"Hole", "Level",  "Ground Behavior", "Top Left Ground", "Left Ground",
                                            "Void", "Places", "Prop Kinds",      "Hint Hand"};

class HoleGamePlay : public SizedPlaythrough {
protected:
    static engine::World& World() { return engine::World::Current(); }
    static engine::Object& Get(const std::string& path) {
        engine::Object* o = World().Find("HoleGame/" + path);
        if (!o) throw std::runtime_error("no " + path);
        return *o;
    }
    static LevelBehavior& Level() { return *Get("Level").GetComponent<LevelBehavior>(); }
    static glm::vec2 Hole() {
        const glm::vec3 at = Gulpfield3D::PlayerBehavior::Position();
        return {at.x, at.z};
    }
    static glm::vec2 Ground(const engine::Transform& t) { return {t.Position().x, t.Position().z}; }
    /// A screen point as the driver takes it, from virtual pixels.
    static std::string Point(glm::vec2 px) {
        return fmt::format("{:.4f},{:.4f}", px.x / engine::Screen::Width(), 1 - px.y / engine::Screen::Height());
    }
    void OpenGame() {
        ASSERT_TRUE(Driver().Open("HoleGame")) << Output();
        Driver().Wait(1.5);
    }
    /// Steers the hole with the stick until its middle is within `near` of `to` (x, z), or `done` holds: the thumb
    /// lands in the stick's area and pushes the way the hole must go, turning as it goes.
    template <class Done>
    void SteerTo(std::function<glm::vec2()> to, Done done, float near = 0.4f, double limit = 12) {
        const glm::vec2 thumb(330, 330);
        ASSERT_TRUE(Driver().Press(Point(thumb))) << Output();
        for (double t = 0; t < limit && !done(); t += 0.1) {
            const glm::vec2 way = to() - Hole();
            if (glm::length(way) < near) break;
            // Slower when close, as a child eases off, so it does not overshoot.
            const float push = std::clamp(glm::length(way) / 3.f, 0.4f, 1.f) * 150.f;
            ASSERT_TRUE(Driver().Move(Point(thumb + glm::normalize(way) * push), 0.1)) << Output();
            Track();
        }
        ASSERT_TRUE(Driver().Release()) << Output();
        Driver().Wait(0.1);
    }
    /// Under the prop, until it has fallen in.
    void Eat(PropBehavior& prop) {
        SCOPED_TRACE(prop.GetObject().Name());
        const engine::Handle<PropBehavior> p(prop);
        SteerTo([p] { return p ? Ground(p->GetTransform()) : Hole(); }, [p] { return !p || p->IsEaten(); }, 0.3f);
        for (int i = 0; i < 20 && !prop.IsEaten(); ++i) Driver().Wait(0.1);
        EXPECT_TRUE(prop.IsEaten()) << "it tumbled in as the hole came under it";
    }
    /// The props of a kind still standing, nearest the hole first.
    static PropBehavior* NearestLeft(const std::string& tag) {
        PropBehavior* best = nullptr;
        for (const auto& entry : Level().props) {
            PropBehavior& prop = *entry.prop;
            if (prop._propTag != tag || prop.IsEaten()) continue;
            if (!best || glm::distance(Ground(prop.GetTransform()), Hole()) <
                             glm::distance(Ground(best->GetTransform()), Hole()))
                best = &prop;
        }
        return best;
    }
    void Track() {
        lo_ = glm::min(lo_, Hole());
        hi_ = glm::max(hi_, Hole());
    }
    glm::vec2 lo_{1e9f}, hi_{-1e9f};
};

TEST_P(HoleGamePlay, SteerTheHoleUnderTheFruitThenThePlatesThenTheToysUntilTheLawnIsClear) {
    OpenGame();
    Shot("hole-game-start");
    EXPECT_EQ(glm::vec3(0, -100, 0), engine::physics3d::Physics3D::Gravity());
    EXPECT_EQ(16, Level().propCount);

    // A plate while the fruit is being eaten: the hole passes under it and it stays.
    PropBehavior* plate = NearestLeft("plate");
    ASSERT_TRUE(plate);
    const glm::vec2 plateAt = Ground(plate->GetTransform());
    SteerTo([&] { return plateAt; }, [] { return false; });
    Driver().Wait(0.5);
    EXPECT_FALSE(plate->IsActive() || plate->IsEaten());
    EXPECT_EQ(plateAt, Ground(plate->GetTransform()));
    EXPECT_EQ(0, Level().collectedCount);

    int eaten = 0;
    for (const char* kind : {"fruit", "plate", "toy"}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(kind, HoleGame::HoleGameManager::CurrentPropTag.value_or(""));
        while (PropBehavior* prop = NearestLeft(kind)) {
            Eat(*prop);
            if (!prop->IsEaten()) return;
            if (++eaten == 3) Shot("hole-game-eating");
        }
    }
    EXPECT_EQ(16, Level().collectedCount);
    EXPECT_TRUE(Saw("] sound gulp") && Saw("] sound roll")) << Output();
    ASSERT_TRUE(Driver().Until("scene", "Scene2_SelectionScene")) << Output();
    const auto& bounds = LevelBehavior::GetLevelBounds();
    EXPECT_GE(lo_.x, bounds.minX);
    EXPECT_LE(hi_.x, bounds.maxX);
    EXPECT_GE(lo_.y, bounds.minY);
    EXPECT_LE(hi_.y, bounds.maxY);
    EXPECT_EQ(glm::vec3(0, -9.81f, 0), engine::physics3d::Physics3D::Gravity());
    EXPECT_THAT(LeftBehind(Driver().World(), kGameObjects), ::testing::IsEmpty());
}

TEST_P(HoleGamePlay, LeavingMidPlayLeavesNothingBehindAndTheUsualGravity) {
    OpenGame();
    PropBehavior* fruit = NearestLeft("fruit");
    ASSERT_TRUE(fruit);
    Eat(*fruit);
    Shot("hole-game-mid");
    LeaveGame();
    EXPECT_EQ(glm::vec3(0, -9.81f, 0), engine::physics3d::Physics3D::Gravity());
    EXPECT_THAT(SoundingSources(Driver().World()), ::testing::IsEmpty());
    EXPECT_THAT(LeftBehind(Driver().World(), kGameObjects), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, HoleGamePlay, ::testing::ValuesIn(kTabletAndPhoneSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace holegametest
}  // namespace playtest
