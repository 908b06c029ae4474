// The pop-it toy by touch, from the menus to the end: a tap on the toy's band only wiggles it, each bubble tapped
// presses in with a pop, the toy turns round once its front is done, and the back done too cheers once and goes
// back to the games. Leaving with a bubble still pressing in leaves no toy and no sound behind. Pictures before and
// during play at each size when GILVO_PICTURES names a folder.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

#include "Cook3DPlay.h"
#include "SizedPlaythrough.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "games/popit/PopableObjectManager.h"
#include "games/popit/Poppable.h"

namespace playtest {
namespace popittest {
namespace {

using Popit3D::PopableObjectManager;
using Popit3D::Poppable;

class PopItPlay : public SizedPlaythrough {
protected:
    void OpenGame() {
        ASSERT_TRUE(Driver().Open("PopIt")) << Output();
        Driver().Wait(1);  // the toy springs into place
    }
    static PopableObjectManager& Toy() { return *engine::World::Current().FindComponent<PopableObjectManager>(); }
    /// Where the 3D camera shows a point of the world, as the driver takes a target.
    static std::string Seen(glm::vec3 world) {
        const glm::vec2 s = engine::Camera::Main3D()->WorldToScreen(world);
        return fmt::format("{:.4f},{:.4f}", s.x / engine::Screen::Width(), 1 - s.y / engine::Screen::Height());
    }
    /// The top of a bubble's dome.
    static std::string Top(const Poppable& bubble) { return Seen(bubble.GetTransform().TransformPoint({0, 0.4f, 0})); }
    /// Taps every bubble of the side in front that is not yet popped.
    void PopSide(int side) {
        for (const auto& bubble : Toy()._sidesSetup[size_t(side)].GetPoppables()) {
            if (bubble->Popped()) continue;
            ASSERT_TRUE(Driver().Tap(Top(*bubble))) << Output();
            Driver().Wait(0.1);
            EXPECT_TRUE(bubble->Popped()) << bubble->GetObject().Path();
        }
    }
    int Count(const std::string& text, size_t from = 0) const {
        int n = 0;
        for (size_t i = from; i < lines_.size(); ++i) n += lines_[i].find(text) != std::string::npos;
        return n;
    }
};

TEST_P(PopItPlay, BubblesPopByTouchTheToyTurnsRoundAndBothFacesDoneEndTheGame) {
    OpenGame();
    Shot("popit-start");
    // The band round the toy is no bubble: a tap there wiggles the toy with a tap and pops nothing.
    size_t before = lines_.size();
    ASSERT_TRUE(Driver().Tap(Seen(Toy().GetTransform().TransformPoint({0, -2.68f, -0.2f})))) << Output();
    Driver().Wait(0.3);
    EXPECT_TRUE(Saw("sound tap", before)) << Output();
    for (const auto& bubble : Toy().AllPoppables()) EXPECT_FALSE(bubble->Popped());

    // The front, bubble by bubble; a second tap on a popped one does nothing.
    before = lines_.size();
    const Poppable& first = *Toy()._sidesSetup[0].GetPoppables().front();
    ASSERT_TRUE(Driver().Tap(Top(first))) << Output();
    Driver().Wait(0.8);
    ASSERT_TRUE(Driver().Tap(Top(first))) << Output();
    Driver().Wait(0.2);
    EXPECT_EQ(1, Count("sound pop", before)) << Output();
    PopSide(0);
    Shot("popit-play");
    Driver().Wait(2);
    EXPECT_EQ(1, Toy().CurrentSide()) << "turned round to its back";
    EXPECT_NEAR(180, Toy().GetTransform().LocalEuler().y, 0.5f);

    // The back, the last two bubbles at once: both pops end after the toy is done, and it cheers once.
    before = lines_.size();
    PopSide(1);
    EXPECT_TRUE(Driver().Until("log", "3D game finished")) << Output();
    EXPECT_EQ(1, Count("sound sparkle", before)) << Output();
    EXPECT_TRUE(Driver().Until("scene", "Scene2_SelectionScene")) << Output();
}

TEST_P(PopItPlay, LeavingWhileABubblePressesInLeavesNoToyAndNoSound) {
    OpenGame();
    ASSERT_TRUE(Driver().Tap(Top(*Toy()._sidesSetup[0].GetPoppables().front()))) << Output();
    LeaveGame();
    EXPECT_TRUE(LeftBehind(Driver().World(), {"Toy", "Holder", "Hint Hand"}).empty());
    EXPECT_EQ(nullptr, engine::World::Current().FindComponent<PopableObjectManager>());
    EXPECT_TRUE(SoundingSources(Driver().World()).empty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, PopItPlay, ::testing::ValuesIn(kArcadeSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace popittest
}  // namespace playtest
