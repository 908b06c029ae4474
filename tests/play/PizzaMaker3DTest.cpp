// The 3D pizza maker played by touch: paint on the pizza, spread sauce and cheese, lay toppings that turn with it,
// lose one off the side, reset, bake, and come back to the menu; then a second visit plays the same.

#include <fmt/format.h>
#include <cstring>

#include "PlayFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render3d/DecalPainter.h"
#include "engine/render3d/MeshRenderer3D.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "games/maker3d/IEPalette.h"
#include "games/maker3d/InteractiveSystem.h"
#include "games/maker3d/Toppings.h"
#include "games/maker3d/finalsceneManager.h"

namespace playtest {
namespace pizzamaker3dtest {
namespace {

/// Where an object is drawn, as the driver's "x,y" screen fractions from the top left.
std::string At(const engine::Object& o, glm::vec2 nudge = {0, 0}) {
    for (auto* r : o.GetComponentsInChildren<engine::render3d::MeshRenderer3D>())
        if (auto c = r->ScreenCenter()) {
            const glm::vec2 p = *c + nudge;
            return fmt::format("{},{}", p.x / engine::Screen::Width(), 1 - p.y / engine::Screen::Height());
        }
    return "0.5,0.5";
}

int Changed(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int n = 0;
    for (size_t i = 0; i + 3 < std::min(a.size(), b.size()); i += 4)
        if (std::memcmp(&a[i], &b[i], 4) != 0) ++n;
    return n;
}

class PizzaMaker3D : public Playthrough {
protected:
    pizzaMaker::InteractiveSystem& Root() {
        auto* root = Driver().World().FindComponent<pizzaMaker::InteractiveSystem>();
        EXPECT_TRUE(root);
        return *root;
    }
    engine::Object& Cake() { return *Root().GetTargetObj(); }
    pizzaMaker::IEPalette& Palette() { return *pizzaMaker::IEPalette::Instance; }
    engine::Object* Item(const std::string& name) {
        for (auto* list : {&Palette().listCat1, &Palette().listCat2, &Palette().listCat3})
            for (auto& item : *list)
                if (item && item->GetObject().Name() == name) return &item->GetObject();
        return nullptr;
    }
    void TurnPage() {
        engine::Object* arrow = Item("slideButton2");
        ASSERT_TRUE(arrow);
        const int page = Palette().Page();
        ASSERT_TRUE(Driver().Tap(At(*arrow))) << Output();
        Driver().Wait(0.3);
        ASSERT_EQ(page + 1, Palette().Page());
    }
    std::vector<pizzaMaker::IOProperPlace*> Toppings() {
        return Cake().GetComponentsInChildren<pizzaMaker::IOProperPlace>();
    }
    /// Paints a stroke across the pizza and answers how many of its pixels changed.
    int PaintStroke() {
        auto painters = Cake().GetComponentsInChildren<engine::render3d::DecalPainter>();
        EXPECT_FALSE(painters.empty());
        std::vector<std::vector<uint8_t>> before;
        for (auto* p : painters) before.push_back(p->Pixels());
        const std::string centre = At(Cake());
        EXPECT_TRUE(Driver().Press(centre)) << Output();
        EXPECT_TRUE(Driver().Move(At(Cake(), {150, 20}), 0.4));
        EXPECT_TRUE(Driver().Release());
        Driver().Wait(0.1);
        int changed = 0;
        for (size_t i = 0; i < painters.size(); ++i) {
            const auto& after = painters[i]->Pixels();
            // A painter makes its texture at the first stamp; until then it is the plain base, as its corner is.
            if (before[i].empty() && after.size() >= 4)
                for (size_t k = 0; k < after.size(); ++k) before[i].push_back(after[k % 4]);
            changed += Changed(before[i], after);
        }
        return changed;
    }
    /// Drags a topping from its palette source to a screen point.
    void DragTopping(const std::string& source, const std::string& to) {
        engine::Object* item = Item(source);
        ASSERT_TRUE(item) << source;
        ASSERT_TRUE(Driver().Drag(At(*item), to, 0.8)) << Output();
        Driver().Wait(0.3);
    }
};

TEST_F(PizzaMaker3D, MakeBakeAndServeByTouchThenPlayAgain) {
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        ASSERT_TRUE(Driver().Open("PizzaMaker3D")) << Output();
        Driver().Wait(1.2);  // the palette slides in
        ASSERT_EQ(0, Palette().Page());
        EXPECT_NEAR(Palette().GetTransform().LocalPosition().x, Palette().showPosition.x, 1e-3);

        // Drawing: a finger on the pizza paints, and the pizza does not turn under it.
        const glm::quat facing = Cake().GetTransform().LocalRotation();
        const size_t before = lines_.size();
        EXPECT_GT(PaintStroke(), 100);
        EXPECT_TRUE(Saw("sound scribble", before)) << "the brush is heard as the finger starts to paint";
        EXPECT_NEAR(glm::dot(facing, Cake().GetTransform().LocalRotation()), 1, 1e-4);

        // Sauce, then cheese.
        TurnPage();
        ASSERT_TRUE(Driver().Tap(At(*Item("tomato")))) << Output();
        Driver().Wait(0.3);
        EXPECT_TRUE(Root().icingCakeObj->ActiveSelf());
        ASSERT_TRUE(Driver().Tap(At(*Item("cheese")))) << Output();
        Driver().Wait(0.3);
        EXPECT_TRUE(Root().mainIcingObj->ActiveSelf());

        // Toppings lie on the pizza and turn with it; the tongs come back for every one.
        TurnPage();
        DragTopping("pepperoni", At(Cake(), {-60, 0}));
        DragTopping("mushroom", At(Cake(), {80, 10}));
        auto placed = Toppings();
        ASSERT_EQ(2u, placed.size()) << Output();
        const float surface = Cake().GetTransform().Position().y;
        for (auto* t : placed) EXPECT_NEAR(t->GetTransform().Position().y, surface + 0.6f, 0.4f);
        const glm::vec3 where = placed[0]->GetTransform().Position();
        ASSERT_TRUE(Driver().Drag("0.3,0.75", "0.05,0.75", 0.5)) << Output();  // a swipe on the counter turns it
        Driver().Wait(0.2);
        EXPECT_GT(glm::length(placed[0]->GetTransform().Position() - where), 0.2f);

        // One dropped beside the pizza vanishes.
        DragTopping("olive", "0.08,0.55");
        EXPECT_EQ(2u, Toppings().size());
        EXPECT_EQ(2u, Driver().World().FindComponents<pizzaMaker::IOProperPlace>().size());

        // Reset: a fresh pizza, bare again.
        ASSERT_TRUE(Driver().Tap("Fold")) << Output();
        Driver().Wait(0.6);
        ASSERT_TRUE(Driver().Tap("Reset")) << Output();
        Driver().Wait(0.3);
        EXPECT_TRUE(Toppings().empty());
        DragTopping("basil", At(Cake()));
        EXPECT_EQ(1u, Toppings().size());

        // The tick refuses while the turntable turns.
        TurnPage();
        ASSERT_TRUE(Driver().Tap("Turn")) << Output();
        ASSERT_TRUE(Driver().Tap("Done")) << Output();
        Driver().Wait(0.3);
        EXPECT_FALSE(pizzaMaker::finalsceneManager::FinalSet());
        Driver().Wait(2);
        ASSERT_TRUE(Driver().Tap("Turn")) << Output();

        // Bake: back at the selection 9 s after the tick, plus the curtain.
        ASSERT_TRUE(Driver().Tap("Done")) << Output();
        const double tick = Driver().Stats().gameSeconds;
        EXPECT_TRUE(pizzaMaker::finalsceneManager::FinalSet());
        EXPECT_FALSE(Driver().World().Find("Done"));  // hidden with the controls: it cannot be tapped twice
        ASSERT_TRUE(Driver().Until("log", "invoked confetti")) << Output();
        // The pizza is eaten and hops off for the plate with a cheer and a handful of confetti.
        ASSERT_TRUE(Driver().Until("log", "cheer sound")) << Output();
        EXPECT_TRUE(Driver().World().Find("Cheer")->GetComponent<engine::ParticleSystem>()->IsAlive());
        ASSERT_TRUE(Driver().Until("scene", "Scene2_SelectionScene")) << Output();
        const double back = Driver().Stats().gameSeconds - tick;
        EXPECT_GT(back, 9.0);
        EXPECT_LT(back, 11.5);
        lines_.clear();
    }
}

TEST_F(PizzaMaker3D, UnicornLayersToggleAndReplaceEachOther) {
    ASSERT_TRUE(Driver().Open("UnicornScene")) << Output();
    Driver().Wait(1.2);
    for (int i = 0; i < 3; ++i) TurnPage();
    auto layer = [&](int i) { return Root().unicornIcingObjs[size_t(i - 1)]->ActiveSelf(); };
    auto tap = [&](const std::string& name) {
        ASSERT_TRUE(Driver().Tap(At(*Item(name)))) << Output();
        Driver().Wait(0.3);
    };
    tap("layer_1");
    EXPECT_TRUE(layer(1));
    tap("layer_2");  // 1 and 2 exclude each other
    EXPECT_FALSE(layer(1));
    EXPECT_TRUE(layer(2));
    tap("layer_3");
    tap("layer_3");  // twice: on and off again
    EXPECT_FALSE(layer(3));
    tap("layer_4");
    tap("layer_7");  // 5 to 7 replace every layer
    for (int i = 1; i <= 6; ++i) EXPECT_FALSE(layer(i)) << i;
    EXPECT_TRUE(layer(7));
    tap("layer_3");
    tap("layer_6");
    Driver().Shot(std::filesystem::temp_directory_path() / "pizza3d-unicorn.png");
}

TEST_F(PizzaMaker3D, TheSeaLayoutKeepsEveryPaletteItemOnScreenAtEachShape) {
    for (glm::ivec2 size : {glm::ivec2{1024, 768}, glm::ivec2{2400, 1080}}) {
        Start(size);
        ASSERT_TRUE(Driver().Open("MermaidScene")) << Output();
        Driver().Wait(1.2);
        for (int page = 0; page < Palette().PageCount(); ++page) {
            if (page > 0) TurnPage();
            for (auto* list : {&Palette().listCat1, &Palette().listCat2, &Palette().listCat3})
                for (auto& item : *list) {
                    auto* r = item->GetObject().GetComponentInChildren<engine::render3d::MeshRenderer3D>();
                    ASSERT_TRUE(r);
                    auto c = r->ScreenCenter();
                    ASSERT_TRUE(c);
                    EXPECT_GT(c->x, 0) << item->GetObject().Name();
                    EXPECT_LT(c->x, engine::Screen::Width()) << item->GetObject().Name();
                    EXPECT_GT(c->y, 0) << item->GetObject().Name();
                    EXPECT_LT(c->y, engine::Screen::Height()) << item->GetObject().Name();
                }
            if (page == 2) {
                DragTopping("starfish", At(Cake(), {-50, 0}));
                DragTopping("fish", At(Cake(), {60, 10}));
                EXPECT_EQ(2u, Toppings().size());
            }
        }
        Driver().Shot(std::filesystem::temp_directory_path() /
                      fmt::format("pizza3d-mermaid-{}x{}.png", size.x, size.y));
    }
}

// Pictures of the maker at the three screen shapes, for looking at by eye (run by name).
TEST_F(PizzaMaker3D, DISABLED_Pictures) {
    const auto dir = std::filesystem::temp_directory_path();
    for (glm::ivec2 size : {glm::ivec2{1280, 720}, glm::ivec2{1024, 768}, glm::ivec2{2400, 1080}}) {
        Start(size);
        const std::string tag = fmt::format("{}x{}", size.x, size.y);
        ASSERT_TRUE(Driver().Open("PizzaMaker3D")) << Output();
        Driver().Wait(1.2);
        PaintStroke();
        Driver().Shot(dir / ("pizza3d-" + tag + "-draw.png"));
        TurnPage();
        Driver().Tap(At(*Item("tomato")));
        Driver().Wait(0.3);
        Driver().Tap(At(*Item("cheese")));
        Driver().Wait(0.3);
        TurnPage();
        for (auto [name, nudge] : std::vector<std::pair<std::string, glm::vec2>>{{"pepperoni", {-120, 10}},
                                                                                 {"mushroom", {90, 20}},
                                                                                 {"olive", {0, -20}},
                                                                                 {"basil", {-40, 40}},
                                                                                 {"tomato_slice", {150, -10}},
                                                                                 {"pepper", {-200, -20}},
                                                                                 {"pineapple", {40, 10}},
                                                                                 {"onion", {210, 25}}})
            DragTopping(name, At(Cake(), nudge));
        engine::Object* source = Item("pepperoni");
        Driver().Press(At(*source));
        Driver().Move(At(Cake(), {60, -30}), 0.5);
        Driver().Shot(dir / ("pizza3d-" + tag + "-drag.png"));
        Driver().Release();
        Driver().Wait(0.3);
        Driver().Shot(dir / ("pizza3d-" + tag + "-toppings.png"));
        Driver().Tap("Fold");
        Driver().Wait(0.6);
        Driver().Shot(dir / ("pizza3d-" + tag + "-panel.png"));
        Driver().Tap("Fold");
        TurnPage();
        Driver().Tap("Done");
        Driver().Wait(2);
        Driver().Shot(dir / ("pizza3d-" + tag + "-oven.png"));
        Driver().Wait(2.5);
        Driver().Shot(dir / ("pizza3d-" + tag + "-baked.png"));
        Driver().Until("log", "cheer sound");
        Driver().Wait(0.3);
        Driver().Shot(dir / ("pizza3d-" + tag + "-cheer.png"));
        Driver().Wait(2);
        Driver().Shot(dir / ("pizza3d-" + tag + "-served.png"));
    }
}

}  // namespace
}  // namespace pizzamaker3dtest
}  // namespace playtest
