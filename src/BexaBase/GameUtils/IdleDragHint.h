#pragma once
// A hint hand that shows the next piece still to be placed, and shows it again whenever the child waits.

#include <vector>

#include "BexaBase/GameUtils/Container.h"
#include "BexaBase/GameUtils/HandTutorialHandler.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameUtils {

class Draggable;

/// Drags the hand from the first piece that the target still takes to the target. A piece is a listed object with a
/// `Draggable`, or a child of a listed object that has none, so pieces that come and go under a shelf count too; it
/// counts while it is shown, can be dragged and carries the target's tag. With no touch for `waitSeconds` and no
/// hand showing, the hint comes back by itself.
class IdleDragHint : public engine::Component {
public:
    static void Describe(engine::Type<IdleDragHint>& type);

    /// Plays the hint from the next piece, if there is one still to place.
    void Show();
    /// The next piece still to place, or none.
    Draggable* NextPiece() const;

    engine::Handle<HandTutorialHandler> hand;
    std::vector<engine::Handle<engine::Transform>> pieces;
    engine::Handle<Container> target;
    float waitSeconds = 5;
    float duration = 1.4f;

protected:
    void Update() override;

private:
    float idle_ = 0;
};

}  // namespace BexaBase::GameUtils
