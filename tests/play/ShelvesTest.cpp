// Every game the menus offer is within a child's reach from home: the play button, the category's card on the
// selection screen's dresser, then the game's card on the category's dresser, with at most one swipe of the dresser
// on the way; at the squarest screen, the common wide one and the widest. The popup of new games on the first visit
// is closed with one more tap, and a group's card opens the screen of its games, whose buttons all show at once.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "BexaBase/shell/GameCatalogue.h"
#include "BexaBase/shell/NewSelectionSceneHandler.h"
#include "BexaBase/shell/SelectionCatalogue.h"
#include "PlayFixture.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIRect.h"

namespace playtest {
namespace shelvestest {
namespace {

/// The app's own catalogue already holds this many cards; the dresser is laid out for it and more.
constexpr size_t kCatalogueCards = 75;

class Shelves : public Playthrough {
protected:
    void SetUp() override {}

    engine::Object* Find(const std::string& path) { return Driver().World().Find(path); }
    /// A screen point as the driver's fractions from the top left.
    std::string At(glm::vec2 p) const {
        return fmt::format("{},{}", p.x / engine::Screen::Width(), 1 - p.y / engine::Screen::Height());
    }
    int taps_ = 0, swipes_ = 0;
    bool Tap(const std::string& target) {
        ++taps_;
        return Driver().Tap(target);
    }
    /// From home to the selection screen's dresser of categories, closing the popup of new games if it shows.
    void ReachCategories(int& popupTaps) {
        ASSERT_TRUE(Driver().Until("scene", "Scene1_HomeScene")) << Output();
        Driver().Wait(1);
        ASSERT_TRUE(Tap("Home/Play")) << Output();
        ASSERT_TRUE(Driver().Until("scene", "Scene2_SelectionScene")) << Output();
        Driver().Wait(1.2);
        popupTaps = 0;
        if (Find("Selection/UI/New Games/Dialog/Close")) {
            ASSERT_TRUE(Driver().Tap("Selection/UI/New Games/Dialog/Close")) << Output();
            popupTaps = 1;
            Driver().Wait(0.8);
        }
    }
    /// The card's rect lies wholly inside its dresser's window and the screen, and a finger at its middle meets it.
    bool Reachable(engine::Object& card, const engine::UIRect& clip) {
        const auto r = card.GetComponent<engine::UIRect>()->Rect();
        const auto c = clip.Rect();
        const bool inside = r.min.x >= c.min.x - 0.5f && r.Max().x <= c.Max().x + 0.5f && r.min.x >= 0 &&
                            r.Max().x <= engine::Screen::Width() && r.min.y >= 0 &&
                            r.Max().y <= engine::Screen::Height();
        engine::Object* hit = engine::PointerSystem::Instance().Pick(r.Center());
        for (; hit; hit = hit->Parent())
            if (hit == &card) return inside;
        return false;
    }
    /// One swipe of the dresser that brings the card's middle towards the window's middle, as a child aims it: a
    /// steady drag when the finger can carry the dresser that far, else a flick whose speed carries it on.
    void SwipeTowards(engine::Object& card, engine::UIRect& clip, engine::ScrollView& view) {
        ++swipes_;
        const auto c = clip.Rect();
        const float need = card.GetComponent<engine::UIRect>()->Rect().Center().x - c.Center().x;
        const float y = card.GetComponent<engine::UIRect>()->Rect().Center().y;
        const float reach = c.size.x - 120;  // the finger stays on the dresser, 60 in from each side
        const float drag = std::min(std::abs(need), reach);
        const float dir = need > 0 ? -1.f : 1.f;  // a card to the right comes in by moving the dresser left
        const glm::vec2 from{dir < 0 ? c.Max().x - 60 : c.min.x + 60, y};
        const glm::vec2 to = from + glm::vec2(dir * drag, 0);
        ASSERT_TRUE(Driver().Press(At(from))) << Output();
        if (std::abs(need) <= reach) {
            ASSERT_TRUE(Driver().Move(At(to), 0.6)) << Output();
            Driver().Wait(0.5);  // held still: the dresser does not glide on
        } else {
            // The view keeps the finger's speed, blended in at 10 a second, and then coasts on losing 86.5 % of it
            // a second: it goes about speed / ln(1 / 0.135) further. The flick's time gives the speed it needs.
            const float rest = std::abs(need) - drag;
            const float k = std::log(1 / view.decelerationRate);
            double seconds = 1;
            for (double lo = 0.05, hi = 6.0, i = 0; i < 40; ++i) {
                seconds = (lo + hi) / 2;
                const double carry = drag / seconds * (1 - std::exp(-10 * seconds)) / k;
                (carry > rest ? lo : hi) = seconds;
            }
            ASSERT_TRUE(Driver().Move(At(to), seconds)) << Output();
        }
        ASSERT_TRUE(Driver().Release()) << Output();
        Driver().Wait(2.5);  // the dresser comes to rest
    }
    /// Back to the start of the dresser by touch, however many swipes it takes: the state a new visit finds.
    void SwipeBack(engine::UIRect& clip, engine::ScrollView& view) {
        for (int i = 0; i < 12 && view.NormalizedPosition().x > 0.001f; ++i) {
            const auto c = clip.Rect();
            const float y = c.Center().y;
            ASSERT_TRUE(Driver().Press(At({c.min.x + 60, y}))) << Output();
            ASSERT_TRUE(Driver().Move(At({c.Max().x - 60, y}), 0.1)) << Output();
            ASSERT_TRUE(Driver().Release()) << Output();
            Driver().Wait(2.5);
        }
        ASSERT_LE(view.NormalizedPosition().x, 0.001f);
    }
};

TEST_F(Shelves, EveryGameIsFourTapsAndASwipeFromHomeAtEveryShape) {
    for (glm::ivec2 size : {glm::ivec2{1024, 768}, glm::ivec2{1920, 1080}, glm::ivec2{2400, 1080}}) {
        Start(size);
        taps_ = 0;
        const std::string shape = fmt::format("{}x{}", size.x, size.y);
        const auto& catalogue = GameCatalogue::Current();
        ASSERT_GE(catalogue.games.size(), kCatalogueCards);
        int popupTaps = 0;
        ASSERT_NO_FATAL_FAILURE(ReachCategories(popupTaps));
        const int toCategories = taps_;
        size_t checked = 0;
        for (int category = 0; category < kGameCategoryCount; ++category) {
            const auto games = catalogue.InCategory(GameCategory(category));
            if (games.empty()) continue;
            const std::string cardName = SelectionCatalogue::CategoryButtonName(GameCategory(category));
            engine::Object* categoryCard = Find("Selection/UI/Panel/Cards/Content/" + cardName);
            ASSERT_TRUE(categoryCard) << cardName;
            // Every category's card is in view with no swipe.
            ASSERT_TRUE(Reachable(*categoryCard, *Find("Selection/UI/Panel/Cards")->GetComponent<engine::UIRect>()))
                << cardName << " at " << shape;
            if (NewSelectionSceneHandler::IsDirectPlay(GameCategory(category))) {
                checked += games.size();
                continue;  // its card starts its game: two taps from home
            }
            taps_ = toCategories;
            ASSERT_TRUE(Tap(categoryCard->Path())) << Output();
            Driver().Wait(0.8);
            const std::string layer =
                "Selection/UI/Layers/Layer " + cardName.substr(std::string("Category ").size()) + "/Dresser/Viewport";
            engine::Object* viewport = Find(layer);
            ASSERT_TRUE(viewport) << layer;
            auto& clip = *viewport->GetComponent<engine::UIRect>();
            auto& view = *viewport->GetComponent<engine::ScrollView>();
            for (const CatalogueGame* game : games) {
                engine::Object* card = Find(layer + "/Content/" + game->scene);
                ASSERT_TRUE(card) << game->scene;
                swipes_ = 0;
                if (!Reachable(*card, clip)) {
                    ASSERT_NO_FATAL_FAILURE(SwipeTowards(*card, clip, view));
                }
                EXPECT_TRUE(Reachable(*card, clip)) << game->scene << " at " << shape << " after " << swipes_
                                                    << " swipe, the dresser at " << view.NormalizedPosition().x;
                // The card's tap, and for a group the tap on its own screen, where all its games show at once.
                const int toGame = taps_ + 1 + (game->IsGroup() ? 1 : 0);
                EXPECT_LE(toGame, 4) << game->scene << " at " << shape;
                EXPECT_LE(swipes_, 1) << game->scene << " at " << shape;
                checked += game->IsGroup() ? game->members.size() : 1;
                if (swipes_) {
                    ASSERT_NO_FATAL_FAILURE(SwipeBack(clip, view));
                }
            }
            Driver().Back();  // to the dresser of categories
            Driver().Wait(0.8);
            ASSERT_TRUE(Find("Selection/UI/Panel")) << Output();
        }
        EXPECT_EQ(play::Driver::OfferedGames().size(), checked);
        EXPECT_LE(popupTaps, 1);
        // Reaching is touching: the last card on the largest dresser, swiped to and tapped, starts its game.
        const CatalogueGame* last = catalogue.InCategory(GameCategory::MiniGame).back();
        taps_ = toCategories;
        ASSERT_TRUE(Tap(
            Find("Selection/UI/Panel/Cards/Content/" + SelectionCatalogue::CategoryButtonName(GameCategory::MiniGame))
                ->Path()))
            << Output();
        Driver().Wait(0.8);
        const std::string layer = "Selection/UI/Layers/Layer MiniGame/Dresser/Viewport";
        auto& clip = *Find(layer)->GetComponent<engine::UIRect>();
        engine::Object* card = Find(layer + "/Content/" + last->scene);
        swipes_ = 0;
        if (!Reachable(*card, clip)) {
            ASSERT_NO_FATAL_FAILURE(SwipeTowards(*card, clip, *Find(layer)->GetComponent<engine::ScrollView>()));
        }
        ASSERT_TRUE(Tap(card->Path())) << Output();
        EXPECT_EQ(3, taps_);
        EXPECT_LE(swipes_, 1);
        ASSERT_TRUE(Driver().Until("scene", last->scene)) << Output();
    }
}

}  // namespace
}  // namespace shelvestest
}  // namespace playtest
