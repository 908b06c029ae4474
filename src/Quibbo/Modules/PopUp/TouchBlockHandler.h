#pragma once
// A full-screen panel that swallows every touch while the framework is busy.
//
// The curtain's hold is kept apart from everybody else's: a popup that ends its slide must not unblock touch under
// a closed curtain. The calls are unpaired, so these are two flags, not a counter.

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Quibbo {

class TouchBlockHandler : public engine::Component {
public:
    static void Describe(engine::Type<TouchBlockHandler>& type) {
        type.Field("touchBlockPanel", &TouchBlockHandler::touchBlockPanel);
    }

    /// Popups, the gate and the back key hold touch through this.
    void BlockTouch(bool value);
    /// The loading curtain's own hold.
    void BlockTouchForCurtain(bool value);
    bool IsTouchEnabled() const { return !held_ && !curtainHeld_; }
    bool CurtainHolds() const { return curtainHeld_; }

    engine::Handle<engine::Object> touchBlockPanel;

protected:
    void Start() override;

private:
    void Apply();
    bool held_ = false;
    bool curtainHeld_ = false;
};

}  // namespace Quibbo
