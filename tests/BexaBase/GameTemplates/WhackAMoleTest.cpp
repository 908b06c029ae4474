// Whack-a-mole: characters share no hole, rise and sink by the set distance, take taps only while up, never show
// again once caught, and content with more characters than holes is refused.

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "../GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/WhackAMole/Character.h"
#include "BexaBase/GameTemplates/WhackAMole/Register.h"
#include "BexaBase/GameTemplates/WhackAMole/WhackAMoleManager.h"
#include "engine/data/Content.h"

namespace kittest {
namespace whackamoletest {
namespace {

using namespace BexaBase::GameTemplates::WhackAMole;

// Builds a manager with a chosen number of holes and characters, steps the world frame by frame,
// and compares the characters' public state with the manager's lists. Build wires each character's
// OnShow to a counter in shows_ under the character's index, the same index that finds it in
// characters_, so a test can follow one character both by its state and by how often it came up.
// The last test leaves Build aside and loads scenes from YAML, because the refusal it looks for is
// raised while content is being built.
class Whack : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Register();
    }
    /// A manager over `holes` holes in a row at y 0, with `characters` characters, each with a sorting group.
    WhackAMoleManager& Build(int holes, int characters) {
        engine::Object& o = world_->CreateObject("Whack");
        // The object stays inactive while the lists and timings are filled in, so that the manager
        // does not start on empty ones.
        o.SetActive(false);
        auto& m = o.AddComponent<WhackAMoleManager>();
        for (int i = 0; i < holes; ++i) {
            // Holes lie 3 units apart from x 0, with sorting orders in steps of 10: hole 2 is at x
            // 6 with order 30. As no two holes share either value, x and order each identify the
            // hole.
            m._positions.push_back({float(i) * 3, 0, 0});
            m._sortingOrders.push_back(10 * (i + 1));
        }
        for (int i = 0; i < characters; ++i) {
            engine::Object& c = world_->CreateObject(fmt::format("Character {}", i));
            c.AddComponent<engine::SortingGroup>();
            auto& character = c.AddComponent<Character>();
            // The index is captured by value because the listener is called long after the loop
            // has ended.
            character.OnShow.AddListener([this, i] { ++shows_[i]; });
            m._characters.emplace_back(&character);
            characters_.push_back(&character);
        }
        // The checks on a raised character rely on this distance: they expect it at its hole's y
        // plus 1.5.
        m._yChange = 1.5f;
        m._minInterval = 0.2f;
        m._maxInterval = 0.6f;
        m._tweenDuration = 0.1f;
        o.SetActive(true);
        return m;
    }
    std::vector<Character*> characters_;
    // Shows by character index; an entry comes into being, at zero, the first time its index is
    // used.
    std::map<int, int> shows_;
};

TEST_F(Whack, CharactersKeepToTheirOwnHolesAndRiseByTheSetDistance) {
    auto& m = Build(3, 3);
    Frames(1);
    for (auto* c : characters_) EXPECT_EQ(WhackAMoleManager::kParked, c->GetTransform().Position());
    bool allUpAtOnce = false;
    // 1200 frames at 60 a second are 20 seconds. The state is checked after each frame, so that
    // even a brief sharing of a hole is noticed.
    for (int frame = 0; frame < 60 * 20; ++frame) {
        Frames(1);
        const auto& used = m.PositionsOccupied();
        // A set drops duplicates, so its size falls below the list's once a hole is taken twice:
        // 0, 2, 2 gives 3 against 2.
        ASSERT_EQ(used.size(), std::set<int>(used.begin(), used.end()).size()) << "two characters in one hole";
        int up = 0;
        for (auto* c : characters_) {
            // Only a character that accepts input is fully raised; a parked or moving one has no
            // fixed height to compare.
            if (!c->AcceptInput) continue;
            ++up;
            const glm::vec3 hole = m._positions[size_t(c->PositionOccupied)];
            // The height is the result of a tween and gets a tolerance, while x has to equal the
            // hole's own value because the rise is purely vertical.
            EXPECT_NEAR(hole.y + 1.5f, c->GetTransform().Position().y, 1e-4f);
            EXPECT_EQ(hole.x, c->GetTransform().Position().x);
            EXPECT_EQ(m._sortingOrders[size_t(c->PositionOccupied)],
                      c->GetObject().GetComponent<engine::SortingGroup>()->order);
        }
        allUpAtOnce |= up == 3;
    }
    EXPECT_TRUE(allUpAtOnce) << "with a hole each, every character can be up at once";
    for (auto& [i, n] : shows_) EXPECT_GT(n, 3) << "character " << i << " keeps showing";
}

TEST_F(Whack, OnlyAnUpCharacterTakesTapsAndOnceCaughtItNeverShowsAgain) {
    auto& m = Build(2, 1);
    Character& c = *characters_[0];
    int clicks = 0;
    c.OnClick.AddListener([&] { ++clicks; });
    c.OnTap();  // still parked
    EXPECT_EQ(0, clicks);
    EXPECT_FALSE(c.IsClicked);
    while (!c.AcceptInput) Frames(1);
    c.OnTap();
    c.OnTap();  // every tap while up is a click: content that counts them turns the tap off at the first
    EXPECT_EQ(2, clicks);
    const int hole = c.PositionOccupied;
    const glm::vec3 up = c.GetTransform().Position();
    const int shows = shows_[0];
    // Eight seconds are far more than the longest interval of 0.6 s plus the 0.1 s tweens, so a
    // character still in play would have come up again.
    Seconds(8);
    EXPECT_EQ(shows, shows_[0]) << "a caught character shows no more";
    EXPECT_EQ(up, c.GetTransform().Position()) << "it stays where it was caught";
    EXPECT_FALSE(c.AcceptInput);
    EXPECT_THAT(m.PositionsOccupied(), ::testing::ElementsAre(hole)) << "its hole stays taken until it frees it";
    // Being caught does not release the hole; this call does, and the list is empty without
    // another frame.
    c.FreePosition();
    EXPECT_TRUE(m.PositionsOccupied().empty());
}

TEST_F(Whack, ContentWithMoreCharactersThanHolesIsRefused) {
    File("w/mole.yaml", "name: Mole\ncomponents:\n  Character: {}\n");
    auto scene = [](const char* name, int holes) {
        std::string positions, orders;
        for (int i = 0; i < holes; ++i) {
            // The separator is left out before the first item, so two holes give "[0, 0, 0], [1,
            // 0, 0]" here and "0, 1" for the orders.
            positions += fmt::format("{}[{}, 0, 0]", i ? ", " : "", i);
            orders += fmt::format("{}{}", i ? ", " : "", i);
        }
        return fmt::format(
            "name: {}\ncomponents:\n  WhackAMoleManager: {{_positions: [{}], _sortingOrders: [{}], _characters: [A, "
            "B]}}\n"
            "children:\n  - {{name: A, use: w/mole}}\n  - {{name: B, use: w/mole}}\n",
            name, positions, orders);
    };
    File("w/Enough.scene.yaml", scene("Enough", 2));
    File("w/TooFew.scene.yaml", scene("TooFew", 1));
    // The same two characters over two holes build without complaint, which leaves the number of
    // holes as the reason for the failure below.
    EXPECT_NO_THROW(Content().BuildScene("Enough"));
    // The exception is caught by hand because its list of problems is examined: ElementsAre with
    // one matcher demands exactly one problem.
    try {
        Content().BuildScene("TooFew");
        ADD_FAILURE() << "two characters over one hole were taken";
    } catch (const engine::ContentError& e) {
        EXPECT_THAT(e.Problems(), ::testing::ElementsAre(::testing::HasSubstr("more characters than holes")));
    }
}

}  // namespace
}  // namespace whackamoletest
}  // namespace kittest
