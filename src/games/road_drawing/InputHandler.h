#pragma once
// The road game's finger: a touch going down starts a road in the first free drawing slot.

#include <vector>

#include "engine/data/Type.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "games/road_drawing/LineGenerator.h"

namespace PathFollower3D {

/// One in the scene. Makes `_maxLines` slots from the template as its children when first enabled; only one road
/// is drawn at a time, and with every slot in use a touch starts nothing.
class InputHandler : public engine::Component {
public:
    static void Describe(engine::Type<InputHandler>& type) {
        type.Field("_maxLines", &InputHandler::_maxLines)
            .Field("_lineGeneratorTemplate", &InputHandler::_lineGeneratorTemplate)
            .Field("_groundCollider", &InputHandler::_groundCollider)
            .Field("onDrawingStarted", &InputHandler::onDrawingStarted);
    }

    const std::vector<engine::Handle<LineGenerator>>& Slots() const { return _lineGenerators; }

    int _maxLines = 3;
    engine::Handle<engine::Object> _lineGeneratorTemplate;
    engine::Handle<engine::physics3d::Collider> _groundCollider;
    /// Raised as a finger starts a road (the hint hand makes way).
    engine::EventList<> onDrawingStarted;

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Handle<engine::Camera> _mainCamera;
    std::vector<engine::Handle<LineGenerator>> _lineGenerators;
    bool made_ = false;
};

}  // namespace PathFollower3D
