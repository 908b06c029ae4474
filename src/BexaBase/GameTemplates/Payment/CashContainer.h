#pragma once
// The till's drawer: every note paid into it shows one more note lying inside.

#include <vector>

#include "BexaBase/GameUtils/Container.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace BexaBase::GameTemplates::Payment {

/// Takes a note of its own tag without placing it: the note's own events hide it, and the next inner note pops up.
/// Once every inner note shows, later notes are still taken and show nothing more.
class CashContainer : public GameUtils::Container {
public:
    static void Describe(engine::Type<CashContainer>& type);

    static constexpr float kPopSeconds = 1;

    bool OnHandlingObject(GameUtils::Draggable& draggable) override;
    int Shown() const { return _innerIndexCount; }

    std::vector<engine::Handle<engine::Object>> innerObjectList;

private:
    int _innerIndexCount = 0;
};

}  // namespace BexaBase::GameTemplates::Payment
