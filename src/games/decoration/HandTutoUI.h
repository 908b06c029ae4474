#pragma once

#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

/// Blinks between two hand pictures, a finger up and a finger down, for as long as it is shown.
class HandTutoUI : public engine::Component {
public:
    static void Describe(engine::Type<HandTutoUI>& type) { type.Field("hands", &HandTutoUI::hands); }

    static constexpr float kBlinkSeconds = 0.5f;

    std::vector<engine::Handle<engine::Object>> hands;

protected:
    void Start() override;

private:
    engine::Routine Blink();
};
