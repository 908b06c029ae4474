#pragma once
// One character of whack-a-mole: it pops up from a hole, waits to be tapped and sinks again.

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"

namespace BexaBase::GameTemplates::WhackAMole {

class WhackAMoleManager;

/// Takes taps only while it is up; every tap then raises `OnClick` again, so a game that counts them turns the tap
/// off at the first. Once tapped it shows no more, and keeps its hole until `FreePosition` is called.
class Character : public engine::Component {
public:
    static void Describe(engine::Type<Character>& type);

    /// Bound to the character's tap.
    void OnTap();
    /// Gives its hole back to the manager.
    void FreePosition();

    bool AcceptInput = false;
    bool IsClicked = false;
    int PositionOccupied = -1;
    engine::Handle<WhackAMoleManager> Manager;
    engine::EventList<> OnShow, OnHide, OnClick;
};

}  // namespace BexaBase::GameTemplates::WhackAMole
