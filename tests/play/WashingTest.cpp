// The pig's wash by touch, from the menus to the end: the hint hand shows the hose's way before the first touch, the
// brush scrubs and cleans nothing, the hose sprayed over the bare platform washes nothing and goes home when let go,
// a swipe turns the pig to bring its other side round, and once every splat is washed off the hose flies away and
// the game ends. Leaving with the water running leaves nothing behind and no sound. Pictures before and during play
// when GILVO_PICTURES names a folder.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <vector>

#include "BexaBase/GameUtils/HandTutorialHandler.h"
#include "Cook3DPlay.h"
#include "SizedPlaythrough.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "games/washing/Pipe.h"

namespace playtest {
namespace washingtest {
namespace {

class WashingPlay : public SizedPlaythrough {
protected:
    static engine::World& World() { return engine::World::Current(); }
    static engine::Object& Find(const std::string& path) { return *World().Find("Washing/" + path); }
    static std::string OnScreen(glm::vec3 at) {
        const glm::vec2 s = engine::Camera::Main3D()->WorldToScreen(at);
        return fmt::format("{:.4f},{:.4f}", s.x / engine::Screen::Width(), 1 - s.y / engine::Screen::Height());
    }
    /// The splats still showing.
    static std::vector<engine::Object*> Muddy() {
        std::vector<engine::Object*> out;
        for (engine::Object* mud : Find("Platform/Pig/Mud").GetTransform().ChildObjects())
            if (mud->GetTransform().LocalScale().x > WashingGame::Pipe::kCleanScale) out.push_back(mud);
        return out;
    }
    /// Where the hose is held to spray a splat: on its surface in front of the pig, straight before the splat.
    static std::string Before(const engine::Object& mud) {
        const glm::vec3 at = mud.GetTransform().Position();
        return OnScreen({at.x, at.y, Find("Hose Surface").GetTransform().Position().z});
    }
    void OpenGame() {
        ASSERT_TRUE(Driver().Open("Washing")) << Output();
        Driver().Wait(1.5);
    }
    std::string Hose() const { return OnScreen(Find("Hose").GetTransform().Position()); }
};

TEST_P(WashingPlay, TheHoseWashesEverySplatOffThePigAndFliesAway) {
    OpenGame();
    EXPECT_TRUE(Find("Hint Hand").GetComponent<BexaBase::GameUtils::HandTutorialHandler>()->Showing())
        << "the hand shows the hose's way to the pig before the first touch";
    Shot("washing-start");
    const size_t splats = Muddy().size();
    ASSERT_GT(splats, 0u);

    // The brush scrubs with a froth and cleans nothing.
    size_t before = lines_.size();
    const std::string brush = OnScreen(Find("Brush").GetTransform().Position());
    ASSERT_TRUE(Driver().Drag(brush, OnScreen(Find("Platform/Pig/Mud/Flank Left").GetTransform().Position()), 1))
        << Output();
    Driver().Wait(0.8);
    EXPECT_TRUE(Saw("sound tap", before)) << Output();
    EXPECT_EQ(splats, Muddy().size());

    // The hose held over the bare platform in front of the pig washes nothing off, and let go it goes home.
    before = lines_.size();
    const glm::vec3 home = Find("Hose").GetTransform().Position();
    ASSERT_TRUE(Driver().Press(Hose())) << Output();
    ASSERT_TRUE(Driver().Move(OnScreen({1.8f, 0.4f, Find("Hose Surface").GetTransform().Position().z}), 0.4))
        << Output();
    Driver().Wait(1.5);
    ASSERT_TRUE(Driver().Release()) << Output();
    Driver().Wait(0.8);
    EXPECT_TRUE(Saw("sound splash", before)) << Output();
    EXPECT_TRUE(Saw("sound whoosh", before)) << Output();
    EXPECT_EQ(splats, Muddy().size());
    for (engine::Object* mud : Muddy()) EXPECT_EQ(glm::vec3(1), mud->GetTransform().LocalScale()) << mud->Path();
    EXPECT_LT(glm::distance(home, Find("Hose").GetTransform().Position()), 0.01f);

    // A swipe over the yard turns the platform with a rumble.
    before = lines_.size();
    const float turned = Find("Platform").GetTransform().Euler().y;
    ASSERT_TRUE(Driver().Drag("0.40,0.25", "0.60,0.25", 0.6)) << Output();
    Driver().Wait(0.3);
    EXPECT_TRUE(Saw("sound turn", before)) << Output();
    EXPECT_GT(std::abs(Find("Platform").GetTransform().Euler().y - turned), 5);

    // Spray each splat in turn, turning the pig with a swipe when the ones left are round its side.
    bool pictured = false;
    for (int turn = 0; turn < 24 && !Muddy().empty(); ++turn) {
        engine::Object* nearest = nullptr;
        for (engine::Object* m : Muddy())
            if (!nearest || m->GetTransform().Position().z < nearest->GetTransform().Position().z) nearest = m;
        engine::Object& mud = *nearest;
        if (mud.GetTransform().Position().z > 0.2f) {
            ASSERT_TRUE(Driver().Drag("0.40,0.25", "0.60,0.25", 0.6)) << Output();
            Driver().Wait(0.3);
            continue;
        }
        ASSERT_TRUE(Driver().Press(Hose())) << Output();
        ASSERT_TRUE(Driver().Move(Before(mud), 0.4)) << Output();
        Driver().Wait(0.5);
        if (!pictured) Shot("washing-play");
        pictured = true;
        EXPECT_TRUE(Find("Hose/Water").GetComponent<engine::AudioSource>()->IsPlaying()) << "the water runs";
        Driver().Wait(1.7);
        ASSERT_TRUE(Driver().Release()) << Output();
        Driver().Wait(0.8);
        EXPECT_FALSE(Find("Hose/Water").GetComponent<engine::AudioSource>()->IsPlaying());
    }
    EXPECT_TRUE(Muddy().empty());
    EXPECT_TRUE(Driver().Until("log", "3D game finished")) << Output();
    EXPECT_TRUE(Driver().Until("scene", "Scene2_SelectionScene")) << Output();
}

TEST_P(WashingPlay, LeavingWithTheHoseInHandLeavesNothingBehind) {
    OpenGame();
    ASSERT_TRUE(Driver().Press(Hose())) << Output();
    ASSERT_TRUE(Driver().Move(Before(*Muddy().front()), 0.3)) << Output();
    Driver().Wait(0.5);
    ASSERT_TRUE(Find("Hose/Water").GetComponent<engine::AudioSource>()->IsPlaying());
    Driver().Back();
    Driver().Wait(0.8);
    ASSERT_TRUE(Driver().Release()) << Output();
    ConfirmLeave();
    EXPECT_TRUE(LeftBehind(Driver().World(), {"Hose", "Brush", "Platform", "Hint Hand"}).empty());
    EXPECT_TRUE(SoundingSources(Driver().World()).empty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, WashingPlay, ::testing::ValuesIn(kArcadeSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace washingtest
}  // namespace playtest
