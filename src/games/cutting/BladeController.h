#pragma once
// Holding a finger down keeps the knife chopping.

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenAnimation.h"

namespace CuttingGame {

class Blade;

/// The first finger's press raises `OnCuttingStart` and holds; while it holds, each return of the knife
/// (`OnBladeUp`, bound to the end of its upward tween) sends it down again. The knife's down tween calls `Cut`.
class BladeController : public engine::Component {
public:
    static void Describe(engine::Type<BladeController>& type);

    void Cut();
    void OnBladeUp();
    bool IsHolding() const { return _isHolding; }

    engine::Handle<Blade> _blade;
    engine::Handle<engine::TweenAnimation> _downTweensAnimation;
    /// Never raised here: a lifted finger only lets the knife finish its chop.
    engine::EventList<> OnCuttingStop;
    engine::EventList<> OnCuttingStart;

protected:
    void Update() override;

private:
    bool _isHolding = false;
};

}  // namespace CuttingGame
