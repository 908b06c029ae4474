#pragma once
// A screen that nobody touches comes to rest: after a few seconds its looping motions and its particles hold still
// and its emitters stop, and now and then the motions wake for a moment, a nudge to play. A touch wakes everything at
// once. A screen at rest draws no frames, so a tablet left on it stays cool.

#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class ParticleSystem;
class TweenAnimation;

class RestWhenIdle : public Component {
public:
    static void Describe(Type<RestWhenIdle>& type);

    float after = 2.5;  // seconds without a touch before the first rest
    float rest = 12;    // seconds each rest lasts
    float nudge = 1;    // seconds of motion between two rests (emitters stay stopped until a touch)

    bool Resting() const { return resting_; }

protected:
    void Update() override;
    void OnDisable() override { Wake(); }

private:
    void Hold();
    void Wake(bool emitters = true);

    float idle_ = 0;
    bool resting_ = false;
    // What this rest held, so that waking lets go of only that (not what was stopped for its own reasons).
    std::vector<Handle<TweenAnimation>> heldTweens_;
    std::vector<Handle<ParticleSystem>> heldEmitters_;
    std::vector<Handle<ParticleSystem>> frozen_;
};

}  // namespace engine
