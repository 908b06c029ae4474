#pragma once
// The one show/hide animation of every popup: slides in from above over a dimming layer, out downwards.

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

namespace Quibbo {

enum class PanelVisibility { Show, Hide };

/// Where a panel starts and ends, and the dimming colour it ends with, in anchored canvas units.
struct VisibilityState {
    glm::vec4 PanelColor;
    glm::vec3 StartPos;
    glm::vec3 EndPos;
};

class CommonCanvasHandler : public engine::Component {
public:
    static void Describe(engine::Type<CommonCanvasHandler>& type) {
        type.Field("commonCanvas", &CommonCanvasHandler::commonCanvas)
            .Field("backgroundPanel", &CommonCanvasHandler::backgroundPanel);
    }

    /// The latest instance; every popup reaches the animation through it.
    static engine::Handle<CommonCanvasHandler> Instance;
    static constexpr float AnimDuration = 0.5f;

    /// Parks a popup off screen below, its own colour transparent.
    void InitPanel(engine::Object& panel);
    void SetVisibility(PanelVisibility panelVisibility, engine::Object& panel);

    engine::Canvas* CommonCanvas() const { return commonCanvas.TryGet(); }

    engine::Handle<engine::Canvas> commonCanvas;
    engine::Handle<engine::Object> backgroundPanel;

    static const VisibilityState& State(PanelVisibility v);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Quibbo

GILVO_ENUM_NAMES(Quibbo::PanelVisibility, "Show", "Hide")
