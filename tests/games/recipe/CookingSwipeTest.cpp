// Which events a finished swipe and a moving finger raise, by direction and threshold.

#include <gtest/gtest.h>

#include <string>

#include "games/recipe/CookingSwipeSetup.h"

namespace {

using _CookingGame::Scripts::UtilityScripts::CookingSwipeSetup;

// Records the events of a finished swipe as words in the order they are raised, so a test can
// compare directions and order in one string.
std::string Raised(CookingSwipeSetup& swipe, glm::vec2 start, glm::vec2 end) {
    std::string out;
    swipe.OnSwipeUp.AddListener([&] { out += "up "; });
    swipe.OnSwipeDown.AddListener([&] { out += "down "; });
    swipe.OnSwipeLeft.AddListener([&] { out += "left "; });
    swipe.OnSwipeRight.AddListener([&] { out += "right "; });
    // The listeners hold a reference to the local string, so a swipe passed in here must not raise
    // these events after the return.
    swipe.CompletedSwipe(start, end);
    return out;
}

TEST(CookingSwipe, ASwipeRaisesAVerticalAndAHorizontalEventByItsDirection) {
    struct Case {
        glm::vec2 travel;
        const char* raised;
    };
    // Each axis is judged alone, the vertical one first: 70 on both raises two events, while 10 or
    // 40 beside a longer travel raises nothing for its axis.
    for (const Case& c : {Case{{70, 70}, "up right "}, Case{{300, 10}, "right "}, Case{{-5, -200}, "down "},
                          Case{{-100, 40}, "left "}, Case{{0, 0}, ""}}) {
        // A fresh object for each case keeps the listeners of the last one from firing again.
        CookingSwipeSetup swipe;
        EXPECT_EQ(c.raised, Raised(swipe, {500, 500}, glm::vec2(500) + c.travel)) << c.travel.x << "," << c.travel.y;
    }
}

TEST(CookingSwipe, AMovingFingerRaisesItsDirectionAndARestingOneNotSwiping) {
    CookingSwipeSetup swipe;
    swipe._swipingDirection = CookingSwipeSetup::SwipingDirection::Left;
    std::string out;
    swipe.SwipingLeftEvent.AddListener([&] { out += "left "; });
    swipe.SwipingEvent.AddListener([&] { out += "swiping "; });
    swipe.NotSwipingEvent.AddListener([&] { out += "still "; });
    swipe.FingerUpdate({-3, 0});
    swipe.FingerUpdate({2, 0});
    swipe.FingerUpdate({0, 0});
    // Moving by -3 matches the chosen direction and raises both events, 2 raises only the general
    // one, and 0 counts as resting.
    EXPECT_EQ("left swiping swiping still ", out);
}

}  // namespace
