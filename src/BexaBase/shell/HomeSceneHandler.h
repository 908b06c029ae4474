#pragma once
// The home screen: its play button leads to the selection screen, its settings button to the settings behind the
// grown-ups' gate.

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

class HomeSceneHandler : public engine::Component {
public:
    static void Describe(engine::Type<HomeSceneHandler>& type) {
        type.Field("onPlayButtonClick", &HomeSceneHandler::onPlayButtonClick)
            .Operation("OnPlayButtonClick", &HomeSceneHandler::OnPlayButtonClick)
            .Operation("OnSettingsButtonClick", &HomeSceneHandler::OnSettingsButtonClick);
    }

    void OnPlayButtonClick();
    void OnSettingsButtonClick();

    engine::EventList<> onPlayButtonClick;

protected:
    void Start() override;
};
