#pragma once
// The home screen's gear: the settings panel opens only behind the grown-ups' gate.

#include "engine/data/Type.h"
#include "engine/scene/Component.h"

namespace Quibbo {

class HomeSettingsButton : public engine::Component {
public:
    static void Describe(engine::Type<HomeSettingsButton>& type) {
        type.Operation("OnSettingsButtonClick", &HomeSettingsButton::OnSettingsButtonClick);
    }

    void OnSettingsButtonClick();
};

}  // namespace Quibbo
