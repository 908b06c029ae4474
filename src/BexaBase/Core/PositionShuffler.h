/*
 * Two components that shuffle positions, once at creation if so set and again whenever their
 * Shuffle operation is called. They differ in their source: one keeps a list fixed at Awake, the
 * other asks for its children at each call.
 */
#pragma once

#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

/// Shuffles the world positions of the listed transforms among them.
class PositionShuffler : public engine::Component {
public:
    static void Describe(engine::Type<PositionShuffler>& type) {
        type.Field("transforms", &PositionShuffler::transforms)
            .Field("shuffleAtCreation", &PositionShuffler::shuffleAtCreation)
            .Operation("Shuffle", &PositionShuffler::Shuffle);
    }
    // Before Awake has run the working list is empty, so a call has no effect.
    void Shuffle();
    // Read in Awake only; later changes here do not reach Shuffle.
    std::vector<engine::Handle<engine::Transform>> transforms;
    bool shuffleAtCreation = true;

protected:
    void Awake() override;

private:
    // The entries of `transforms` that were set at Awake.
    std::vector<engine::Handle<engine::Transform>> _transforms;
};

/// Shuffles the positions of its direct children, inactive ones included.
class ChildrenPositionShuffler : public engine::Component {
public:
    static void Describe(engine::Type<ChildrenPositionShuffler>& type) {
        type.Field("shuffleAtCreation", &ChildrenPositionShuffler::shuffleAtCreation)
            .Operation("Shuffle", &ChildrenPositionShuffler::Shuffle);
    }
    void Shuffle();
    bool shuffleAtCreation = true;

protected:
    void Awake() override {
        if (shuffleAtCreation) Shuffle();
    }
};
