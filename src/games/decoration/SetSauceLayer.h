/*
 * Keeps six groups of sauce renderers and one draw-order counter that they share. Each colour has
 * its own operation, which passes its group to a common step that raises the counter and stamps it
 * on the group, so the latest choice gets the highest order so far.
 */
#pragma once

#include <vector>

#include "engine/data/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

/// Draws the sauce chosen last above the others.
class SetSauceLayer : public engine::Component {
public:
    using Renderers = std::vector<engine::Handle<engine::SpriteRenderer>>;

    static void Describe(engine::Type<SetSauceLayer>& type) {
        type.Field("_counter", &SetSauceLayer::_counter)
            .Field("red", &SetSauceLayer::red)
            .Field("green", &SetSauceLayer::green)
            .Field("brown", &SetSauceLayer::brown)
            .Field("orange", &SetSauceLayer::orange)
            .Field("pink", &SetSauceLayer::pink)
            .Field("yellow", &SetSauceLayer::yellow)
            .Operation("SauceSortingRed", &SetSauceLayer::SauceSortingRed)
            .Operation("SauceSortingGreen", &SetSauceLayer::SauceSortingGreen)
            .Operation("SauceSortingBrown", &SetSauceLayer::SauceSortingBrown)
            .Operation("SauceSortingOrange", &SetSauceLayer::SauceSortingOrange)
            .Operation("SauceSortingPink", &SetSauceLayer::SauceSortingPink)
            .Operation("SauceSortingYellow", &SetSauceLayer::SauceSortingYellow);
    }

    void SauceSortingRed() { OnTop(red); }
    void SauceSortingGreen() { OnTop(green); }
    void SauceSortingBrown() { OnTop(brown); }
    void SauceSortingOrange() { OnTop(orange); }
    void SauceSortingPink() { OnTop(pink); }
    void SauceSortingYellow() { OnTop(yellow); }

    // The last order given out. From 2, choosing red gives red 3, then green gives 4, and red
    // again gives 5. Sprites meant to stay above the sauces need an order beyond what repeated
    // choices reach.
    int _counter = 2;
    Renderers red, green, brown, orange, pink, yellow;

private:
    void OnTop(const Renderers& sauce);
};
